#pragma once
// Tweens of plain values with a setter, and new sequences. Each belongs to the world's tween
// manager and plays from the next frame on.
//
//   tweens::Value(world, 0.f, 360.f, 2.f, [&](float a) { button->SetRotationInParent(a); });
#include <functional>
#include <memory>

#include "platform/core/math.h"
#include "platform/tween/sequence.h"
#include "platform/tween/value_tween.h"

namespace engine {
class World;
}

namespace engine::tweens {

std::shared_ptr<ValueTween<float>> Value(World& world, float from, float to, float duration,
                                         std::function<void(float)> onValue);
std::shared_ptr<ValueTween<Vec3>> Value(World& world, Vec3 from, Vec3 to, float duration,
                                        std::function<void(Vec3)> onValue);
std::shared_ptr<ValueTween<Color>> Value(World& world, Color from, Color to, float duration,
                                         std::function<void(Color)> onValue);

std::shared_ptr<Sequence> NewSequence(World& world);

// A tween that does nothing and has already stopped: the answer to a missing target, so that
// chained settings still work.
template <class T>
std::shared_ptr<ValueTween<T>> Stopped() {
    auto t = std::make_shared<ValueTween<T>>(T{}, T{}, 0.0f, nullptr);
    t->Kill();
    return t;
}

}  // namespace engine::tweens
