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

class SceneObject;

class UiInputModule : public ComponentOf<UiInputModule> {
  public:
    float dragThreshold = 10.0f;  // pixels a finger moves before a drag begins

    void Update() override;

    SceneObject* selected() const { return selected_.Get(); }
    void SetSelected(SceneObject* object);

  private:
    struct Pointer {
        int fingerId;
        Handle<SceneObject> press;
        Handle<SceneObject> drag;
        Vec2 pressPosition;
        Vec2 lastPosition;
        bool dragging = false;
    };
    Pointer* Find(int fingerId);

    std::vector<Pointer> pointers_;
    Handle<SceneObject> selected_;
};

}  // namespace engine
