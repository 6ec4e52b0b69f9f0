#pragma once
// Contrast of colours as a reader sees it (relative luminance, the ratio of the lighter to the
// darker plus a little glare), and the ink that reads on a colour.
#include "platform/core/math.h"

namespace CtrlManager {

// 1 for equal colours up to 21 for black on white.
float ContrastRatio(engine::Color a, engine::Color b);

// The fill hint's stroke: black, which stands apart (3 : 1 or more) from the grey of the cells
// not yet visited and from every pack colour of the cells visited.
inline constexpr engine::Color kHintStroke{0, 0, 0, 1};

// Near-black or white, whichever stands out more on the background.
engine::Color InkOn(engine::Color background);

}  // namespace CtrlManager
