#pragma once
// The interface event system's pointer queries.
#include "platform/core/math.h"

namespace engine {

class World;
class UiElement;

namespace EventSystem {
// The topmost interface element that catches the pointer at this screen point, or nullptr.
UiElement* RaycastUi(const World& world, Vec2 screenPoint);
// Whether the finger (a touch id of the input model) is over an interface element.
bool IsPointerOverGameObject(const World& world, int fingerId);
}  // namespace EventSystem

}  // namespace engine
