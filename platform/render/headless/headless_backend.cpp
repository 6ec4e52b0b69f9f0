// The headless backend: no window and no drawing; the world keeps its screen size and runs as
// it would on screen.
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/backend.h"

namespace engine {

namespace {
class HeadlessBackend : public RenderBackend {
  public:
    bool Init(World& world, const WindowOptions& options) override {
        world.SetScreenSize(options.width, options.height);
        return true;
    }
    void PollInput(World&) override {}
    void RenderWorld(const World&) override {}
    void Present() override {}
    RgbaImage ReadPixels() override { return {}; }
    bool Screenshot(const std::string& pngFile) override {
        log::Error("can't save the screenshot {}: the headless backend draws nothing", pngFile);
        return false;
    }
    bool QuitRequested() const override { return false; }
    void ResizeWindow(World& world, int width, int height) override {
        world.SetScreenSize(width, height);
    }
};
}  // namespace

std::unique_ptr<RenderBackend> CreateHeadlessBackend() {
    return std::make_unique<HeadlessBackend>();
}

}  // namespace engine
