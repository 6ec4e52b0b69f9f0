/*
 * Turns a touch into a board index: the screen point goes through the camera to a world point, and
 * the object whose hit area lies there gives its cell index or node lattice index. The world point
 * is filled in even when nothing is hit.
 */
#include "game/board/board_hit.h"

#include "game/board/board_camera.h"
#include "game/board/board_parts.h"
#include "platform/core/hit_area.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace CtrlManager {

std::optional<BoardHit> HitTestBoard(engine::World& world, engine::Handle<engine::Camera>& camera,
                                     engine::Vec3 screenPoint, const char* who) {
    // The cached handle is kept while its camera is enabled, and looked up again otherwise.
    if (!camera || !camera->IsEnabledOnActiveObject()) {
        engine::Camera* main = engine::Camera::Main(world);
        camera = main ? main->HandleOf<engine::Camera>() : nullptr;
    }
    const engine::Camera* cam = camera.Get();
    if (!cam) {
        engine::log::Warn("{}: no main camera, touch ignored", who);
        return std::nullopt;
    }
    BoardHit hit;
    hit.worldPoint = cam->ScreenToWorld(screenPoint);
    if (engine::BoxHitArea* c = engine::hit_test::AreaAt(world, hit.worldPoint.xy())) {
        hit.object = c->sceneObject();
        // An object that is neither cell nor node leaves index at -1 with object set.
        if (const auto* cell = hit.object->Get<GameClass::AddFillNode>())
            hit.index = cell->CurrentIndex;
        else if (const auto* node = hit.object->Get<GameClass::AddLineNode>())
            hit.index = node->Node.LogicIndex();
    }
    return hit;
}

bool InLineTouchArea(engine::Vec3 worldPoint) {
    return worldPoint.y > kPlayAreaBottom && worldPoint.y < kPlayAreaTop;
}

}  // namespace CtrlManager
