#pragma once
// An interface image: a sprite stretched over the element's rectangle (a plain tinted
// rectangle without one), optionally filled only in part (a bar or a ring that grows).
#include <memory>

#include "platform/render/assets.h"
#include "platform/ui/graphic.h"

namespace engine {

class Image : public ComponentOf<Image, Graphic> {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right,
    // 2 top, 3 left (where the filled part begins).
    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // Sizes the rectangle to the sprite's pixels (interface sprites are drawn for the reference
    // canvas).
    void SetNativeSize();
};

}  // namespace engine
