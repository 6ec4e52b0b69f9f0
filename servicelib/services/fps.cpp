/*
 * Sets the frame-rate target and runs a small on-screen rate counter. Wake builds a hidden canvas
 * with one label and keeps handles to both. Update then follows Common's logOpen, showing or
 * hiding the canvas and, while the switch is on, calling Measure and writing mLastFps into the
 * label.
 */
#include "servicelib/services/fps.h"

#include <chrono>
#include <string>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/text.h"
#include "servicelib/services/state/common.h"

namespace VantorLib {

namespace {
constexpr int kDisplaySortingOrder = 1000;  // over every panel of the game

std::int64_t SystemTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}
}  // namespace

void FPS::Wake() {
    world().clock().SetTargetFramesPerSecond(TargetFramesPerSecond);
    // The display: a canvas of its own over the interface, hidden until the switch is on.
    engine::SceneObject* canvas = world().CreateObject("FPSCanvas", sceneObject());
    canvas->Attach<engine::Canvas>()->sortingOrder = kDisplaySortingOrder;
    canvas->Attach<engine::CanvasFit>();
    engine::SceneObject* label = world().CreateObject("FPSText", canvas);
    auto* rect = label->Attach<engine::LayoutRect>();
    rect->pivot = {0, 1};
    rect->Place({0, 1}, {300, 60}, {20, -20});
    auto* text = label->Attach<engine::Text>();
    text->color = {1, 0, 0, 1};
    text->fontSize = 32;
    text->catchesPointer = false;
    text->horizontalOverflow = engine::Text::Overflow::Overflow;
    canvas->SetActiveFlag(false);
    // Update tests what each handle returns, so a missing canvas or label is skipped rather than
    // dereferenced.
    canvas_ = canvas->GetHandle();
    text_ = text->HandleOf<engine::Text>();
}

void FPS::Update() {
    const bool on = Common::instance().logOpen;
    // The flag is written only when it differs from the switch, not on every frame.
    if (engine::SceneObject* canvas = canvas_.Get(); canvas && canvas->activeFlag() != on)
        canvas->SetActiveFlag(on);
    if (!on) return;
    Measure();
    if (engine::Text* text = text_.Get()) text->text = "fps: " + std::to_string(mLastFps);
    world().MarkPictureChanged();  // the debug display counts every frame
}

void FPS::Measure() {
    ++mFrameCount;
    const std::int64_t now = TickToMilliSec(clockTicks ? clockTicks() : SystemTicks());
    // Zero marks that no window has begun, so the first call starts one and elapsed comes out as
    // 0.
    if (mLastFrameTime == 0) mLastFrameTime = now;
    const std::int64_t elapsed = now - mLastFrameTime;
    if (elapsed < 1000) return;
    // At least 1000 ms have passed here, so the divisor is never below 1; 90 frames in 1500 ms
    // give 90 / 1.5 = 60, and the cast drops any fraction.
    mLastFps = static_cast<std::int64_t>(static_cast<double>(mFrameCount) /
                                         (static_cast<double>(elapsed) / 1000.0));
    mFrameCount = 0;
    mLastFrameTime = now;
}

}  // namespace VantorLib
