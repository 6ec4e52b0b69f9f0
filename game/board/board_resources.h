#pragma once
// The shared resources a board is built from: the cell and node template, the hole template,
// the stroke material, the arrow and the nine disc sprites. Taken from the loader when it is
// up, else loaded by their resource paths.
#include <array>
#include <memory>

#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/render/assets.h"

namespace engine {
class World;
}

namespace CtrlManager {

struct BoardResources {
    engine::Handle<engine::SceneObject> point;
    engine::Handle<engine::SceneObject> square;
    std::shared_ptr<engine::Material> lineMat;
    std::shared_ptr<engine::Sprite> arrow;
    std::array<std::shared_ptr<engine::Sprite>, 9> circleImg;

    static BoardResources Current(engine::World& world);
};

}  // namespace CtrlManager
