#include "platform/render/backend.h"

#include "platform/core/world.h"

namespace engine {

Color RgbaImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)) *
                     4;
    return {pixels[at] / 255.0f, pixels[at + 1] / 255.0f, pixels[at + 2] / 255.0f,
            pixels[at + 3] / 255.0f};
}

BackendAttachment::BackendAttachment(World& world, RenderBackend& backend)
    : world_(world),
      inputHook_(world.AddFrameHook(FramePhase::Input,
                                    [&world, &backend] {
                                        backend.PollInput(world);
                                        // A touch begun, moved, held or lifted.
                                        if (world.input().HasPendingEvents() ||
                                            world.input().fingerCount() > 0)
                                            world.MarkPictureChanged();
                                    })),
      renderHook_(world.AddFrameHook(FramePhase::Render, [this, &world, &backend] {
          if (!ShouldDraw()) return;
          ++framesDrawn_;
          backend.RenderWorld(world);
          if (afterRender_) afterRender_();
          backend.Present();
      })) {}

bool BackendAttachment::ShouldDraw() {
    const double now = world_.clock().realtimeExact();
    // In the background (a minimised window, or an ad card drawn over the paused game, as on
    // a phone) every frame counts as changed: the cards draw their own countdowns.
    if (world_.TakePictureChanged() || world_.appPaused()) lastChange_ = now;
    const bool draw = drawEveryFrame_ || now - lastChange_ < kSettleSeconds ||
                      now - lastDrawn_ >= kStillRedrawSeconds;
    if (draw) lastDrawn_ = now;
    return draw;
}

BackendAttachment::~BackendAttachment() {
    world_.RemoveFrameHook(inputHook_);
    world_.RemoveFrameHook(renderHook_);
}

}  // namespace engine
