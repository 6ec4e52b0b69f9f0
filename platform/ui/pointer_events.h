#pragma once
// Pointer events of the interface: components that implement these receive them from the
// interface input module for the element under the finger (or the nearest ancestor that
// handles them).
#include "platform/core/math.h"

namespace engine {

class SceneObject;

struct PointerEvent {
    int fingerId = 0;
    Vec2 position;               // game-area pixels, origin at the lower left
    Vec2 pressPosition;          // where the finger went down
    Vec2 delta;                  // movement since the last event
    SceneObject* hit = nullptr;  // the element under the finger now
    bool dragging = false;
};

class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& data) = 0;
};
class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& data) = 0;
};
class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& data) = 0;
};
class BeginDragHandler {
  public:
    virtual ~BeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& data) = 0;
};
class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void OnDrag(const PointerEvent& data) = 0;
};
class EndDragHandler {
  public:
    virtual ~EndDragHandler() = default;
    virtual void OnEndDrag(const PointerEvent& data) = 0;
};

}  // namespace engine
