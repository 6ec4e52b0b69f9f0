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

class PressReceiver {
  public:
    virtual ~PressReceiver() = default;
    virtual void OnPress(const PointerEvent& data) = 0;
};
class ReleaseReceiver {
  public:
    virtual ~ReleaseReceiver() = default;
    virtual void OnRelease(const PointerEvent& data) = 0;
};
class TapReceiver {
  public:
    virtual ~TapReceiver() = default;
    virtual void OnTap(const PointerEvent& data) = 0;
};
class DragStartReceiver {
  public:
    virtual ~DragStartReceiver() = default;
    virtual void OnDragStart(const PointerEvent& data) = 0;
};
class DragMoveReceiver {
  public:
    virtual ~DragMoveReceiver() = default;
    virtual void OnDragMove(const PointerEvent& data) = 0;
};
class DragEndReceiver {
  public:
    virtual ~DragEndReceiver() = default;
    virtual void OnDragEnd(const PointerEvent& data) = 0;
};

}  // namespace engine
