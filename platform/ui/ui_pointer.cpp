/*
 * Finds the elements that catch the pointer at a screen point and passes selection on to the
 * scene's UiInputModule. ElementsAt gathers canvas elements by their frames, then loose ones by
 * their own rectangles, and sorts both together; the other hit queries build on it. Each query
 * walks the whole interface again.
 */
#include "platform/ui/ui_pointer.h"

#include <algorithm>
#include <tuple>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_element.h"
#include "platform/ui/ui_input_module.h"
#include "platform/ui/ui_layout.h"

namespace engine {

namespace {
bool Catches(const UiElement& e) {
    return e.IsEnabledOnActiveObject() && e.catchesPointer;
}
}  // namespace

std::vector<UiElement*> ui_pointer::ElementsAt(const World& world, Vec2 p) {
    struct Hit {
        UiElement* element;
        int canvasOrder;  // canvas elements: the canvas's; loose elements: their DrawOrder
        int index;        // drawing order within
    };
    std::vector<Hit> hits;
    // It runs on through both passes, so at equal order a loose element lies above a canvas
    // element.
    int index = 0;
    // Elements under canvases, in drawing order.
    ForEachUiObject(world, [&](const SceneObject& object, const UiFrame& frame) {
        for (UiElement* e : object.GetAll<UiElement>()) {
            ++index;
            if (Catches(*e) && frame.Contains(p))
                hits.push_back({e, frame.canvas ? frame.canvas->sortingOrder : 0, index});
        }
    });
    // Elements that place themselves (a screen rectangle of their own).
    for (UiElement* e : world.UiElements().items()) {
        if (e->sceneObject()->IsMarkedForDestroy()) continue;
        ++index;
        UiFrame frame;
        // Elements with a frame were dealt with in the first pass; without this skip they could be
        // listed twice.
        if (ComputeUiFrame(*e->sceneObject(), frame)) continue;
        if (Catches(*e) && e->ScreenRect().Contains(p)) hits.push_back({e, e->DrawOrder(), index});
    }
    // Greater comes first, and order outweighs index: order 1 with index 3 precedes order 0 with
    // index 9.
    std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return std::tie(a.canvasOrder, a.index) > std::tie(b.canvasOrder, b.index);
    });
    std::vector<UiElement*> out;
    for (const Hit& h : hits) out.push_back(h.element);
    return out;
}

UiElement* ui_pointer::TopElementAt(const World& world, Vec2 p) {
    auto all = ElementsAt(world, p);
    return all.empty() ? nullptr : all.front();
}

// A finger that is not among the current touches is over nothing.
bool ui_pointer::IsPointerOverElement(const World& world, int fingerId) {
    for (const Touch& t : world.input().touches())
        if (t.fingerId == fingerId) return TopElementAt(world, t.position) != nullptr;
    return false;
}

SceneObject* ui_pointer::SelectedObject(const World& world) {
    auto* module = world.FindFirstComponent<UiInputModule>(false);
    return module ? module->selected() : nullptr;
}

// Without an input module there is no selection to keep, and the call does nothing.
void ui_pointer::SetSelectedObject(World& world, SceneObject* object) {
    if (auto* module = world.FindFirstComponent<UiInputModule>(false)) module->SetSelected(object);
}

}  // namespace engine
