/*
 * Tracks the press and passes clicks on to the listeners.
 */
#include "platform/ui/button.h"

namespace engine {

Color Button::CurrentTint() const {
    if (!interactable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

void Button::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) pressed_ = true;
}

void Button::OnPointerUp(const PointerEvent&) {
    // Cleared unconditionally, so a button made non-interactable mid-press does not stay pressed.
    pressed_ = false;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.CallAll();
}

}  // namespace engine
