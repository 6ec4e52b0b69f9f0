#pragma once
// Delivers the touch model's fingers to the interface every frame: press, release and click to
// the element under the finger (or its nearest ancestor that handles them), drags to the nearest
// one that handles drags. A drag that begins elsewhere than the pressed element takes the press
// away from it, so a flick over a button does not click it. It also keeps the selected object:
// the button last pressed, until a press lands elsewhere.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/ui/pointer_events.h"

namespace engine {

class GameObject;

class UiInputModule : public ComponentOf<UiInputModule> {
  public:
    float dragThreshold = 10.0f;  // pixels a finger moves before a drag begins

    void Update() override;

    GameObject* selected() const { return selected_.Get(); }
    void SetSelected(GameObject* object);

  private:
    struct Pointer {
        int fingerId;
        Handle<GameObject> press;
        Handle<GameObject> drag;
        Vec2 pressPosition;
        Vec2 lastPosition;
        bool dragging = false;
    };
    Pointer* Find(int fingerId);

    std::vector<Pointer> pointers_;
    Handle<GameObject> selected_;
};

}  // namespace engine
