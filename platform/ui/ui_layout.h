#pragma once
// Where interface elements are: each object under a canvas gets a frame that maps its local
// rectangle (canvas units, origin at its pivot) to pixels of the game area (origin at the lower
// left, as touches). Objects without a rect transform fill their parent.
#include <functional>

#include "platform/core/math.h"
#include "platform/core/scene_object.h"

namespace engine {

class Canvas;
class World;

struct UiFrame {
    Affine toScreen;  // local canvas units -> game-area pixels
    Vec2 size;        // of the rectangle, canvas units
    Vec2 pivot{0.5f, 0.5f};
    const Canvas* canvas = nullptr;
    bool clipped = false;  // under a rect mask: only `clip` shows and catches the pointer
    Rect clip;             // game-area pixels

    float LocalLeft() const { return -pivot.x * size.x; }
    float LocalBottom() const { return -pivot.y * size.y; }
    // Corners on screen: lower left, lower right, upper right, upper left.
    void Corners(Vec2 out[4]) const;
    // The same for a sub-rectangle given in fractions of this one (x0, y0, x1, y1).
    void Corners(float x0, float y0, float x1, float y1, Vec2 out[4]) const;
    Rect Bounds() const;
    bool Contains(Vec2 screenPoint) const;
    // Pixels per canvas unit along the element's axes (its scale on screen).
    float PixelScale() const;
};

// The frame of an object under an active canvas; false when it has none.
bool ComputeUiFrame(const SceneObject& object, UiFrame& out);

// Visits the active objects under every active canvas in drawing order: canvases by sorting
// order (then creation), each in hierarchy order, parents before children.
void ForEachUiObject(const World& world,
                     const std::function<void(const SceneObject&, const UiFrame&)>& visit);

}  // namespace engine
