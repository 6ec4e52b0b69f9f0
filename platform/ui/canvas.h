#pragma once
// The root of an interface: its children are drawn over the world, in hierarchy order, and
// canvases by sorting order. A canvas scaler maps the 750 x 1334 reference onto the game area,
// matching its width (0), its height (1) or a blend (AdaptScreen picks).
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Canvas : public ComponentOf<Canvas> {
  public:
    int sortingOrder = 0;
    // Pixels of the game area per canvas unit (1 without a scaler).
    float ScaleFactor() const;
    // Makes sure the world has the interface input module that delivers pointer events.
    void Wake() override;
    void Listed(bool on) override;
};

class CanvasFit : public ComponentOf<CanvasFit> {
  public:
    Vec2 referenceSize{750, 1334};
    float widthHeightMatch = 0;  // 0 width, 1 height

    float ScaleFactor(float screenWidth, float screenHeight) const;
};

}  // namespace engine
