#pragma once
// A world drawn by the SDL backend with the offscreen driver and the software renderer, on a
// white background with the board's camera (half-height 10 at the origin), and the test data
// folder as the shipped data.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/io/paths.h"
#include "platform/io/resources.h"
#include "platform/render/backend.h"
#include "platform/render/camera.h"
#include "support/temp_path.h"

namespace render_test {

inline bool Near(engine::Color a, engine::Color b, float tolerance = 0.06f) {
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

inline std::string Describe(engine::Color c) {
    return fmt::format("({}, {}, {})", std::lround(c.r * 255), std::lround(c.g * 255),
                       std::lround(c.b * 255));
}

inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kGrey{195 / 255.0f, 195 / 255.0f, 195 / 255.0f, 1};

class RenderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto data = test_support::TempPath("strandix-render-test");
        engine::paths::Configure(data.string(), std::string(STRANDIX_TEST_DATA_DIR) + "/assets");
        engine::Resources::ClearCache();
        world.clock().SetFixedStep(1.0f / 60.0f);
        Open(450, 800);
    }
    void TearDown() override {
        backend.reset();
        engine::Resources::ClearCache();
    }

    void Open(int width, int height) {
        backend.reset();
        backend = engine::CreateSdlBackend();
        engine::WindowOptions options;
        options.width = width;
        options.height = height;
        options.offscreen = true;
        ASSERT_TRUE(backend->Init(world, options));
        if (!camera) {
            auto* cam = world.CreateObject("Main Camera")->Attach<engine::Camera>();
            cam->backgroundColor = kWhite;
            camera = cam;
        }
    }

    // Runs a frame and draws it.
    engine::RgbaImage Frame() {
        world.Step();
        backend->RenderWorld(world);
        return backend->ReadPixels();
    }

    // A world point's pixel in a 450 x 800 frame (40 pixels per world unit, origin in the middle).
    static int Px(float worldX) { return static_cast<int>(std::lround(225 + worldX * 40)); }
    static int Py(float worldY) { return static_cast<int>(std::lround(400 - worldY * 40)); }

    engine::World world;
    std::unique_ptr<engine::RenderBackend> backend;
    engine::Camera* camera = nullptr;
};

}  // namespace render_test
