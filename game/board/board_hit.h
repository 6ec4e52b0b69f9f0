#pragma once
// The hit test both board controllers share: the touch's screen point through the main camera
// to a world point, and the cell or node whose collider lies under it (a zero-length ray cast),
// answered as its index: the cell's index on a fill board, the node's lattice index on a line
// board.
#include <optional>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace engine {
class Camera;
class SceneObject;
class World;
}  // namespace engine

namespace CtrlManager {

struct BoardHit {
    engine::Vec3 worldPoint;
    engine::SceneObject* object = nullptr;  // nothing under the finger
    int index = -1;                         // the cell's or node's index; -1 for none
};

// `camera` caches the main camera between touches. Nothing when there is no camera (logged
// with `who` naming the controller).
std::optional<BoardHit> HitTestBoard(engine::World& world, engine::Handle<engine::Camera>& camera,
                                     engine::Vec3 screenPoint, const char* who);

// Whether a world point lies in the band of the play area where a line board takes touches
// (strictly between its bottom and top).
bool InLineTouchArea(engine::Vec3 worldPoint);

}  // namespace CtrlManager
