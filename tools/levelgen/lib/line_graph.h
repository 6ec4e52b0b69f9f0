#pragma once
// A line level as the stroke searches see it: nodes and edges by position, each edge a bit of a
// 64-bit mask, and the stroke as a compact state (its end, the drawn edges and, for each
// reversing node, whether it has been arrived at an odd number of times, which fixes the
// current direction of every undrawn one-way edge). The moves follow the game's rules.

#include <cstdint>
#include <vector>

#include "tools/levelgen/lib/level_records.h"

namespace levelgen {

struct LineState {
    std::uint64_t drawn = 0;
    std::uint64_t parity = 0;  // bit per reversing node: arrived an odd number of times
    int cur = -1;
    bool operator==(const LineState& o) const {
        return drawn == o.drawn && parity == o.parity && cur == o.cur;
    }
};

struct LineStateHash {
    size_t operator()(const LineState& s) const {
        std::uint64_t h = s.drawn * 0x9E3779B97F4A7C15ull;
        h ^= (s.parity + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
        h ^= static_cast<std::uint64_t>(s.cur) * 0x165667B19E3779F9ull;
        return static_cast<size_t>(h ^ (h >> 29));
    }
};

struct LineMove {
    int target;
    int edge;
};

class LineGraph {
  public:
    static constexpr int kMaxMoves = 64;

    explicit LineGraph(const LineLevel& level);

    bool Valid() const { return _valid && !_edges.empty(); }
    int NodeCount() const { return static_cast<int>(_logic.size()); }
    int Logic(int i) const { return _logic[static_cast<size_t>(i)]; }
    std::uint64_t All() const { return _all; }
    bool HasEdges(int node) const { return _incidentMask[static_cast<size_t>(node)] != 0; }
    // Nodes with an odd count of edge ends; a stroke drawing every edge starts on one of them
    // when there are any.
    std::uint64_t OddNodes() const { return _odd; }

    // Moves from the stroke's end: for each node it can move to, the first fitting undrawn
    // edge in list order (incident lists are in list order). out holds kMaxMoves.
    int Moves(const LineState& s, LineMove* out) const;
    LineState Apply(const LineState& s, const LineMove& m) const;

    // Every undrawn edge can still be reached from the stroke's end.
    bool UndrawnConnected(const LineState& s) const;
    // The same after a move from `from`, when every undrawn edge could be reached before it:
    // the drawn edge was the only link that could break, so the stroke's end must still reach
    // `from`, unless no undrawn edge is left there.
    bool StillConnectedAfterMove(const LineState& s, int from) const;
    // The one-way edges no reversing node can turn fit the rest of the stroke: at each node,
    // no more of them leave than the stroke will leave it, and no more arrive than it will
    // arrive. The rest of the stroke starts at its end and ends on the other node left with an
    // odd count of undrawn edge ends (or where it starts, when there is none). Only the given
    // nodes are looked at: a move changes the room at the two ends of its edge alone.
    bool FixedEdgesFit(const LineState& s, std::uint64_t nodes) const;

    // The figure itself, for the counts that split it.
    int EdgeCount() const { return static_cast<int>(_edges.size()); }
    int EdgeEnd(int edge, int end) const {
        const Edge& e = _edges[static_cast<size_t>(edge)];
        return end == 0 ? e.a : e.b;
    }
    std::uint64_t Incident(int node) const { return _incidentMask[static_cast<size_t>(node)]; }
    bool Reversing(int node) const { return _reversing[static_cast<size_t>(node)] != 0; }
    std::uint64_t OneWayEdges() const { return _oneWay; }

  private:
    int IndexOf(int logic) const;

    struct Edge {
        int a, b, dir;
    };
    std::vector<int> _logic;
    std::vector<char> _reversing;
    std::vector<Edge> _edges;
    std::vector<std::vector<int>> _incident;
    std::vector<std::uint64_t> _incidentMask;
    // By node: the one-way edges between two nodes that do not reverse, leaving and arriving.
    std::vector<std::uint64_t> _fixedOut, _fixedIn;
    std::uint64_t _fixedNodes = 0;  // nodes with such edges
    std::uint64_t _all = 0;
    std::uint64_t _odd = 0;
    std::uint64_t _oneWay = 0;
    bool _valid = true;
};

}  // namespace levelgen
