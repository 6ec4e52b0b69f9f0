#pragma once
// Draws a sprite at its object's transform, tinted by a colour with alpha.
#include <memory>

#include "platform/core/component.h"
#include "platform/render/assets.h"

namespace engine {

class SpriteView : public ComponentOf<SpriteView> {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    int sortingOrder = 0;
    int sortingLayer = 0;
};

}  // namespace engine
