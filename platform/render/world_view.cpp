#include "platform/render/world_view.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace engine {

WorldView MakeWorldView(const World& world, PixelRect viewport) {
    WorldView view;
    view.viewport = viewport;
    if (const Camera* cam = Camera::Main(world)) {
        view.center = cam->gameObject()->position().xy();
        if (cam->orthographicSize > 0) view.orthographicSize = cam->orthographicSize;
        view.background = cam->backgroundColor;
    }
    return view;
}

}  // namespace engine
