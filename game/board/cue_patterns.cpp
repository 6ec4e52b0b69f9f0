#include "game/board/cue_patterns.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace CtrlManager {

namespace {
// Whether a point of the unit square (x right, y down, centre 0.5) is inside the shape.
using Shape = std::function<bool(float x, float y)>;

constexpr int kSamples = 4;  // per axis and pixel, for soft edges

engine::PixelData Rasterised(int side, const Shape& inside) {
    side = std::clamp(side, 4, 512);
    engine::PixelData p;
    p.width = p.height = side;
    p.rgba.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4, 255);
    for (int py = 0; py < side; ++py)
        for (int px = 0; px < side; ++px) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float x = (static_cast<float>(px) + (sx + 0.5f) / kSamples) / side;
                    const float y = (static_cast<float>(py) + (sy + 0.5f) / kSamples) / side;
                    if (inside(x, y)) ++hits;
                }
            const std::size_t at = (static_cast<std::size_t>(py) * static_cast<std::size_t>(side) +
                                    static_cast<std::size_t>(px)) *
                                       4 +
                                   3;
            p.rgba[at] = static_cast<std::uint8_t>(hits * 255 / (kSamples * kSamples));
        }
    return p;
}

float Frac(float v) {
    return v - std::floor(v);
}

// Offset of a point from the centre of its tile of a lattice of period `period`.
float Local(float v, float period) {
    return (Frac(v / period) - 0.5f) * period;
}

bool InBar(float along, float across, float halfLength, float halfWidth) {
    return std::abs(along) <= halfLength && std::abs(across) <= halfWidth;
}

bool InCross(float dx, float dy, float half, float halfWidth) {
    return std::max(std::abs(dx), std::abs(dy)) <= half &&
           (std::abs(dx - dy) <= halfWidth * 1.414f || std::abs(dx + dy) <= halfWidth * 1.414f);
}

bool InPlus(float dx, float dy, float half, float halfWidth) {
    return InBar(dx, dy, half, halfWidth) || InBar(dy, dx, half, halfWidth);
}

bool InRing(float dx, float dy, float radius, float halfWidth) {
    return std::abs(std::hypot(dx, dy) - radius) <= halfWidth;
}

bool InTriangle(float dx, float dy, float half) {
    // Point up (y runs down): the apex at -half, the base at +half.
    const float t = (dy + half) / (2 * half);
    return t >= 0 && t <= 1 && std::abs(dx) <= t * half * 1.1f;
}

bool InDiamond(float dx, float dy, float half) {
    return std::abs(dx) + std::abs(dy) <= half;
}

// The pattern of a visited cell, over the whole plane; the caller cuts it to its disc.
bool CellPattern(int kind, float x, float y) {
    constexpr float p =
        0.24f;  // the period: between three and four repeats across the patterned disc
    const float dx = Local(x, p), dy = Local(y, p);
    switch (kind) {
        case 0:  // diagonal stripes
            return Frac((x + y) / p) < 0.42f;
        case 1:  // dots
            return std::hypot(dx, dy) <= 0.3f * p;
        case 2:  // checks
            return (static_cast<int>(std::floor(x / p)) + static_cast<int>(std::floor(y / p))) %
                       2 ==
                   0;
        case 3:  // crosses
            return InCross(dx, dy, 0.36f * p, 0.1f * p);
        case 4:  // a grid
            return std::abs(dx) >= 0.36f * p || std::abs(dy) >= 0.36f * p;
        case 5:  // rings
            return InRing(dx, dy, 0.28f * p, 0.09f * p);
        case 6:  // triangles
            return InTriangle(dx, dy, 0.34f * p);
        case 7:  // level bars, as bricks
            return std::abs(dy) <= 0.2f * p && std::abs(dx) <= 0.38f * p;
        default:
            return false;
    }
}

bool NodeShape(int kind, float x, float y) {
    const float dx = x - 0.5f, dy = y - 0.5f;
    switch (kind) {
        case 0:  // a slash, as the stripes lean
            return InBar((dx - dy) * 0.7071f, (dx + dy) * 0.7071f, 0.24f, 0.06f);
        case 1:  // a dot
            return std::hypot(dx, dy) <= 0.13f;
        case 2:  // a square
            return InBar(dx, dy, 0.14f, 0.14f);
        case 3:  // a cross
            return InCross(dx, dy, 0.18f, 0.055f);
        case 4:  // a plus
            return InPlus(dx, dy, 0.21f, 0.055f);
        case 5:  // a ring
            return InRing(dx, dy, 0.16f, 0.045f);
        case 6:  // a triangle
            return InTriangle(dx, dy * 1.0f - 0.02f, 0.2f);
        case 7:  // a diamond
            return InDiamond(dx, dy, 0.21f);
        default:
            return false;
    }
}

