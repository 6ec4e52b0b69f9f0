// The loop's pacing: counted frames in a window wait out each frame's share of a second at
// the game's frame rate, unless unpaced; headless frames never wait.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "app/window_loop.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace {

class FrameCounter : public engine::ComponentOf<FrameCounter> {
  public:
    int* frames = nullptr;
    void Update() override { ++*frames; }
};

TEST(WindowLoopPacing, CountedFramesWaitOnlyInAPacedWindow) {
    // The window opens on SDL's offscreen driver; the software renderer keeps it light.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    struct Case {
        const char* name;
        bool headless;
        bool unpaced;
        bool waits;
    } cases[] = {
        {"window", false, false, true},
        {"window, unpaced", false, true, false},
        {"headless", true, false, false},
        {"headless, unpaced", true, true, false},
    };
    for (const Case& c : cases) {
        app::LoopOptions loop;
        loop.headless = c.headless;
        loop.unpaced = c.unpaced;
        loop.frames = 5;
        loop.sound = false;
        std::vector<double> waits;
        loop.wait = [&waits](double seconds) { waits.push_back(seconds); };
        int frames = 0;
        const int status = app::RunWindowLoop(loop, [&frames](engine::World& world) {
            world.CreateObject("Main Camera")->Attach<engine::Camera>();
            world.CreateObject("Counter")->Attach<FrameCounter>()->frames = &frames;
        });
        EXPECT_EQ(status, 0) << c.name;
        EXPECT_EQ(frames, 5) << c.name;
        // An empty scene draws far within a 60th of a second, so each paced frame waits.
        EXPECT_EQ(waits.size(), c.waits ? 5u : 0u) << c.name;
        for (double s : waits) {
            EXPECT_GT(s, 0) << c.name;
            EXPECT_LE(s, 1.0 / 60 + 1e-9) << c.name;
        }
    }
    unsetenv("SDL_RENDER_DRIVER");
}

}  // namespace
