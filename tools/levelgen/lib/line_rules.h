#pragma once
// The line mode's rules as the game plays them, on copies of a level's edges:
// - a stroke starts on any node with an undrawn edge, and may move its start freely until the
//   first edge is drawn;
// - moving to another node draws the first undrawn edge in list order that fits: a two-way
//   edge joining the two nodes either way, or a one-way edge from its current start to its
//   current end;
// - arriving at a reversing node swaps the ends of every undrawn one-way edge at it (the edge
//   just drawn is already drawn and keeps its direction);
// - the level is complete when every edge is drawn.
// Kept apart so it can be compared with the game's own rules.

#include <string>
#include <vector>

#include "tools/levelgen/lib/level_records.h"

namespace levelgen {

class LineStroke {
  public:
    explicit LineStroke(const LineLevel& level);

    // The node has at least one undrawn edge, in any direction.
    bool CanClick(int node) const;
    // A touch going down on node: starts (or moves) the stroke while no edge is drawn, else
    // tries to extend it. Returns true when an edge was drawn.
    bool TouchDown(int node);
    // The finger moving onto node: extends the stroke. Returns true when an edge was drawn.
    bool MoveTo(int node);
    bool IsComplete() const;

    bool HasStarted() const { return !_points.empty(); }
    int Current() const { return _points.empty() ? -1 : _points.back(); }
    const std::vector<int>& Points() const { return _points; }
    const std::vector<int>& DrawnOrder() const { return _drawnOrder; }
    const std::vector<LineEdge>& Edges() const { return _edges; }
    bool IsDrawn(int edge) const { return _drawn[static_cast<size_t>(edge)] != 0; }

  private:
    bool Extend(int node);
    bool IsReversing(int node) const;

    std::vector<LineEdge> _edges;
    std::vector<char> _drawn;
    std::vector<int> _reversing;  // logic indices of reversing nodes, sorted
    std::vector<int> _points;
    std::vector<int> _drawnOrder;
};

// Plays the stored edge order (the stroke from edge 0's "a" along each "b") through the rules.
// Empty when every step draws exactly the listed edge and the level ends complete.
std::string ReplayStoredLineOrder(const LineLevel& level);

// The numbers the hints write on the nodes of a fresh board when every hint is taken, by
// node in list order, as the game computes them (a number is skipped on a node that already
// carries a number one apart from it).
std::vector<std::vector<int>> LineHintNumbers(const LineLevel& level);

// Empty when the hint numbers spell out the stored stroke: the t-th node passed carries t.
std::string CheckLineHints(const LineLevel& level);

}  // namespace levelgen
