#pragma once
// The main camera's mapping from world units to drawable pixels of the game area.
#include "platform/core/math.h"
#include "platform/render/screen_layout.h"

namespace engine {

class World;

struct WorldView {
    Vec2 center;
    float baseHalfHeight = 10.0f;
    Color background = Color::Black();
    PixelRect viewport;

    float PixelsPerUnit() const { return static_cast<float>(viewport.h) / (2.0f * baseHalfHeight); }
    // Drawable pixels, origin at the top left (y grows downwards).
    Vec2 ToPixels(Vec3 p) const {
        float ppu = PixelsPerUnit();
        return {static_cast<float>(viewport.x) + static_cast<float>(viewport.w) * 0.5f +
                    (p.x - center.x) * ppu,
                static_cast<float>(viewport.y) + static_cast<float>(viewport.h) * 0.5f -
                    (p.y - center.y) * ppu};
    }
};

// From the main camera; without one, a camera of half-height 10 at the origin.
WorldView MakeWorldView(const World& world, PixelRect viewport);

}  // namespace engine
