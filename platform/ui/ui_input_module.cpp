/*
 * Turns each frame's touches into press, release, tap and drag calls on the components of scene
 * objects. Update keeps one Pointer per finger from its first touch to its last and remembers, as
 * handles, which objects took the press and the drag. HandlerFor chooses those objects by climbing
 * from the element hit, and Send delivers each call after checking again that the object is still
 * live and active.
 */
#include "platform/ui/ui_input_module.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_element.h"
#include "platform/ui/ui_pointer.h"

namespace engine {

namespace {
// A destroyed or disabled handler doesn't count, so an object with no other handler of that kind
// is passed over and the search goes on to its parent.
template <class H>
bool Handles(const SceneObject& object) {
    for (const auto& c : object.components())
        if (!c->IsDestroyed() && c->IsEnabledOnActiveObject() && dynamic_cast<H*>(c.get()))
            return true;
    return false;
}

// The object itself or its nearest ancestor with an enabled handler of that kind.
template <class H>
SceneObject* HandlerFor(SceneObject* object) {
    for (SceneObject* o = object; o; o = o->parent())
        if (Handles<H>(*o)) return o;
    return nullptr;
}

// Calls fn on each enabled component of kind H, not just the first. A null, inactive or doomed
// object gets nothing, so callers pass what a handle gave them without checking it.
template <class H, class Fn>
void Send(SceneObject* object, Fn&& fn) {
    if (!object || object->IsMarkedForDestroy() || !object->activeWithParents()) return;
    auto components = object->components();  // a handler may add or remove components
    // The checks run just before each call, so a component that an earlier handler destroyed or
    // disabled in this pass is skipped.
    for (const auto& c : components)
        if (!c->IsDestroyed() && c->IsEnabledOnActiveObject())
            if (auto* h = dynamic_cast<H*>(c.get())) fn(*h);
}

SceneObject* HitObject(const World& world, Vec2 p) {
    UiElement* e = ui_pointer::TopElementAt(world, p);
    return e ? e->sceneObject() : nullptr;
}
}  // namespace

void UiInputModule::SetSelected(SceneObject* object) {
    selected_ = object ? object->GetHandle() : nullptr;
}

// The result points into pointers_, so it must not be used after an entry is added or erased.
UiInputModule::Pointer* UiInputModule::Find(int fingerId) {
    for (auto& p : pointers_)
        if (p.fingerId == fingerId) return &p;
    return nullptr;
}

void UiInputModule::Update() {
    const World& w = world();
    std::vector<Touch> touches = w.input().touches();
    for (const Touch& t : touches) {
        PointerEvent data;
        data.fingerId = t.fingerId;
        data.position = t.position;
        data.delta = t.travel;
        Pointer* p = Find(t.fingerId);
        // A finger first seen while already down is treated as a new press; an unknown finger that
        // is ending is skipped further on.
        if (t.phase == FingerStage::Down ||
            (!p && t.phase != FingerStage::Up && t.phase != FingerStage::Lost)) {
            if (p)
                std::erase_if(pointers_,
                              [&](const Pointer& q) { return q.fingerId == t.fingerId; });
            data.hit = HitObject(w, t.position);
            data.pressPosition = t.position;
            // An object that takes only taps is still remembered as pressed, because the tap at
            // the end is sent only to the remembered object.
            SceneObject* press = HandlerFor<PressReceiver>(data.hit);
            if (!press) press = HandlerFor<TapReceiver>(data.hit);
            SceneObject* drag = HandlerFor<DragMoveReceiver>(data.hit);
            Pointer np{t.fingerId,
                       press ? press->GetHandle() : nullptr,
                       drag ? drag->GetHandle() : nullptr,
                       t.position,
                       t.position,
                       false};
            pointers_.push_back(np);
            // Only a press target with a Button becomes selected; a press on anything else, or on
            // nothing, clears the selection. This happens before OnPress, so a handler may choose
            // differently.
            SceneObject* button = press && press->Get<Button>() ? press : nullptr;
            SetSelected(button);
            Send<PressReceiver>(press, [&](PressReceiver& h) { h.OnPress(data); });
            continue;
        }
        if (!p) continue;
        data.pressPosition = p->pressPosition;
        if (t.phase == FingerStage::Moving) {
            data.hit = HitObject(w, t.position);
            SceneObject* drag = p->drag.Get();
            Vec2 moved = t.position - p->pressPosition;
            // The distance is measured from the press position, not summed over frames: with a
            // threshold of 10, a finger now 6 right and 8 up of its press starts the drag.
            if (drag && !p->dragging && moved.Length() >= dragThreshold) {
                p->dragging = true;
                data.dragging = true;
                // The pressed object gets its release now and is forgotten, so lifting the finger
                // sends it neither a second release nor a tap. An object that takes both the press
                // and the drag keeps its press.
                if (SceneObject* press = p->press.Get(); press && press != drag) {
                    Send<ReleaseReceiver>(press, [&](ReleaseReceiver& h) { h.OnRelease(data); });
                    p->press = nullptr;
                }
                Send<DragStartReceiver>(drag, [&](DragStartReceiver& h) { h.OnDragStart(data); });
            }
            // The frame that starts a drag also sends its first move, after the start.
            if (p->dragging) {
                data.dragging = true;
                Send<DragMoveReceiver>(drag, [&](DragMoveReceiver& h) { h.OnDragMove(data); });
            }
            p->lastPosition = t.position;
            continue;
        }
        if (t.phase == FingerStage::Up || t.phase == FingerStage::Lost) {
            data.hit = HitObject(w, t.position);
            data.dragging = p->dragging;
            // The entry is copied and erased before any handler runs; p is not valid after the
            // erase.
            Pointer ended = *p;
            std::erase_if(pointers_, [&](const Pointer& q) { return q.fingerId == t.fingerId; });
            SceneObject* press = ended.press.Get();
            Send<ReleaseReceiver>(press, [&](ReleaseReceiver& h) { h.OnRelease(data); });
            // A tap needs a real lift over something whose nearest tap handler is the pressed
            // object. A lost finger gives a release and, if it was dragging, a drag end, but no
            // tap.
            if (t.phase == FingerStage::Up && press && HandlerFor<TapReceiver>(data.hit) == press)
                Send<TapReceiver>(press, [&](TapReceiver& h) { h.OnTap(data); });
            if (ended.dragging)
                Send<DragEndReceiver>(ended.drag.Get(),
                                      [&](DragEndReceiver& h) { h.OnDragEnd(data); });
        }
    }
    // Fingers that vanished without an end (the touch model was reset).
    std::erase_if(pointers_, [&](const Pointer& q) {
        return std::none_of(touches.begin(), touches.end(),
                            [&](const Touch& t) { return t.fingerId == q.fingerId; });
    });
}

}  // namespace engine
