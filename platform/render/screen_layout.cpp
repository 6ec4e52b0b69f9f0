/*
 * Fits the game area into the drawable area at full height, with its width capped by the reference
 * shape and centred. Sizes below 1 are raised to 1.
 */
#include "platform/render/screen_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {

ScreenLayout ComputeScreenLayout(int drawableWidth, int drawableHeight) {
    ScreenLayout layout;
    layout.drawableWidth = std::max(drawableWidth, 1);
    layout.drawableHeight = std::max(drawableHeight, 1);
    int widest = static_cast<int>(std::lround(static_cast<float>(layout.drawableHeight) *
                                              kReferenceWidth / kReferenceHeight));
    // At 1000 x 1334 the width is 750 and x is 125; at 500 x 1334 it stays 500.
    int w = std::clamp(widest, 1, layout.drawableWidth);
    layout.viewport = {(layout.drawableWidth - w) / 2, 0, w, layout.drawableHeight};
    return layout;
}

}  // namespace engine
