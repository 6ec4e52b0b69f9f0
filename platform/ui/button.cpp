#include "platform/ui/button.h"

namespace engine {

Color Button::CurrentTint() const {
    if (!interactable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

void Button::OnPointerDown(const PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
}

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
