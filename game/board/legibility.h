#pragma once
// Contrast of colours as a reader sees it (relative luminance, the ratio of the lighter to the
// darker plus a little glare), and the ink that reads on a colour.
#include "platform/core/math.h"

namespace CtrlManager {

// 1 for equal colours up to 21 for black on white.
float ContrastRatio(engine::Color a, engine::Color b);

// Near-black or white, whichever stands out more on the background.
engine::Color InkOn(engine::Color background);

}  // namespace CtrlManager
