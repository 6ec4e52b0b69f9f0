#pragma once
// An interface element that draws: an image or a text, tinted by a colour. Under a canvas its
// screen rectangle comes from its rect transform; elsewhere from `screenRect`.
#include "platform/core/math.h"
#include "platform/ui/ui_element.h"

namespace engine {

class Graphic : public UiElement {
  public:
    Color color = Color::White();

    Rect ScreenRect() const override;
    // Whether the screen point lies on the element (rotation included).
    bool ContainsScreenPoint(Vec2 screenPoint) const;
};

}  // namespace engine
