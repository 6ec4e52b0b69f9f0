/*
 * Takes an element's screen area from its computed layout frame, or from screenRect where it has
 * none.
 */
#include "platform/ui/graphic.h"

#include "platform/core/scene_object.h"
#include "platform/ui/ui_layout.h"

namespace engine {

Rect Graphic::ScreenRect() const {
    UiFrame frame;
    if (ComputeUiFrame(*sceneObject(), frame)) return frame.Bounds();
    return screenRect;
}

bool Graphic::ContainsScreenPoint(Vec2 p) const {
    UiFrame frame;
    // Asks the frame rather than ScreenRect, since rotation counts here.
    if (ComputeUiFrame(*sceneObject(), frame)) return frame.Contains(p);
    return screenRect.Contains(p);
}

}  // namespace engine
