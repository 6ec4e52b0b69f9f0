#include "platform/sdl/geometry.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {
constexpr float kFringe = 0.5f;  // half the width of the fading edge, in pixels
constexpr float kPi = 3.14159265358979f;

int AddVertex(Mesh& mesh, Vec2 p, SDL_Color c) {
    mesh.vertices.push_back({{p.x, p.y}, c, {0, 0}});
    return static_cast<int>(mesh.vertices.size()) - 1;
}

void AddTriangle(Mesh& mesh, int a, int b, int c) {
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void AddQuad(Mesh& mesh, int a, int b, int c, int d) {  // a-b-c-d around the quad
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

int Segments(float radius, float turn) {  // for an arc of `turn` radians
    int full = std::clamp(static_cast<int>(std::ceil(radius * 1.2f)) + 6, 8, 64);
    return std::max(2, static_cast<int>(std::ceil(static_cast<float>(full) * turn / (2 * kPi))));
}

// A fan around `center` from angle `from` over `turn` radians, with its fading rim. The first
// and last rim vertices are returned so that a body can join them.
void AppendArc(Mesh& mesh, Vec2 center, float radius, SDL_Color color, float from, float turn) {
    SDL_Color clear{color.r, color.g, color.b, 0};
    float inner = std::max(radius - kFringe, 0.0f);
    float outer = radius + kFringe;
    int n = Segments(radius, turn);
    int c = AddVertex(mesh, center, color);
    int prevIn = -1, prevOut = -1;
    for (int i = 0; i <= n; ++i) {
        float a = from + turn * static_cast<float>(i) / static_cast<float>(n);
        Vec2 dir{std::cos(a), std::sin(a)};
        int in = AddVertex(mesh, center + dir * inner, color);
        int out = AddVertex(mesh, center + dir * outer, clear);
        if (i > 0) {
            AddTriangle(mesh, c, prevIn, in);
            AddQuad(mesh, prevIn, prevOut, out, in);
        }
        prevIn = in;
        prevOut = out;
    }
}
}  // namespace

SDL_Color ToSdlColor(Color c) {
    auto byte = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void AppendDisc(Mesh& mesh, Vec2 center, float radius, Color color) {
    if (radius <= 0 || color.a <= 0) return;
    AppendArc(mesh, center, radius, ToSdlColor(color), 0, 2 * kPi);
}

void AppendCapsule(Mesh& mesh, Vec2 a, Vec2 b, float radiusA, float radiusB, Color colorA,
                   Color colorB, bool caps) {
    if ((radiusA <= 0 && radiusB <= 0) || (colorA.a <= 0 && colorB.a <= 0)) return;
    Vec2 d = b - a;
    float len = d.Length();
    if (len < 1e-3f) {
        AppendDisc(mesh, a, std::max(radiusA, radiusB), colorA);
        return;
    }
    d = d * (1.0f / len);
    Vec2 n{-d.y, d.x};
    SDL_Color ca = ToSdlColor(colorA), cb = ToSdlColor(colorB);
    float inA = std::max(radiusA - kFringe, 0.0f), outA = radiusA + kFringe;
    float inB = std::max(radiusB - kFringe, 0.0f), outB = radiusB + kFringe;

    // Body: the solid core and a fading strip along each side. A slanted body is cut into short
    // pieces: the software renderer scans each triangle's bounding box, which for a long thin
    // slanted triangle is mostly empty.
    bool slanted = std::fabs(d.x) > 0.01f && std::fabs(d.y) > 0.01f;
    int pieces = slanted ? std::max(1, static_cast<int>(std::ceil(len / 24.0f))) : 1;
    auto side = [&](float t, float offset, float alpha) {
        Vec2 p = a + (b - a) * t + n * offset;
        Color c = Lerp(colorA, colorB, t);
        SDL_Color sc = ToSdlColor(c);
        sc.a = static_cast<Uint8>(std::lround(static_cast<float>(sc.a) * alpha));
        return AddVertex(mesh, p, sc);
    };
    for (int i = 0; i < pieces; ++i) {
        float t0 = static_cast<float>(i) / static_cast<float>(pieces);
        float t1 = static_cast<float>(i + 1) / static_cast<float>(pieces);
        float in0 = Lerp(inA, inB, t0), out0 = Lerp(outA, outB, t0);
        float in1 = Lerp(inA, inB, t1), out1 = Lerp(outA, outB, t1);
        int aOutL = side(t0, out0, 0), aInL = side(t0, in0, 1), aInR = side(t0, -in0, 1),
            aOutR = side(t0, -out0, 0);
        int bOutL = side(t1, out1, 0), bInL = side(t1, in1, 1), bInR = side(t1, -in1, 1),
            bOutR = side(t1, -out1, 0);
        AddQuad(mesh, aOutL, bOutL, bInL, aInL);
        AddQuad(mesh, aInL, bInL, bInR, aInR);
        AddQuad(mesh, aInR, bInR, bOutR, aOutR);
    }

    // Round caps: half discs on the outer side of each end.
    if (!caps) return;
    float angle = std::atan2(d.y, d.x);
    AppendArc(mesh, a, radiusA, ca, angle + kPi / 2, kPi);
    AppendArc(mesh, b, radiusB, cb, angle - kPi / 2, kPi);
}

}  // namespace engine::sdl
