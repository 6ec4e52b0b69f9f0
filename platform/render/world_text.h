#pragma once
// Text drawn in the world at its object's position (the number on a node, for example).
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

enum class TextPlacement {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class WorldText : public ComponentOf<WorldText> {
  public:
    std::string text;
    Color color = Color::White();
    float characterSize = 0.1f;  // world units per font pixel
    int fontSize = 40;           // font pixels
    TextPlacement anchor = TextPlacement::MiddleCenter;
    int sortingOrder = 0;
};

}  // namespace engine
