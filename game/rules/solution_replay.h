#pragma once
// Plays a level's stored solution through the game's own rules, as a player's stroke would:
// the fill cells in solution order, the line nodes along the edge list. The level validator
// and the tests use it to prove that every stored solution is accepted by the game.
#include <string>
#include <vector>

#include "game/rules/line_rules.h"

namespace CtrlManager {

struct ReplayResult {
    bool ok = false;
    std::string why;  // the first refusal, when not ok
};

// Cells as a fill level lists them (index, order value) on a width x width index space.
ReplayResult ReplayFillSolution(int width, const std::vector<int>& indices,
                                const std::vector<int>& orderValues);

// Nodes and edges as a line level lists them; the stroke starts on the first edge's start and
// visits the end of every edge in list order.
ReplayResult ReplayLineSolution(const std::vector<LineNodeRule>& nodes,
                                const std::vector<LineEdge>& edges);

// The order of cells a fill solution visits (indices sorted by order value).
std::vector<int> FillSolutionOrder(const std::vector<int>& indices,
                                   const std::vector<int>& orderValues);
// The nodes a line solution visits: the first edge's start, then every edge's end.
std::vector<int> LineSolutionNodes(const std::vector<LineEdge>& edges);

}  // namespace CtrlManager
