/*
 * Picks dark or white ink for a background by comparing contrast ratios built from the luminance
 * of linearised sRGB channels; alpha plays no part.
 */
#include "game/board/legibility.h"

#include <algorithm>
#include <cmath>

namespace CtrlManager {

namespace {
float Linear(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}
float Luminance(engine::Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}
constexpr engine::Color kDarkInk{0x1A / 255.0f, 0x1A / 255.0f, 0x1A / 255.0f, 1};
}  // namespace

// Taking the larger and smaller luminance makes the argument order irrelevant; black and white
// give 1.05 / 0.05 = 21.
float ContrastRatio(engine::Color a, engine::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// A tie goes to the dark ink.
engine::Color InkOn(engine::Color background) {
    const engine::Color white = engine::Color::White();
    return ContrastRatio(kDarkInk, background) >= ContrastRatio(white, background) ? kDarkInk
                                                                                   : white;
}

}  // namespace CtrlManager
