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

// The side of a node its key label sits on (a unit direction, y up), clear of the node's edges
// (given as directions from the node): up and to the right where that is clear of every edge by
// 30 degrees, else the first of the other diagonals and then the straight sides that is, else
// the one farthest from any edge.
engine::Vec2 LabelSide(const std::vector<engine::Vec2>& edgeDirections);

}  // namespace CtrlManager
