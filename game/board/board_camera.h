#pragma once
// The main camera over a board. Fill boards and the menus see the board's coordinates as laid
// out (half-height 10 at the origin, at least half-width 6 in view); a small line figure is
// shown larger: the camera closes in on it, centred in the play area between the game panel's
// top and bottom buttons, with a margin. World coordinates never change, only the view.
#include "platform/core/math.h"

namespace engine {
class World;
}

namespace CtrlManager {

// The play area in world units at the default view, and the margin kept around a figure.
inline constexpr float kPlayAreaLeft = -5.5f, kPlayAreaRight = 5.5f;
inline constexpr float kPlayAreaBottom = -5.4f, kPlayAreaTop = 8.0f;
inline constexpr float kFigureMargin = 1.0f;
// How far the camera may close in.
inline constexpr float kMostZoom = 2.0f;

struct BoardFraming {
    float zoom = 1;         // 1: the default view
    engine::Vec2 centre{};  // where the camera looks
};

// The view that fits a figure with these bounds (world units) into the play area.
BoardFraming FitFigure(float minX, float minY, float maxX, float maxY);

// Points the main camera (when there is one) at the view.
void ApplyBoardView(engine::World& world, const BoardFraming& view);

}  // namespace CtrlManager
