#pragma once
// The line stroke as plain data: which edge a step draws, one-way and twice-drawn edges,
// reversing nodes, completion, and the undo that takes back the last edge. The play
// controller shows what these operations report.
#include <utility>
#include <vector>

namespace CtrlManager {

// A play copy of one edge of the level.
struct LineEdge {
    int StartIndex = 0;
    int EndIndex = 0;
    int HaveDir = 0;         // 1: drawable only from StartIndex to EndIndex
    bool IsConnect = false;  // drawn in this attempt
};

// What the rules know of a node.
struct LineNodeRule {
    int LogicIndex = 0;
    int IsSpecial = 0;  // 2: a reversing node
};

inline constexpr int kReversingNode = 2;

enum class LineStep {
    Ignored,  // no change
    Started,  // the stroke begins (afresh) at this node
    Drawn,    // an edge was drawn onto this node
};

struct LineTouchResult {
    LineStep step = LineStep::Ignored;
    int edge = -1;              // Drawn: the position of the edge in the edge list
    std::vector<int> reversed;  // Drawn: the one-way edges turned round by a reversing node
    bool over = false;          // Drawn: every edge is drawn
};

struct LineUndoResult {
    int edge = -1;              // the edge taken back, or -1 when nothing was drawn
    bool forgot = false;        // no edge remains: the stroke's start is forgotten too
    std::vector<int> restored;  // one-way edges turned back as they were before that edge
};

class LineStroke {
  public:
    LineStroke() = default;
    LineStroke(std::vector<LineNodeRule> nodes, std::vector<LineEdge> edges)
        : Nodes(std::move(nodes)), Edges(std::move(edges)) {}

    std::vector<LineNodeRule> Nodes;
    std::vector<LineEdge> Edges;     // the play copies, marked and turned during play
    std::vector<int> PointNodes;     // lattice indices of the nodes of the stroke, in order
    std::vector<int> DrawLineIndex;  // edges drawn, in order
    // For each edge drawn, in order, the one-way edges its reversing node turned round.
    std::vector<std::vector<int>> TurnedByStep;

    // A touch on the node with this lattice index, going down (`began`) or moving.
    LineTouchResult OnTriggerNode(int logicIndex, bool began);
    bool IfThisNodeCanClick(int logicIndex) const;
    // The first undrawn edge that may be drawn from `from` to `to`, or -1.
    int FindDrawableEdge(int from, int to) const;
    bool IsPassLineLevel() const;

    // Takes back the last edge, and the turns its reversing node made.
    LineUndoResult GoBack();
    // Every edge undrawn, and every one-way edge back in its laid-out direction.
    void Clear();

  private:
    LineTouchResult IfNodeCanAdd(int logicIndex);
    std::vector<int> CheckIfNeedReserve(int logicIndex);
    const LineNodeRule* FindNode(int logicIndex) const;
};

}  // namespace CtrlManager
