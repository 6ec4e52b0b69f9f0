#pragma once
// The game's loop: picks the backend (a window, SDL's offscreen driver for screenshots, or
// nothing at all), builds the scene with the given function and runs frames until the window
// closes or the asked number of frames has run.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {
class World;
}

namespace app {

class UiScript;

using SceneSetup = std::function<void(engine::World&)>;

struct LoopOptions {
    bool headless = false;  // no window; with a screenshot, SDL's offscreen driver
    int frames = -1;        // frames to run; < 0: until the window closes (60 when headless)
    // Counted frames in a window run at the game's frame rate, unless this is set; headless
    // frames are never paced.
    bool unpaced = false;
    std::string screenshot;  // PNG file of the last frame
    std::uint64_t seed = 0;
    int width = 450;  // logical window size
    int height = 800;
    bool sound = true;
    // Keys pressed in the window, with the world they were pressed over.
    std::function<void(engine::World&, const std::string& key)> onKey;
    // Drives the interface frame by frame; the run ends when it does, with its status. Its
    // keys go to onKey. Frames are always drawn (its screenshots need them).
    std::shared_ptr<UiScript> uiScript;
    // Waits out what is left of a frame's time (seconds); nothing: the thread sleeps.
    std::function<void(double seconds)> wait;
};

// Exit code of the process: 0, or 1 when the window or the screenshot failed; with a script,
// the script's status.
int RunWindowLoop(const LoopOptions& options, const SceneSetup& setup);

}  // namespace app
