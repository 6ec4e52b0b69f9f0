#pragma once
// A focus ring for the keys: Tab and Shift+Tab step through the pressable buttons on screen in
// reading order, the arrow keys jump to the nearest button in their direction, and Return or
// Space press the focused one as a tap would. The ring is an outline drawn over the focused
// button; a touch, or the button going away with its panel, takes it down.
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class World;
class SceneObject;
}  // namespace engine

namespace UIManager {

class KeyFocus : public engine::ComponentOf<KeyFocus> {
  public:
    void Update() override;

    engine::SceneObject* focused() const { return focused_.Get(); }
    engine::SceneObject* ring() const { return ring_.Get(); }
    void Focus(engine::SceneObject* button);
    void Clear();

  private:
    engine::Handle<engine::SceneObject> focused_;
    engine::Handle<engine::SceneObject> ring_;
};

// True when the key moved or pressed the focus. Arrow keys count only when `arrowsFree` (the
// board is not taking them).
bool HandleFocusKey(engine::World& world, const std::string& key, bool arrowsFree);

}  // namespace UIManager
