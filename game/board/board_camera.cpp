/*
 * Works out the zoom and centre that fit a figure into the play area, and puts such a view on the
 * main camera. FitFigure is plain arithmetic; ApplyBoardView divides the camera's first sizes,
 * kept in a component on its object, so that successive views replace each other and do not
 * compound.
 */
#include "game/board/board_camera.h"

#include <algorithm>

#include "game/rules/line_lattice.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"

namespace CtrlManager {

namespace {
// The camera's own view before any board changed it, kept on the camera's object.
class BaseView : public engine::ComponentOf<BaseView> {
  public:
    float halfHeight = 10.0f;
    float minHalfWidth = kBoardHalfWidth;
};
}  // namespace

BoardFraming FitFigure(float minX, float minY, float maxX, float maxY) {
    const float width = std::max(maxX - minX, 0.0f) + 2 * kFigureMargin;
    const float height = std::max(maxY - minY, 0.0f) + 2 * kFigureMargin;
    BoardFraming view;
    // A figure wider than 9 or taller than 11.4 units would need a zoom below 1 and is held at 1.
    view.zoom = std::clamp(std::min((kPlayAreaRight - kPlayAreaLeft) / width,
                                    (kPlayAreaTop - kPlayAreaBottom) / height),
                           1.0f, kMostZoom);
    // The figure's centre shows where the play area's centre shows in the default view.
    const engine::Vec2 figure{(minX + maxX) / 2, (minY + maxY) / 2};
    const engine::Vec2 area{(kPlayAreaLeft + kPlayAreaRight) / 2,
                            (kPlayAreaBottom + kPlayAreaTop) / 2};
    // At zoom 2 the area's centre (0, 1.3) shows 0.65 above the view's centre, so a figure centred
    // on the origin puts the camera at (0, -0.65).
    view.centre = {figure.x - area.x / view.zoom, figure.y - area.y / view.zoom};
    return view;
}

void ApplyBoardView(engine::World& world, const BoardFraming& view) {
    engine::Camera* camera = engine::Camera::Main(world);
    if (!camera) return;
    auto* base = camera->sceneObject()->Get<BaseView>();
    if (!base) {
        base = camera->sceneObject()->Attach<BaseView>();
        base->halfHeight = camera->baseHalfHeight;
        base->minHalfWidth = camera->minHalfWidth;
    }
    camera->baseHalfHeight = base->halfHeight / view.zoom;
    camera->minHalfWidth = base->minHalfWidth / view.zoom;
    engine::Vec3 p = camera->sceneObject()->position();
    camera->sceneObject()->SetPosition({view.centre.x, view.centre.y, p.z});
}

}  // namespace CtrlManager
