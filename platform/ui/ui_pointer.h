#pragma once
// The interface event system's pointer queries.
#include <vector>

#include "platform/core/math.h"

namespace engine {

class World;
class UiElement;
class SceneObject;

namespace ui_pointer {
// The topmost interface element that catches the pointer at this screen point, or nullptr.
UiElement* TopElementAt(const World& world, Vec2 screenPoint);
// Every element that catches the pointer there, topmost first.
std::vector<UiElement*> ElementsAt(const World& world, Vec2 screenPoint);
// Whether the finger (a touch id of the input model) is over an interface element.
bool IsPointerOverElement(const World& world, int fingerId);
// The button last pressed (until a press lands on something else), or nullptr.
SceneObject* SelectedObject(const World& world);
void SetSelectedObject(World& world, SceneObject* object);
}  // namespace ui_pointer

}  // namespace engine
