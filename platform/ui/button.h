#pragma once
// A button: a click (press and release over it) calls its listeners while it is interactable.
// The image on its object is tinted while pressed and while not interactable.
#include <functional>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/pointer_events.h"

namespace engine {

class TapListeners {
  public:
    void Add(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void Clear() { listeners_.clear(); }
    void CallAll() const {
        auto copy = listeners_;  // a listener may change the list
        for (auto& fn : copy) fn();
    }
    std::size_t listenerCount() const { return listeners_.size(); }

  private:
    std::vector<std::function<void()>> listeners_;
};

class Button : public ComponentOf<Button>,
               public PressReceiver,
               public ReleaseReceiver,
               public TapReceiver {
  public:
    bool interactable = true;
    TapListeners onTap;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    bool IsInteractable() const { return interactable && IsEnabledOnActiveObject(); }
    bool isPressed() const { return pressed_; }
    // The tint of the button's image now.
    Color CurrentTint() const;

    void OnPress(const PointerEvent& data) override;
    void OnRelease(const PointerEvent& data) override;
    void OnTap(const PointerEvent& data) override;
    void OnDisable() override { pressed_ = false; }

  private:
    bool pressed_ = false;
};

}  // namespace engine
