#pragma once
// A world stepped at a fixed 1/60 s for the tween tests.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/tween/tweens.h"

class TweenTest : public ::testing::Test {
  protected:
    static constexpr float kStep = 1.0f / 60.0f;
    void SetUp() override { world.clock().SetFixedStep(kStep); }
    engine::TweenManager& tweens() { return engine::TweenManager::Of(world); }
    // Frames of the fixed step in this many seconds.
    static int Frames(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }

    engine::World world;
};
