#pragma once
// The smallest interface element: a screen rectangle that may catch the pointer. The interface
// layer (canvas, rect transforms, images, texts, buttons) builds on it.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class UiElement : public ComponentOf<UiElement> {
  public:
    bool catchesPointer = true;
    Rect screenRect;  // pixels, origin at the lower left; used unless a subclass computes one

    virtual Rect ScreenRect() const { return screenRect; }
    // Drawing order among interface elements: later ones are on top.
    virtual int DrawOrder() const { return 0; }
    void Listed(bool on) final;
};

}  // namespace engine
