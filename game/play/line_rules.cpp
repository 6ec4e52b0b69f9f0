/*
 * Keeps a stroke over the edges of a level and changes it one touch at a time. A touch either sets
 * the start node or draws one edge from the stroke's last node, after which a reversing node may
 * turn undrawn one-way edges. The history lists grow in step: after n drawn edges DrawLineIndex
 * and TurnedByStep hold n entries and PointNodes n + 1, and GoBack relies on this to take one step
 * off each. Edges are remembered by position, so the edge list must not be reordered during play.
 */
#include "game/play/line_rules.h"

#include <algorithm>
#include <utility>

namespace CtrlManager {

const LineNodeRule* LineStroke::FindNode(int logicIndex) const {
    for (const LineNodeRule& n : Nodes)
        if (n.LogicIndex == logicIndex) return &n;
    return nullptr;
}

// Direction is not looked at here; FindDrawableEdge decides that once there is a node to come
// from.
bool LineStroke::IfThisNodeCanClick(int logicIndex) const {
    return std::any_of(Edges.begin(), Edges.end(), [&](const LineEdge& e) {
        return !e.IsConnect && (e.StartIndex == logicIndex || e.EndIndex == logicIndex);
    });
}

LineTouchResult LineStroke::OnTriggerNode(int logicIndex, bool began) {
    if (!IfThisNodeCanClick(logicIndex)) return {};
    if (began) {
        // Two nodes mean an edge is already drawn, so a new touch down carries the stroke on
        // instead of restarting it.
        if (PointNodes.size() >= 2) return IfNodeCanAdd(logicIndex);
        // No edge drawn yet: the stroke begins here, wherever it began before.
        PointNodes.assign(1, logicIndex);
        LineTouchResult result;
        result.step = LineStep::Started;
        return result;
    }
    // A moving finger cannot begin a stroke, and IfNodeCanAdd needs a last node to read.
    if (PointNodes.empty()) return {};
    return IfNodeCanAdd(logicIndex);
}

int LineStroke::FindDrawableEdge(int from, int to) const {
    for (std::size_t k = 0; k < Edges.size(); ++k) {
        const LineEdge& e = Edges[k];
        // Skipping drawn edges lets two entries between the same nodes be drawn in turn: if
        // positions 0 and 3 both join 5 and 6, the first step takes 0 and the next takes 3.
        if (e.IsConnect) continue;
        const bool forward = e.StartIndex == from && e.EndIndex == to;
        const bool backward = e.EndIndex == from && e.StartIndex == to;
        if (forward || (e.HaveDir == 0 && backward)) return static_cast<int>(k);
    }
    return -1;
}

LineTouchResult LineStroke::IfNodeCanAdd(int logicIndex) {
    if (PointNodes.back() == logicIndex) return {};
    const int k = FindDrawableEdge(PointNodes.back(), logicIndex);
    if (k < 0) return {};
    // Marked before CheckIfNeedReserve runs, which would otherwise turn the edge just drawn along
    // with the others.
    Edges[static_cast<std::size_t>(k)].IsConnect = true;
    DrawLineIndex.push_back(k);
    LineTouchResult result;
    result.step = LineStep::Drawn;
    result.edge = k;
    result.reversed = CheckIfNeedReserve(logicIndex);
    // Pushed even when empty, so the last entry belongs to the last drawn edge.
    TurnedByStep.push_back(result.reversed);
    PointNodes.push_back(logicIndex);
    result.over = IsPassLineLevel();
    return result;
}

std::vector<int> LineStroke::CheckIfNeedReserve(int logicIndex) {
    std::vector<int> turned;
    const LineNodeRule* node = FindNode(logicIndex);
    if (node == nullptr || node->IsSpecial != kReversingNode) return turned;
    for (std::size_t k = 0; k < Edges.size(); ++k) {
        LineEdge& e = Edges[k];
        if (e.HaveDir != 1 || e.IsConnect) continue;
        if (e.StartIndex != logicIndex && e.EndIndex != logicIndex) continue;
        // At reversing node 5, a one-way edge 2 to 5 becomes 5 to 2 and can now be left along.
        std::swap(e.StartIndex, e.EndIndex);
        turned.push_back(static_cast<int>(k));
    }
    return turned;
}

bool LineStroke::IsPassLineLevel() const {
    return std::all_of(Edges.begin(), Edges.end(), [](const LineEdge& e) { return e.IsConnect; });
}

LineUndoResult LineStroke::GoBack() {
    LineUndoResult result;
    if (DrawLineIndex.empty()) return result;
    result.edge = DrawLineIndex.back();
    Edges[static_cast<std::size_t>(result.edge)].IsConnect = false;
    DrawLineIndex.pop_back();
    if (!TurnedByStep.empty()) {
        result.restored = std::move(TurnedByStep.back());
        TurnedByStep.pop_back();
        for (int k : result.restored) {
            LineEdge& e = Edges[static_cast<std::size_t>(k)];
            std::swap(e.StartIndex, e.EndIndex);
        }
    }
    if (!PointNodes.empty()) PointNodes.pop_back();
    // Undoing the only edge of the stroke 4, 7 leaves node 4 alone; it is dropped too, so the next
    // touch down may start elsewhere.
    if (DrawLineIndex.empty()) {
        PointNodes.clear();
        result.forgot = true;
    }
    return result;
}

void LineStroke::Clear() {
    // The turns are undone newest first, which leaves every edge as it was laid out.
    for (auto step = TurnedByStep.rbegin(); step != TurnedByStep.rend(); ++step)
        for (int k : *step) {
            LineEdge& e = Edges[static_cast<std::size_t>(k)];
            std::swap(e.StartIndex, e.EndIndex);
        }
    TurnedByStep.clear();
    for (LineEdge& e : Edges) e.IsConnect = false;
    PointNodes.clear();
    DrawLineIndex.clear();
}

}  // namespace CtrlManager