bool EdgeMark(int kind, float x, float y) {
    const float dx = x - 0.5f, dy = y - 0.5f;
    switch (kind) {
        case 0:  // a dash along the edge
            return InBar(dx, dy, 0.5f, 0.17f);
        case 1:  // a dot
            return std::hypot(dx, dy) <= 0.27f;
        case 2:  // a tick across the edge
            return InBar(dx, dy, 0.17f, 0.5f);
        case 3:  // a cross
            return InCross(dx, dy, 0.36f, 0.1f);
        case 4:  // a stripe along the middle: the edge reads as a double line
            return std::abs(dy) <= 0.14f;
        case 5:  // a ring
            return InRing(dx, dy, 0.3f, 0.1f);
        case 6:  // two ticks
            return InBar(std::abs(dx) - 0.22f, dy, 0.09f, 0.5f);
        case 7:  // a diamond
            return InDiamond(dx, dy, 0.4f);
        default:
            return false;
    }
}
}  // namespace

int CueKindOf(int colourIndex) {
    return colourIndex >= 1 && colourIndex <= kCueKinds ? colourIndex - 1 : -1;
}

engine::PixelData CellPatternPixels(int kind, int side) {
    // Inside the disc of radius 0.4: the start cell's ring (radius 0.42 to 0.48 of the face)
    // stays clear of it.
    return Rasterised(side, [kind](float x, float y) {
        return std::hypot(x - 0.5f, y - 0.5f) <= 0.4f && CellPattern(kind, x, y);
    });
}

engine::PixelData NodeShapePixels(int kind, int side) {
    return Rasterised(side, [kind](float x, float y) { return NodeShape(kind, x, y); });
}

engine::PixelData EdgeMarkPixels(int kind, int side) {
    return Rasterised(side, [kind](float x, float y) { return EdgeMark(kind, x, y); });
}

float EdgeMarkSpacing(int kind) {
    static constexpr float kSpacing[kCueKinds] = {2.0f, 1.6f, 1.0f, 1.7f, 1.0f, 1.6f, 1.8f, 1.5f};
    return kind >= 0 && kind < kCueKinds ? kSpacing[kind] : 2.0f;
}

bool EdgeMarkIsStripe(int kind) {
    return kind == 4;
}

engine::PixelData CuesButtonPixels(bool night, int side) {
    struct Rgb {
        std::uint8_t r, g, b;
    };
    const Rgb fill = night ? Rgb{0x41, 0x4C, 0x63} : Rgb{0xEE, 0xF1, 0xF5};
    const Rgb rim = night ? Rgb{0x4E, 0x5A, 0x73} : Rgb{0xDD, 0xE2, 0xEA};
    const Rgb ink = night ? Rgb{0xF2, 0xF4, 0xF8} : Rgb{0x3A, 0x41, 0x52};
    // Coverage of the button's disc, its rim, and the ink: a ring around checks.
    const Shape disc = [](float x, float y) { return std::hypot(x - 0.5f, y - 0.5f) <= 0.47f; };
    const Shape edge = [](float x, float y) { return InRing(x - 0.5f, y - 0.5f, 0.457f, 0.012f); };
    const Shape mark = [](float x, float y) {
        const float dx = x - 0.5f, dy = y - 0.5f;
        if (InRing(dx, dy, 0.2f, 0.027f)) return true;
        return std::hypot(dx, dy) <= 0.17f && CellPattern(2, dx * 0.9f + 0.5f, dy * 0.9f + 0.5f);
    };
    const engine::PixelData a = Rasterised(side, disc), b = Rasterised(side, edge),
                            c = Rasterised(side, mark);
    engine::PixelData p = a;
    for (std::size_t k = 0; k + 3 < p.rgba.size(); k += 4) {
        const float tb = b.rgba[k + 3] / 255.0f, tc = c.rgba[k + 3] / 255.0f;
        const auto mix = [&](std::uint8_t f, std::uint8_t r, std::uint8_t i) {
            const float v = (f * (1 - tb) + r * tb) * (1 - tc) + i * tc;
            return static_cast<std::uint8_t>(std::lround(v));
        };
        p.rgba[k] = mix(fill.r, rim.r, ink.r);
        p.rgba[k + 1] = mix(fill.g, rim.g, ink.g);
        p.rgba[k + 2] = mix(fill.b, rim.b, ink.b);
    }
    return p;
}

}  // namespace CtrlManager
