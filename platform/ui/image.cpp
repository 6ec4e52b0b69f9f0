/*
 * Sizes an image's layout rect to its sprite.
 */
#include "platform/ui/image.h"

#include "platform/core/scene_object.h"
#include "platform/ui/layout_rect.h"

namespace engine {

void Image::SetNativeSize() {
    if (!sprite) return;
    // extraSize adds to the anchors' span, so this equals the sprite's size only when both anchors
    // coincide.
    if (auto* rt = sceneObject()->Get<LayoutRect>())
        rt->extraSize = {static_cast<float>(sprite->pixelWidth),
                         static_cast<float>(sprite->pixelHeight)};
}

}  // namespace engine
