#pragma once
// The interface event system's pointer queries.
#include <vector>

#include "platform/core/math.h"

namespace engine {

class World;
class UiElement;
class GameObject;

namespace EventSystem {
// The topmost interface element that catches the pointer at this screen point, or nullptr.
UiElement* RaycastUi(const World& world, Vec2 screenPoint);
// Every element that catches the pointer there, topmost first.
std::vector<UiElement*> RaycastAll(const World& world, Vec2 screenPoint);
// Whether the finger (a touch id of the input model) is over an interface element.
bool IsPointerOverGameObject(const World& world, int fingerId);
// The button last pressed (until a press lands on something else), or nullptr.
GameObject* CurrentSelectedGameObject(const World& world);
void SetSelectedGameObject(World& world, GameObject* object);
}  // namespace EventSystem

}  // namespace engine
