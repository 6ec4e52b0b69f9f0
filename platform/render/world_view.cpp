/*
 * Builds the view from the main camera's position, half-height and background. Without a camera
 * the struct's defaults stand.
 */
#include "platform/render/world_view.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace engine {

WorldView MakeWorldView(const World& world, PixelRect viewport) {
    WorldView view;
    view.viewport = viewport;
    if (const Camera* cam = Camera::Main(world)) {
        view.center = cam->sceneObject()->position().xy();
        const float aspect =
            viewport.h > 0 ? static_cast<float>(viewport.w) / static_cast<float>(viewport.h) : 1.0f;
        // A half-height of zero or less keeps the default 10, as PixelsPerUnit divides by it.
        if (cam->baseHalfHeight > 0) view.baseHalfHeight = cam->ViewHalfHeight(aspect);
        view.background = cam->backgroundColor;
    }
    return view;
}

}  // namespace engine
