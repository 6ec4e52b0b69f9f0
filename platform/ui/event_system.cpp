#include "platform/ui/event_system.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/ui_element.h"

namespace engine {

UiElement* EventSystem::RaycastUi(const World& world, Vec2 screenPoint) {
    UiElement* best = nullptr;
    for (UiElement* e : world.FindObjectsOfType<UiElement>(false)) {
        if (!e->enabled() || !e->raycastTarget || !e->ScreenRect().Contains(screenPoint)) continue;
        if (!best || e->DrawOrder() >= best->DrawOrder()) best = e;
    }
    return best;
}

bool EventSystem::IsPointerOverGameObject(const World& world, int fingerId) {
    for (const Touch& t : world.input().touches())
        if (t.fingerId == fingerId) return RaycastUi(world, t.position) != nullptr;
    return false;
}

}  // namespace engine
