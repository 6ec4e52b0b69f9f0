#pragma once
// Triangle meshes of strokes and discs for SDL_RenderGeometry, in drawable pixels. Edges get a
// one-pixel fringe that fades to transparent, since geometry is not antialiased; strokes get
// round caps so that consecutive segments of a path meet without a notch at corners.
#include <SDL2/SDL.h>

#include <vector>

#include "platform/core/math.h"

namespace engine::sdl {

struct Mesh {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    bool Empty() const { return indices.empty(); }
};

SDL_Color ToSdlColor(Color c);

// A stroke from a to b with the given half-widths and colours at each end; without caps, the
// body alone (its ends cut square).
void AppendCapsule(Mesh& mesh, Vec2 a, Vec2 b, float radiusA, float radiusB, Color colorA,
                   Color colorB, bool caps = true);
// A filled disc.
void AppendDisc(Mesh& mesh, Vec2 center, float radius, Color color);

}  // namespace engine::sdl
