#pragma once
// The start scene of the game drawn offscreen at 450 x 800 with the software renderer. Frame
// steps once, draws, and returns the pixels; with STRANDIX_SCREENSHOT_DIR set, each frame is
// also written there as a PNG to look at.
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/render/backend.h"
#include "tests/game/screens_fixture.h"
#include "tests/render/render_fixture.h"

namespace screens_test {

class DrawnScreens : public ScreensScene {
  protected:
    void SetUp() override {
        engine::Resources::ClearCache();
        backend = engine::CreateSdlBackend();
        engine::WindowOptions options;
        options.width = 450;
        options.height = 800;
        options.offscreen = true;
        ASSERT_TRUE(backend->Init(world, options));
    }
    void TearDown() override {
        backend.reset();
        engine::Resources::ClearCache();
    }
    engine::RgbaImage Frame(const std::string& name) {
        world.Step();
        backend->RenderWorld(world);
        if (const char* dir = std::getenv("STRANDIX_SCREENSHOT_DIR"))
            backend->Screenshot(std::string(dir) + "/" + name + ".png");
        return backend->ReadPixels();
    }
    std::unique_ptr<engine::RenderBackend> backend;
};

}  // namespace screens_test
