/*
 * Tracks the press that tints the button and passes taps on to its listeners.
 */
#include "platform/ui/button.h"

namespace engine {

Color Button::CurrentTint() const {
    if (!interactable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

void Button::OnPress(const PointerEvent&) {
    if (IsInteractable()) pressed_ = true;
}

void Button::OnRelease(const PointerEvent&) {
    // Unconditional, so a button made non-interactable while held does not stay pressed.
    pressed_ = false;
}

void Button::OnTap(const PointerEvent&) {
    if (IsInteractable()) onTap.CallAll();
}

}  // namespace engine
