#pragma once
// The nodes the keys can pick on a line board, in the order the keys number them: before the
// stroke starts, the nodes it may start from in reading order (rows from the top, each row from
// the left); once it has started, the nodes one drawable edge away from its end (one-way edges
// only along their arrow), clockwise from straight up.
#include <vector>

#include "game/rules/line_rules.h"
#include "platform/core/math.h"

namespace CtrlManager {

// A node of the board and where it is on screen (x right, y up).
struct NodeSpot {
    int logicIndex = 0;
    engine::Vec2 at;
};

// Lattice indices of the nodes the keys can pick now, first choice first.
std::vector<int> LineKeyChoices(const LineStroke& stroke, const std::vector<NodeSpot>& nodes);

}  // namespace CtrlManager
