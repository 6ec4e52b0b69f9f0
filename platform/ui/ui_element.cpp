/*
 * Adds the element to the world's interface list or removes it from there.
 */
#include "platform/ui/ui_element.h"

#include "platform/core/world.h"

namespace engine {

void UiElement::Listed(bool on) {
    if (on)
        world().UiElements().Add(this);
    else
        world().UiElements().Remove(this);
}

}  // namespace engine
