/*
 * Moves x towards x_aim: a drag shifts x alone, the release chooses a new x_aim, and XMoveUpdate
 * closes the gap frame by frame.
 */
#include "servicelib/promo/rect_move.h"

#include <algorithm>

namespace VantorLib {

void RectMove::XMoveSet(int num, int num_max, int step, bool isLoop) {
    loop = isLoop;
    x_aim = std::min(num, num_max) * step * One;
    x_step = step;
    x_num_max = num_max;
    x = x_aim - step * One / 2;
}

void RectMove::XMoveUpdate() {
    const int d = std::clamp(x_aim - x, -SELECT_MAX * One, SELECT_MAX * One);
    // A gap of 100 pixels moves 25 this frame; one of 1000 is cut to 650 and moves 162.5.
    x += d >> 2;
}

void RectMove::XMoveMove(int x_derta) {
    x -= x_derta * One;
    x_v = x_derta;
}

void RectMove::XMoveUp() {
    // With a step of 700 pixels, a page turns after more than 100 pixels of drag, or when the last
    // drag step exceeded 10.
    const int b = x_step / 7 * One;
    if (x - x_aim > b || x_v < -10)
        x_aim += x_step * One;
    else if (x - x_aim < -b || x_v > 10)
        x_aim -= x_step * One;
    // Five pages of 700 pixels keep the target between -2800 and 0.
    if (!loop) x_aim = std::clamp(x_aim, -(x_num_max - 1) * x_step * One, 0);
    x_v = 0;
}

}  // namespace VantorLib
