/*
 * Turns a level into bit masks and answers what a stroke search asks at each state: which moves
 * exist, what state follows, and whether the undrawn edges can still be finished. The constructor
 * fixes the figure once; after that every query is const and all that changes lives in the
 * caller's LineState. Apply expects a move that Moves produced for the same state, and the
 * connectivity and fit tests then let a search drop the new state early.
 */
#include "tools/levelgen/lib/line_graph.h"

namespace levelgen {

LineGraph::LineGraph(const LineLevel& level) {
    for (const auto& node : level.nodes) {
        _logic.push_back(node.logicIndex);
        _reversing.push_back(node.special == kReversingNode ? 1 : 0);
    }
    // Every node and edge is one bit of a 64-bit mask. Returning here leaves the incident lists
    // unsized, so Valid() must be checked before any query that takes a state or a node.
    if (level.edges.size() > 64 || _logic.size() > 64) {
        _valid = false;
        return;
    }
    _incident.resize(_logic.size());
    _incidentMask.resize(_logic.size(), 0);
    for (const auto& edge : level.edges) {
        const int a = IndexOf(edge.a), b = IndexOf(edge.b);
        if (a < 0 || b < 0) {
            _valid = false;
            return;
        }
        const int k = static_cast<int>(_edges.size());
        if (edge.dir != 0) _oneWay |= 1ull << k;
        _edges.push_back({a, b, edge.dir});
        for (int end : {a, b}) {
            _incident[static_cast<size_t>(end)].push_back(k);
            _incidentMask[static_cast<size_t>(end)] |= 1ull << k;
        }
    }
    _fixedOut.resize(_logic.size(), 0);
    _fixedIn.resize(_logic.size(), 0);
    for (size_t k = 0; k < _edges.size(); ++k) {
        const Edge& e = _edges[k];
        // An edge touching a reversing node may turn later, so only edges with two plain ends
        // enter the fixed masks.
        if (e.dir == 0 || _reversing[static_cast<size_t>(e.a)] ||
            _reversing[static_cast<size_t>(e.b)])
            continue;
        _fixedOut[static_cast<size_t>(e.a)] |= 1ull << k;
        _fixedIn[static_cast<size_t>(e.b)] |= 1ull << k;
        _fixedNodes |= 1ull << e.a | 1ull << e.b;
    }
    // Shifting a 64-bit value by 64 is undefined, so a full set of 64 edges gets its mask
    // directly.
    _all = _edges.size() == 64 ? ~0ull : (1ull << _edges.size()) - 1;
    for (size_t i = 0; i < _logic.size(); ++i)
        if (_incident[i].size() % 2 == 1) _odd |= 1ull << i;
}

int LineGraph::IndexOf(int logic) const {
    for (size_t i = 0; i < _logic.size(); ++i)
        if (_logic[i] == logic) return static_cast<int>(i);
    return -1;
}

int LineGraph::Moves(const LineState& s, LineMove* out) const {
    int count = 0;
    for (int k : _incident[static_cast<size_t>(s.cur)]) {
        if (s.drawn >> k & 1) continue;
        const Edge& e = _edges[static_cast<size_t>(k)];
        int target;
        if (e.dir == 0) {
            target = e.a == s.cur ? e.b : e.a;
        } else {
            // Each arrival at a reversing end swaps the edge, and two swaps cancel. With parity 1
            // at a and 0 at b it runs from b to a; with 1 at both it runs from a to b again.
            const bool turned = ((s.parity >> e.a) ^ (s.parity >> e.b)) & 1;
            const int from = turned ? e.b : e.a;
            if (from != s.cur) continue;
            target = turned ? e.a : e.b;
        }
        // Twice-drawn edges lead to the same target. Only the first undrawn one that fits is
        // offered, so a stroke counts once per node sequence.
        bool seen = false;
        for (int m = 0; m < count && !seen; ++m) seen = out[m].target == target;
        if (!seen) out[count++] = {target, k};
    }
    return count;
}

LineState LineGraph::Apply(const LineState& s, const LineMove& m) const {
    LineState t = s;
    t.drawn |= 1ull << m.edge;
    if (_reversing[static_cast<size_t>(m.target)]) t.parity ^= 1ull << m.target;
    t.cur = m.target;
    return t;
}

// Floods outward over undrawn edges, ignoring their direction, so true does not promise that a
// stroke exists. Edges are compared, not nodes, because a node with nothing left to draw need not
// be reached.
bool LineGraph::UndrawnConnected(const LineState& s) const {
    const std::uint64_t undrawn = _all & ~s.drawn;
    std::uint64_t reachedNodes = 1ull << s.cur, frontier = reachedNodes, edges = 0;
    while (frontier) {
        const int u = __builtin_ctzll(frontier);
        frontier &= frontier - 1;
        std::uint64_t fresh = _incidentMask[static_cast<size_t>(u)] & undrawn & ~edges;
        edges |= fresh;
        while (fresh) {
            const Edge& e = _edges[static_cast<size_t>(__builtin_ctzll(fresh))];
            fresh &= fresh - 1;
            const int v = e.a == u ? e.b : e.a;
            if (!(reachedNodes >> v & 1)) {
                reachedNodes |= 1ull << v;
                frontier |= 1ull << v;
            }
        }
    }
    return edges == undrawn;
}

bool LineGraph::StillConnectedAfterMove(const LineState& s, int from) const {
    const std::uint64_t undrawn = _all & ~s.drawn;
    // With nothing undrawn left at from, the last move cannot have cut anything off.
    if ((_incidentMask[static_cast<size_t>(from)] & undrawn) == 0) return true;
    std::uint64_t reachedNodes = 1ull << s.cur, frontier = reachedNodes, edges = 0;
    while (frontier) {
        const int u = __builtin_ctzll(frontier);
        frontier &= frontier - 1;
        std::uint64_t fresh = _incidentMask[static_cast<size_t>(u)] & undrawn & ~edges;
        edges |= fresh;
        while (fresh) {
            const Edge& e = _edges[static_cast<size_t>(__builtin_ctzll(fresh))];
            fresh &= fresh - 1;
            const int v = e.a == u ? e.b : e.a;
            if (v == from) return true;
            if (!(reachedNodes >> v & 1)) {
                reachedNodes |= 1ull << v;
                frontier |= 1ull << v;
            }
        }
    }
    return false;
}

namespace {

// A node's few edges: cheaper than a popcount the target may lack.
int CountBits(std::uint64_t bits) {
    int n = 0;
    for (; bits; bits &= bits - 1) ++n;
    return n;
}

}  // namespace

bool LineGraph::FixedEdgesFit(const LineState& s, std::uint64_t nodes) const {
    const std::uint64_t undrawn = _all & ~s.drawn;
    for (nodes &= _fixedNodes; nodes; nodes &= nodes - 1) {
        const int v = __builtin_ctzll(nodes);
        const size_t i = static_cast<size_t>(v);
        const std::uint64_t out = _fixedOut[i] & undrawn, in = _fixedIn[i] & undrawn;
        if ((out | in) == 0) continue;
        // Example: a node away from the stroke's end with 3 undrawn ends must be where the stroke
        // finishes, giving 1 departure and 2 arrivals, so two fixed edges leaving it fail. At the
        // stroke's end, 3 undrawn ends give 2 departures and 1 arrival.
        const int ends = CountBits(_incidentMask[i] & undrawn);
        // Leaving the stroke's end first adds a departure; ending here adds an arrival.
        const int starts = v == s.cur ? 1 : 0;
        const int finishes = v == s.cur ? 1 - ends % 2 : ends % 2;
        const int departures = (ends + starts - finishes) / 2;
        const int arrivals = (ends - starts + finishes) / 2;
        if (CountBits(out) > departures || CountBits(in) > arrivals) return false;
    }
    return true;
}

}  // namespace levelgen
