/*
 * Answers whether the frame's only finger, in the phase asked for, lies over an interface element,
 * with the three phase tests sharing one helper and OverBoard judging a touch its caller already
 * holds, whatever its phase or the number of fingers.
 */
#include "game/play/if_click.h"

#include "platform/core/world.h"
#include "platform/ui/ui_pointer.h"

namespace Tool {

namespace {
bool OneTouchOverInterface(const engine::World& world, engine::FingerStage phase) {
    const engine::Input& input = world.input();
    // Also guards finger(0): with no finger there is nothing to read.
    if (input.fingerCount() != 1) return false;
    const engine::Touch& touch = input.finger(0);
    return touch.phase == phase && engine::ui_pointer::IsPointerOverElement(world, touch.fingerId);
}

}  // namespace

bool IfClick::OverBoard(const engine::World& world, const engine::Touch& touch) {
    return engine::ui_pointer::IsPointerOverElement(world, touch.fingerId);
}

bool IfClick::OnClickDown(const engine::World& world) {
    return OneTouchOverInterface(world, engine::FingerStage::Down);
}
bool IfClick::OnClickMove(const engine::World& world) {
    return OneTouchOverInterface(world, engine::FingerStage::Moving);
}
bool IfClick::OnClickUp(const engine::World& world) {
    return OneTouchOverInterface(world, engine::FingerStage::Up);
}

}  // namespace Tool
