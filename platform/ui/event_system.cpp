/*
 * Answers which interface elements lie under a screen point, and relays the selection to the input
 * module. RaycastAll gathers hits in two passes, elements laid out under canvases and then those
 * that place themselves, and sorts them topmost first. RaycastUi takes the front of that list, and
 * the finger query builds on RaycastUi.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <tuple>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_element.h"
#include "platform/ui/ui_input_module.h"
#include "platform/ui/ui_layout.h"

namespace engine {

namespace {
bool Catches(const UiElement& e) {
    return e.IsActiveAndEnabled() && e.raycastTarget;
}
}  // namespace

std::vector<UiElement*> EventSystem::RaycastAll(const World& world, Vec2 p) {
    struct Hit {
        UiElement* element;
        int canvasOrder;  // canvas elements: the canvas's; loose elements: their DrawOrder
        int index;        // drawing order within
    };
    std::vector<Hit> hits;
    int index = 0;
    // Elements under canvases, in drawing order.
    ForEachUiObject(world, [&](const GameObject& object, const UiFrame& frame) {
        for (UiElement* e : object.GetComponents<UiElement>()) {
            // Counted before the hit test, so that the index reflects drawing order among all
            // elements, not just those hit.
            ++index;
            if (Catches(*e) && frame.Contains(p))
                hits.push_back({e, frame.canvas ? frame.canvas->sortingOrder : 0, index});
        }
    });
    // Elements that place themselves (a screen rectangle of their own).
    for (UiElement* e : world.UiElements().items()) {
        if (e->gameObject()->IsMarkedForDestroy()) continue;
        ++index;
        UiFrame frame;
        // An element with a computed frame was already visited in the canvas pass; skipping it
        // avoids a double hit.
        if (ComputeUiFrame(*e->gameObject(), frame)) continue;
        if (Catches(*e) && e->ScreenRect().Contains(p)) hits.push_back({e, e->DrawOrder(), index});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        // Descending by order, then by index: order 1, index 2 comes before order 0, index 7. At
        // equal order a self-placed element beats a canvas one, because its index was counted
        // later.
        return std::tie(a.canvasOrder, a.index) > std::tie(b.canvasOrder, b.index);
    });
    std::vector<UiElement*> out;
    for (const Hit& h : hits) out.push_back(h.element);
    return out;
}

UiElement* EventSystem::RaycastUi(const World& world, Vec2 p) {
    auto all = RaycastAll(world, p);
    return all.empty() ? nullptr : all.front();
}

bool EventSystem::IsPointerOverGameObject(const World& world, int fingerId) {
    for (const Touch& t : world.input().touches())
        if (t.fingerId == fingerId) return RaycastUi(world, t.position) != nullptr;
    // A finger that is not among the current touches is over nothing.
    return false;
}

GameObject* EventSystem::CurrentSelectedGameObject(const World& world) {
    auto* module = world.FindObjectOfType<UiInputModule>(false);
    return module ? module->selected() : nullptr;
}

void EventSystem::SetSelectedGameObject(World& world, GameObject* object) {
    // Without an input module the selection is not stored anywhere and the call has no effect.
    if (auto* module = world.FindObjectOfType<UiInputModule>(false)) module->SetSelected(object);
}

}  // namespace engine
