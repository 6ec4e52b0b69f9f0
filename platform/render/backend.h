#pragma once
// A rendering backend: the small set of functions the window loop calls once per frame.
// The headless backend keeps every other behaviour and draws nothing; the SDL backend draws the
// live scene (world sprites and lines by sorting layer and order, then the interface canvases)
// into a window or, with the offscreen driver, into images for screenshots.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {

class World;

struct WindowOptions {
    int width = 450;  // logical window size (portrait 9:16)
    int height = 800;
    std::string title = "Strandix";
    bool offscreen = false;  // SDL's offscreen video driver with the software renderer
    std::string iconFile;    // a picture (SVG or PNG) for the window's icon; empty: none
};

// The pixels of a rendered frame, 8-bit RGBA, rows from the top.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool Empty() const { return width <= 0 || height <= 0; }
    // The colour at (x, y) counted from the top left; transparent black outside the image.
    Color At(int x, int y) const;
};

class RenderBackend {
  public:
    virtual ~RenderBackend() = default;

    // Opens the window (or nothing) and gives the world its screen size. False on failure,
    // with a log line saying why.
    virtual bool Init(World& world, const WindowOptions& options) = 0;
    // Turns the window's events into touches, pauses and resizes; called before the touch model
    // applies the frame's input.
    virtual void PollInput(World& world) = 0;
    // Draws the live scene into the back buffer.
    virtual void RenderWorld(const World& world) = 0;
    // Shows the back buffer.
    virtual void Present() = 0;
    // The frame drawn by the last RenderWorld, read before Present; empty when nothing draws.
    virtual RgbaImage ReadPixels() = 0;
    // Writes the frame drawn by the last RenderWorld as a PNG file; false (logged) on failure.
    virtual bool Screenshot(const std::string& pngFile) = 0;
    // The player closed the window.
    virtual bool QuitRequested() const = 0;
    // Changes the window's size (tests of wide and tall windows).
    virtual void ResizeWindow(World& world, int width, int height) = 0;
    // Called with the name of each key pressed (SDL's names: "U", "Space", "Escape", ...).
    virtual void SetKeyListener(std::function<void(const std::string& key)> listener) {
        (void)listener;
    }
};

std::unique_ptr<RenderBackend> CreateHeadlessBackend();
std::unique_ptr<RenderBackend> CreateSdlBackend();

// Puts the backend into the world's frame: input polling in the Input phase, drawing and
// presenting in the Render phase. Detach removes both hooks.
//
// A frame is drawn when the world's picture changed (World::MarkPictureChanged), and for a
// short while after any change (what a component's own Update moves in the frames that follow
// a touch); a still picture is drawn again once a second all the same, so that a change no
// one told of is late, never lost. While the app is in the background (an ad card over the
// game) every frame is drawn. The world still steps every frame: its clocks and timers
// run as before, only the drawing is skipped.
class BackendAttachment {
  public:
    // After a change, frames go on being drawn for this long (real seconds) ...
    static constexpr double kSettleSeconds = 0.5;
    // ... and a picture that stays still is drawn again after this long.
    static constexpr double kStillRedrawSeconds = 1.0;

    BackendAttachment(World& world, RenderBackend& backend);
    BackendAttachment(const BackendAttachment&) = delete;
    BackendAttachment& operator=(const BackendAttachment&) = delete;
    ~BackendAttachment();

    // Called after drawing and before presenting (a screenshot of the last frame, for example).
    void SetAfterRender(std::function<void()> fn) { afterRender_ = std::move(fn); }
    // Draws every frame whatever changed (screenshots and scripts of a set frame); off by default.
    void SetDrawEveryFrame(bool on) { drawEveryFrame_ = on; }
    // Frames drawn and presented so far.
    std::int64_t framesDrawn() const { return framesDrawn_; }

  private:
    bool ShouldDraw();

    World& world_;
    int inputHook_;
    int renderHook_;
    std::function<void()> afterRender_;
    bool drawEveryFrame_ = false;
    std::int64_t framesDrawn_ = 0;
    double lastChange_ = -1e9;  // real seconds of the world's clock
    double lastDrawn_ = -1e9;
};

}  // namespace engine
