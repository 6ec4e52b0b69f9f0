/*
 * Feeds a stored solution to the same rule classes that judge a player's touches and stops at the
 * first step they refuse. Each replay first derives the visiting order, from the order values for
 * fill levels and from the edge list for line levels. It then touches one node or cell after
 * another and checks both the kind of step and the moment of completion. The result carries either
 * success or the reason for the first mismatch.
 */
#include "game/rules/solution_replay.h"

#include <algorithm>

#include "game/rules/fill_geometry.h"
#include "game/rules/fill_rules.h"

namespace CtrlManager {

std::vector<int> FillSolutionOrder(const std::vector<int>& indices,
                                   const std::vector<int>& orderValues) {
    std::vector<std::size_t> order(std::min(indices.size(), orderValues.size()));
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    // Equal order values keep their list order. Cells {7, 8, 12} with values {3, 1, 2} give the
    // path 8, 12, 7.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return orderValues[a] < orderValues[b]; });
    std::vector<int> path;
    path.reserve(order.size());
    for (std::size_t k : order) path.push_back(indices[k]);
    return path;
}

std::vector<int> LineSolutionNodes(const std::vector<LineEdge>& edges) {
    std::vector<int> nodes;
    if (edges.empty()) return nodes;
    nodes.push_back(edges.front().StartIndex);
    for (const LineEdge& e : edges) nodes.push_back(e.EndIndex);
    return nodes;
}

ReplayResult ReplayFillSolution(int width, const std::vector<int>& indices,
                                const std::vector<int>& orderValues) {
    if (!FillGeometryForWidth(width)) return {false, "width " + std::to_string(width)};
    if (indices.empty()) return {false, "no cells"};
    const FillCells cells = FillCells::FromLevel(indices, orderValues, width);
    const std::vector<int> order = FillSolutionOrder(indices, orderValues);
    FillPath path;
    for (std::size_t k = 0; k < order.size(); ++k) {
        const FillTouchResult r = path.FillClick(cells, order[k], k == 0);
        const FillStep expected = k == 0 ? FillStep::Started : FillStep::Extended;
        if (r.step != expected)
            return {false, "cell " + std::to_string(order[k]) + " (step " + std::to_string(k + 1) +
                               ") refused"};
        const bool last = k + 1 == order.size();
        // The path must be complete on the last cell and no sooner. The first cell is exempt, so a
        // one-cell level leaves the loop and gets its own message below.
        if (r.over != last && k > 0) return {false, "completion at step " + std::to_string(k + 1)};
    }
    if (order.size() == 1) return {false, "a single cell cannot be completed"};
    return {true, {}};
}

ReplayResult ReplayLineSolution(const std::vector<LineNodeRule>& nodes,
                                const std::vector<LineEdge>& edges) {
    if (edges.empty()) return {false, "no edges"};
    LineStroke stroke(nodes, edges);
    const std::vector<int> visit = LineSolutionNodes(edges);
    if (stroke.OnTriggerNode(visit.front(), true).step != LineStep::Started)
        return {false, "the stroke cannot start on node " + std::to_string(visit.front())};
    for (std::size_t k = 1; k < visit.size(); ++k) {
        const LineTouchResult r = stroke.OnTriggerNode(visit[k], false);
        if (r.step != LineStep::Drawn)
            return {false, "edge " + std::to_string(k - 1) + " to node " +
                               std::to_string(visit[k]) + " refused"};
        // Reaching the right node is not enough: the stroke must also have drawn the edge the list
        // names for this step, which is k - 1.
        if (r.edge != static_cast<int>(k - 1))
            return {false, "the step along edge " + std::to_string(k - 1) + " draws edge " +
                               std::to_string(r.edge)};
        // Three edges give four nodes to visit, so completion is due at k = 3 and is an error at 1
        // or 2.
        if (r.over != (k + 1 == visit.size()))
            return {false, "completion after edge " + std::to_string(k - 1)};
    }
    return {true, {}};
}

}  // namespace CtrlManager
