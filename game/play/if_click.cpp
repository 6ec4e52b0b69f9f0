#include "game/play/if_click.h"

#include "platform/core/world.h"
#include "platform/ui/event_system.h"

namespace Tool {

namespace {
bool OneTouchOverInterface(const engine::World& world, engine::TouchPhase phase) {
    const engine::Input& input = world.input();
    if (input.touchCount() != 1) return false;
    const engine::Touch& touch = input.GetTouch(0);
    return touch.phase == phase &&
           engine::EventSystem::IsPointerOverGameObject(world, touch.fingerId);
}

const engine::World* Current() {
    return engine::World::Current();
}
}  // namespace

bool IfClick::OnClickDown(const engine::World& world) {
    return OneTouchOverInterface(world, engine::TouchPhase::Began);
}
bool IfClick::OnClickMove(const engine::World& world) {
    return OneTouchOverInterface(world, engine::TouchPhase::Moved);
}
bool IfClick::OnClickUp(const engine::World& world) {
    return OneTouchOverInterface(world, engine::TouchPhase::Ended);
}
bool IfClick::OnClickDown() {
    return Current() && OnClickDown(*Current());
}
bool IfClick::OnClickMove() {
    return Current() && OnClickMove(*Current());
}
bool IfClick::OnClickUp() {
    return Current() && OnClickUp(*Current());
}

}  // namespace Tool
