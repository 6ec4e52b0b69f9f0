#pragma once
// The rectangle of an interface element inside its parent's rectangle, in canvas units with y
// upwards: anchors (fractions of the parent), a pivot (fraction of its own size), a size
// added to the anchors' span, and the pivot's position from the anchors' reference point. The
// object's local scale and rotation apply about the pivot, and its local position (x, y) moves
// it further, in canvas units, so that a move tween works on interface objects too.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class LayoutRect : public ComponentOf<LayoutRect> {
  public:
    Vec2 pinMin{0.5f, 0.5f};
    Vec2 pinMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 extraSize{100, 100};
    Vec2 anchorOffset;

    // Fills the parent (anchors at its corners, no extra size).
    void Stretch() {
        pinMin = {0, 0};
        pinMax = {1, 1};
        extraSize = {0, 0};
        anchorOffset = {0, 0};
    }
    // A fixed-size rectangle anchored at one point of the parent.
    void Place(Vec2 anchor, Vec2 size, Vec2 position = {}) {
        pinMin = pinMax = anchor;
        extraSize = size;
        anchorOffset = position;
    }
};

}  // namespace engine
