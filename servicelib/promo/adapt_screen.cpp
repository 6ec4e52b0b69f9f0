/*
 * Compares the screen's height over width with the reference once, on waking, and sets the canvas
 * scaler and the cameras from the result.
 */
#include "servicelib/promo/adapt_screen.h"

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace VantorLib {

namespace {
constexpr float kReferenceShape = 1334.0f / 750.0f;
}

void AdaptScreen::Wake() {
    const engine::World& w = world();
    engine::log::Debug("--{},{}", w.screenWidth(), w.screenHeight());
    if (w.screenWidth() <= 0) return;
    float r = static_cast<float>(w.screenHeight()) / static_cast<float>(w.screenWidth());
    // A 1125 x 2436 screen gives r of about 2.165, so the half height becomes about 12.17.
    if (r > kReferenceShape) {
        if (auto* scaler = canvasScaler.Get()) scaler->widthHeightMatch = 0;
        for (const auto& camera : orthographicsCamera)
            if (auto* c = camera.Get()) c->baseHalfHeight = r / kReferenceShape * 10.0f;
    } else {
        if (auto* scaler = canvasScaler.Get()) scaler->widthHeightMatch = 1;
    }
}

}  // namespace VantorLib
