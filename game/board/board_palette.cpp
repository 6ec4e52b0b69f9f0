#include "game/board/board_palette.h"

#include <algorithm>

#include "game/board/legibility.h"
#include "game/level/const_data_parameter.h"
#include "game/level/game_global.h"
#include "game/level/person_utlity.h"

namespace CtrlManager {

namespace {
using DataManager::ConstData::ConstDataParameter;

constexpr engine::Color kDayBackdrop{1, 1, 1, 1};
constexpr engine::Color kNightBackdrop{50 / 255.0f, 59 / 255.0f, 77 / 255.0f, 1};
// A slate grey a little lighter than the night backdrop: the black hint stroke still reads on
// it (3.2 : 1), and bright pack colours stand 3 : 1 above it.
constexpr engine::Color kNightUnvisited{0x56 / 255.0f, 0x5D / 255.0f, 0x6E / 255.0f, 1};
// The outlines: a mid grey 3.4 : 1 on the white day backdrop, a light slate 4.4 : 1 on the night
// one.
constexpr engine::Color kDayOutline{0x86 / 255.0f, 0x8C / 255.0f, 0x98 / 255.0f, 1};
constexpr engine::Color kNightOutline{0x9A / 255.0f, 0xA3 / 255.0f, 0xB5 / 255.0f, 1};
constexpr engine::Color kHintInk{0, 0, 0, 1};
constexpr engine::Color kHintCasing{1, 1, 1, 1};

// The luminance band a pack colour is brought into: day between the black hint stroke (3 : 1
// needs 0.10) and the stored grey (3 : 1 needs at most 0.148); night above 3 : 1 over the slate
// grey (0.428). A colour already inside keeps its exact value.
constexpr float kDayLow = 0.11f, kDayHigh = 0.14f;
constexpr float kNightLow = 0.45f;

float Luminance(engine::Color c) {
    return ContrastRatio(c, {0, 0, 0, 1}) * 0.05f - 0.05f;
}

engine::Color Mixed(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

// Along t in [0, 1] the colour's luminance only grows: first to full value (its brightest at
// the same hue and saturation), then toward white.
engine::Color Brightened(engine::Color c, float t) {
    const float top = std::max({c.r, c.g, c.b, 1e-4f});
    const engine::Color full{c.r / top, c.g / top, c.b / top, 1};
    return t <= 0.5f ? Mixed(c, full, t * 2) : Mixed(full, {1, 1, 1, 1}, t * 2 - 1);
}

// The least change along `shade` (t = 0 the colour itself) that meets `enough`.
template <typename Shade, typename Enough>
engine::Color Shaded(engine::Color c, Shade shade, Enough enough) {
    if (enough(c)) return c;
    float lo = 0, hi = 1;
    for (int step = 0; step < 24; ++step) {
        const float mid = (lo + hi) / 2;
        (enough(shade(c, mid)) ? hi : lo) = mid;
    }
    return shade(c, hi);
}

engine::Color PackFor(engine::Color stored, bool night) {
    if (night)
        return Shaded(stored, Brightened,
                      [](engine::Color c) { return Luminance(c) >= kNightLow; });
    const auto darkened = [](engine::Color c, float t) { return Mixed(c, {0, 0, 0, 1}, t); };
    const auto lightened = [](engine::Color c, float t) { return Brightened(c, t); };
    if (Luminance(stored) > kDayHigh)
        return Shaded(stored, darkened, [](engine::Color c) { return Luminance(c) <= kDayHigh; });
    return Shaded(stored, lightened, [](engine::Color c) { return Luminance(c) >= kDayLow; });
}
}  // namespace

BoardPalette BoardPaletteFor(int colourIndex, bool night) {
    const auto& table = ConstDataParameter::Instance().ColorsHexOfBg;
    const std::size_t k = static_cast<std::size_t>(std::clamp(colourIndex, 0, 8));
    BoardPalette p;
    p.backdrop = night ? kNightBackdrop : kDayBackdrop;
    p.unvisited = night ? kNightUnvisited : Help::PersonUtlity::String2Color(table[0]);
    p.unvisitedEdge = night ? kNightOutline : kDayOutline;
    p.pack = k == 0 ? p.unvisited : PackFor(Help::PersonUtlity::String2Color(table[k]), night);
    p.hintStroke = kHintInk;
    p.hintCasing = kHintCasing;
    return p;
}

BoardPalette CurrentBoardPalette() {
    return BoardPaletteFor(ConstDataParameter::Instance().ColorHexIndex,
                           DataManager::ConstData::GameGlobal::instance().IsNight());
}

}  // namespace CtrlManager
