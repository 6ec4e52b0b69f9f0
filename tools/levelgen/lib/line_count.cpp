#include "tools/levelgen/lib/line_count.h"

#include <algorithm>
#include <limits>
#include <unordered_set>
#include <vector>

#include "tools/levelgen/lib/line_graph.h"

namespace levelgen {
namespace {

struct Tally {
    std::uint64_t count = 0;
    double success = 0.0;
};

std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t cap = std::numeric_limits<std::uint64_t>::max();
    return a > cap - b ? cap : a + b;
}

// The tallies of the stroke states counted so far, by drawn edges and stroke end (which fix the
// reversing parities: a node's arrivals are half its drawn edge ends, rounded up at the
// stroke's end and down at its start, and the start is the other odd node of the drawn edges).
// Open addressing with linear probing; it doubles at three quarters load.
class TallyTable {
  public:
    TallyTable() : _slots(1u << 12) {}

    const Tally* Find(std::uint64_t drawn, int cur) const {
        for (size_t i = SlotOf(drawn, cur);; i = (i + 1) & (_slots.size() - 1)) {
            const Slot& slot = _slots[i];
            if (slot.cur < 0) return nullptr;
            if (slot.drawn == drawn && slot.cur == cur) return &slot.tally;
        }
    }

    void Insert(std::uint64_t drawn, int cur, const Tally& tally) {
        if (4 * (_size + 1) > 3 * _slots.size()) Grow();
        Place({drawn, tally, cur});
        ++_size;
    }

    size_t Size() const { return _size; }

  private:
    struct Slot {
        std::uint64_t drawn = 0;
        Tally tally;
        int cur = -1;  // -1: empty
    };

    size_t SlotOf(std::uint64_t drawn, int cur) const {
        std::uint64_t h = (drawn ^ (static_cast<std::uint64_t>(cur) << 58)) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 31;
        h *= 0xBF58476D1CE4E5B9ull;
        h ^= h >> 29;
        return static_cast<size_t>(h) & (_slots.size() - 1);
    }

    void Place(const Slot& s) {
        size_t i = SlotOf(s.drawn, s.cur);
        while (_slots[i].cur >= 0) i = (i + 1) & (_slots.size() - 1);
        _slots[i] = s;
    }

    void Grow() {
        std::vector<Slot> old(_slots.size() * 2);
        old.swap(_slots);
        for (const Slot& s : old)
            if (s.cur >= 0) Place(s);
    }

    std::vector<Slot> _slots;
    size_t _size = 0;
};

class Counter {
  public:
    Counter(const LineGraph& g, std::int64_t budget) : _g(g), _budget(budget) {}

    // A stroke that has just started on start, or {} when no stroke from there can complete
    // the level: the stroke must leave an odd node when there is one, and reach every edge.
    Tally CountFrom(int start) {
        if (!_g.HasEdges(start)) return {};
        if (_g.OddNodes() != 0 && !(_g.OddNodes() >> start & 1)) return {};
        LineState s;
        s.cur = start;
        if (!_g.FixedEdgesFit(s, ~0ull) || !_g.UndrawnConnected(s)) return {};
        return Count(s);
    }

    // The tally of the state a move from a counted state leads to.
    Tally TallyAfter(const LineState& from, const LineMove& move) {
        const LineState s = _g.Apply(from, move);
        if (s.drawn == _g.All()) return {1, 1.0};
        if (const Tally* known = _memo.Find(s.drawn, s.cur)) return *known;
        if (!_g.FixedEdgesFit(s, 1ull << from.cur | 1ull << s.cur) ||
            !_g.StillConnectedAfterMove(s, from.cur))
            return {};
        return Count(s);
    }

    bool OutOfBudget() const { return _outOfBudget; }
    std::int64_t States() const { return static_cast<std::int64_t>(_memo.Size()); }

  private:
    // A state that can still complete the level and is not counted yet.
    Tally Count(const LineState& s) {
        if (States() >= _budget) {
            _outOfBudget = true;
            return {};
        }
        LineMove moves[LineGraph::kMaxMoves];
        const int n = _g.Moves(s, moves);
        Tally t;
        for (int i = 0; i < n && !_outOfBudget; ++i) {
            const Tally sub = TallyAfter(s, moves[i]);
            t.count = SaturatingAdd(t.count, sub.count);
            t.success += sub.success;
        }
        // A dead end counts among the random player's moves: it shares the denominator.
        if (n > 0) t.success /= n;
        if (!_outOfBudget) _memo.Insert(s.drawn, s.cur, t);
        return t;
    }

    const LineGraph& _g;
    std::int64_t _budget;
    bool _outOfBudget = false;
    TallyTable _memo;
};

// The first completing stroke from start, taking at each step the first move that can still
// complete the level; every state on the way is already counted.
std::vector<int> FirstSolution(const LineGraph& g, Counter& counter, int start) {
    std::vector<int> path{start};
    LineState s;
    s.cur = start;
    LineMove moves[LineGraph::kMaxMoves];
    while (s.drawn != g.All()) {
        const int n = g.Moves(s, moves);
        int i = 0;
        while (i < n && counter.TallyAfter(s, moves[i]).count == 0) ++i;
        if (i == n) return {};
        s = g.Apply(s, moves[i]);
        path.push_back(moves[i].target);
    }
    return path;
}

constexpr std::uint64_t kSaturated = std::numeric_limits<std::uint64_t>::max();

std::uint64_t SaturatingMultiply(std::uint64_t a, std::uint64_t b) {
    std::uint64_t out;
    return __builtin_mul_overflow(a, b, &out) ? kSaturated : out;
}

int Bits(std::uint64_t x) {
    return __builtin_popcountll(x);
}

// The count of completing strokes alone, split where the undrawn figure allows (see
// CountLineStrokes). The memo holds counts by drawn edges and stroke end; a part counted on
// its own is the state with every edge outside it drawn and the stroke at the node it hangs
// from, which is the state the stroke would be in had it drawn everything else first: the
// parity of every reversing node that can still turn an edge is the same in both.
class SplitCounter {
  public:
    SplitCounter(const LineGraph& g, std::int64_t budget) : _g(g), _budget(budget) {
        for (std::uint64_t e = g.OneWayEdges(); e; e &= e - 1) {
            const int k = __builtin_ctzll(e);
            if (!g.Reversing(g.EdgeEnd(k, 0)) && !g.Reversing(g.EdgeEnd(k, 1))) _fixed |= 1ull << k;
        }
    }

    std::uint64_t CountFrom(int start) {
        if (!_g.HasEdges(start)) return 0;
        if (_g.OddNodes() != 0 && !(_g.OddNodes() >> start & 1)) return 0;
        LineState s;
        s.cur = start;
        if (!_g.FixedEdgesFit(s, ~0ull) || !_g.UndrawnConnected(s) || !Reaches(s)) return 0;
        return Count(s);
    }

    std::uint64_t CountAfter(const LineState& from, const LineMove& move) {
        const LineState s = _g.Apply(from, move);
        if (s.drawn == _g.All()) return 1;
        if (const Tally* known = _memo.Find(s.drawn, s.cur)) return known->count;
        if (!_g.FixedEdgesFit(s, 1ull << from.cur | 1ull << s.cur) ||
            !_g.StillConnectedAfterMove(s, from.cur) || !Reaches(s))
            return 0;
        return Count(s);
    }

    bool OutOfBudget() const { return _outOfBudget; }
    std::int64_t States() const { return static_cast<std::int64_t>(_memo.Size()); }

  private:
    // A state made by a split, whose undrawn edges are connected.
    std::uint64_t CountPart(const LineState& s) {
        if (s.drawn == _g.All()) return 1;
        if (const Tally* known = _memo.Find(s.drawn, s.cur)) return known->count;
        if (!_g.FixedEdgesFit(s, ~0ull) || !Reaches(s)) return 0;
        return Count(s);
    }

    // The one-way edges that no reversing node can turn still let the stroke reach every
    // undrawn edge from its end, and get from every undrawn edge to the node it must finish
    // on (the other node with an odd count of undrawn edge ends, or its end when there is
    // none). Edges that can turn count both ways.
    bool Reaches(const LineState& s) const {
        const std::uint64_t undrawn = _g.All() & ~s.drawn;
        std::uint64_t odd = 0;
        for (std::uint64_t e = undrawn; e; e &= e - 1) {
            const int k = __builtin_ctzll(e);
            odd ^= 1ull << _g.EdgeEnd(k, 0) ^ 1ull << _g.EdgeEnd(k, 1);
        }
        if (odd != 0 && (Bits(odd) != 2 || !(odd >> s.cur & 1))) return false;
        // With no fixed one-way edge left this is the connection the moves already check.
        if ((_fixed & undrawn) == 0) return true;
        const int finish = odd ? __builtin_ctzll(odd & ~(1ull << s.cur)) : s.cur;
        return Covers(undrawn, s.cur, 0) && Covers(undrawn, finish, 1);
    }

    // Every undrawn edge is met going from node along the edges' ways (forward, end 0 to end
    // 1 for a fixed one-way edge) or against them (backward).
    bool Covers(std::uint64_t undrawn, int node, int backward) const {
        std::uint64_t reached = 1ull << node, frontier = reached, met = 0;
        while (frontier) {
            const int u = __builtin_ctzll(frontier);
            frontier &= frontier - 1;
            for (std::uint64_t e = _g.Incident(u) & undrawn & ~met; e; e &= e - 1) {
                const int k = __builtin_ctzll(e);
                const bool fixed = _fixed >> k & 1;
                const int from = _g.EdgeEnd(k, backward), to = _g.EdgeEnd(k, 1 - backward);
                if (fixed && u != from) continue;
                met |= 1ull << k;
                const int v = u == to ? from : to;
                if (!(reached >> v & 1)) {
                    reached |= 1ull << v;
                    frontier |= 1ull << v;
                }
            }
        }
        return met == undrawn;
    }

    std::uint64_t Count(const LineState& s) {
        if (States() >= _budget) {
            _outOfBudget = true;
            return 0;
        }
        std::uint64_t count = 0;
        if (!Split(s, count)) {
            LineMove moves[LineGraph::kMaxMoves];
            const int n = _g.Moves(s, moves);
            for (int i = 0; i < n && !_outOfBudget; ++i)
                count = SaturatingAdd(count, CountAfter(s, moves[i]));
        }
        if (_outOfBudget) return 0;
        _memo.Insert(s.drawn, s.cur, {count, 0.0});
        return count;
    }

    // Counts the state by its hanging parts; false when it has none. A part hangs from node
    // v when it is a piece of the undrawn figure without v, joined to v by exactly two edges,
    // and holds neither the stroke's end nor the node the stroke must finish on: the stroke
    // then draws it as one closed loop from v, during one of its stays at v. v must not be a
    // reversing node with an undrawn one-way edge, whose turns would tie the loop to the rest.
    bool Split(const LineState& s, std::uint64_t& count) {
        const std::uint64_t undrawn = _g.All() & ~s.drawn;
        const int nodes = _g.NodeCount();
        std::uint64_t neighbours[64] = {}, odd = 0;
        int degree[64] = {};
        for (std::uint64_t e = undrawn; e; e &= e - 1) {
            const int k = __builtin_ctzll(e), a = _g.EdgeEnd(k, 0), b = _g.EdgeEnd(k, 1);
            neighbours[a] |= 1ull << b;
            neighbours[b] |= 1ull << a;
            ++degree[a];
            ++degree[b];
        }
        for (int v = 0; v < nodes; ++v) {
            if (degree[v] % 2) odd |= 1ull << v;
        }
        int finish = s.cur;
        if (odd != 0) {
            if (Bits(odd) != 2 || !(odd >> s.cur & 1)) {
                count = 0;  // no stroke draws every undrawn edge from here
                return true;
            }
            finish = __builtin_ctzll(odd & ~(1ull << s.cur));
        }
        const std::uint64_t ends = 1ull << s.cur | 1ull << finish;
        // Only a node whose removal cuts the undrawn figure can split it.
        const std::uint64_t cuts = CutNodes(neighbours, s.cur);
        if (cuts == 0) return false;
        if (finish != s.cur && SplitBetweenEnds(s, neighbours, cuts, finish, count)) return true;
        struct Part {
            int from;
            int loops;  // its joins to v, two to a loop
            std::uint64_t edges;
        };
        Part parts[32];
        int partCount = 0, hanging[64] = {};
        std::uint64_t partEdges = 0;
        for (std::uint64_t c = cuts; c && partCount < 32; c &= c - 1) {
            const int v = __builtin_ctzll(c);
            if (degree[v] < 3) continue;
            if (_g.Reversing(v) && (_g.Incident(v) & undrawn & _g.OneWayEdges())) continue;
            const std::uint64_t atV = _g.Incident(v) & undrawn;
            std::uint64_t seen = 1ull << v;
            for (std::uint64_t w = neighbours[v]; w && partCount < 32; w &= w - 1) {
                const int first = __builtin_ctzll(w);
                if (seen >> first & 1) continue;
                std::uint64_t piece = 1ull << first, frontier = piece;
                while (frontier) {
                    const int u = __builtin_ctzll(frontier);
                    frontier &= frontier - 1;
                    const std::uint64_t fresh = neighbours[u] & ~piece & ~(1ull << v);
                    piece |= fresh;
                    frontier |= fresh;
                }
                seen |= piece;
                if (piece & ends & ~(1ull << v)) continue;
                std::uint64_t join = 0, edges = 0;
                for (std::uint64_t e = atV; e; e &= e - 1) {
                    const int k = __builtin_ctzll(e);
                    const int other = _g.EdgeEnd(k, 0) == v ? _g.EdgeEnd(k, 1) : _g.EdgeEnd(k, 0);
                    if (piece >> other & 1) join |= 1ull << k;
                }
                if (Bits(join) % 2 != 0 || Bits(join) == degree[v]) continue;
                for (std::uint64_t p = piece; p; p &= p - 1)
                    edges |= _g.Incident(__builtin_ctzll(p)) & undrawn;
                // A part already found from its other side is the same part.
                if (edges & partEdges) continue;
                parts[partCount++] = {v, Bits(join) / 2, edges};
                partEdges |= edges;
                hanging[v] += Bits(join) / 2;
            }
        }
        if (partCount == 0) return false;
        LineState rest = s;
        rest.drawn |= partEdges;
        count = CountPart(rest);
        for (int i = 0; i < partCount && count != 0 && !_outOfBudget; ++i) {
            LineState part = s;
            part.drawn = _g.All() & ~parts[i].edges;
            part.cur = parts[i].from;
            count = SaturatingMultiply(count, CountPart(part));
        }
        // A part's closed stroke from v returns to v between its loops; the stroke draws the
        // loops in that order, each during one of its stays at v, several to a stay. The
        // loops of all parts at v, L in all, keep each part's order: with S stays that is
        // (S + L - 1)! / ((S - 1)! x loops of each part !) ways.
        for (int v = 0; v < nodes && count != 0; ++v) {
            if (hanging[v] == 0) continue;
            const int others = degree[v] - 2 * hanging[v];
            const int stays = (others + (v == s.cur ? 1 : 0) + (v == finish ? 1 : 0)) / 2;
            // (S + L - 1)! / ((S - 1)! L!) ways to share the loops among the stays, times
            // L! / (loops of each part !) orders of the loops.
            std::uint64_t ways = Binomial(stays + hanging[v] - 1, hanging[v]);
            int placed = 0;
            for (int i = 0; i < partCount; ++i) {
                if (parts[i].from != v) continue;
                placed += parts[i].loops;
                ways = SaturatingMultiply(ways, Binomial(placed, parts[i].loops));
            }
            count = SaturatingMultiply(count, ways);
        }
        return true;
    }

    // A node v that every way from the stroke's end to its finish passes, splits the undrawn
    // figure into the pieces without v: the stroke first draws its way in the piece it is in
    // until it reaches v, then loops from v into the pieces (its own piece, the finish's
    // piece and pieces with neither), and at last draws its way to the finish. Each piece's
    // own stroke is counted on its own, and the loops of all pieces go in any order that
    // keeps each piece's own: L! / (loops of each piece !) ways for L loops.
    bool SplitBetweenEnds(const LineState& s, const std::uint64_t* neighbours, std::uint64_t cuts,
                          int finish, std::uint64_t& count) {
        const std::uint64_t undrawn = _g.All() & ~s.drawn;
        for (; cuts; cuts &= cuts - 1) {
            const int v = __builtin_ctzll(cuts);
            if (v == s.cur || v == finish) continue;
            if (_g.Reversing(v) && (_g.Incident(v) & undrawn & _g.OneWayEdges())) continue;
            // The end's piece first: v splits nothing when it holds the finish too.
            const std::uint64_t own = PieceWithout(neighbours, s.cur, v);
            if (own >> finish & 1) continue;
            std::uint64_t pieceEdges[64];
            int loops[64], pieces = 0, first = -1;
            std::uint64_t seen = 1ull << v;
            for (std::uint64_t w = neighbours[v]; w; w &= w - 1) {
                const int start = __builtin_ctzll(w);
                if (seen >> start & 1) continue;
                const std::uint64_t piece = PieceWithout(neighbours, start, v);
                seen |= piece;
                std::uint64_t edges = 0;
                for (std::uint64_t p = piece; p; p &= p - 1)
                    edges |= _g.Incident(__builtin_ctzll(p)) & undrawn;
                const int joins = Bits(edges & _g.Incident(v));
                if (piece >> s.cur & 1) first = pieces;
                // The end's and the finish's pieces have a way in or out besides their loops.
                loops[pieces] =
                    (piece & (1ull << s.cur | 1ull << finish)) ? (joins - 1) / 2 : joins / 2;
                pieceEdges[pieces++] = edges;
            }
            count = 1;
            for (int i = 0; i < pieces && count != 0 && !_outOfBudget; ++i) {
                LineState part = s;
                part.drawn = _g.All() & ~pieceEdges[i];
                part.cur = i == first ? s.cur : v;
                count = SaturatingMultiply(count, CountPart(part));
            }
            // L! / (l1! l2! ...) as a product of binomial coefficients.
            int placed = 0;
            for (int i = 0; i < pieces && count != 0; ++i) {
                placed += loops[i];
                count = SaturatingMultiply(count, Binomial(placed, loops[i]));
            }
            return true;
        }
        return false;
    }

    // The nodes whose removal disconnects the undrawn figure (reached from root), by the
    // depth-first search's lowest reachable discovery time.
    static std::uint64_t CutNodes(const std::uint64_t* neighbours, int root) {
        struct Frame {
            int node, parent;
            std::uint64_t left;  // neighbours not looked at yet
        };
        int discovery[64] = {}, low[64] = {}, time = 0, rootChildren = 0;
        Frame stack[64];
        int depth = 0;
        std::uint64_t cuts = 0;
        discovery[root] = low[root] = ++time;
        stack[depth++] = {root, -1, neighbours[root]};
        while (depth > 0) {
            Frame& f = stack[depth - 1];
            if (f.left) {
                const int w = __builtin_ctzll(f.left);
                f.left &= f.left - 1;
                if (w == f.parent) continue;
                if (discovery[w]) {
                    low[f.node] = std::min(low[f.node], discovery[w]);
                } else {
                    discovery[w] = low[w] = ++time;
                    if (f.node == root) ++rootChildren;
                    stack[depth++] = {w, f.node, neighbours[w]};
                }
                continue;
            }
            const int u = f.node, parent = f.parent;
            --depth;
            if (parent < 0) break;
            low[parent] = std::min(low[parent], low[u]);
            if (parent != root && low[u] >= discovery[parent]) cuts |= 1ull << parent;
        }
        if (rootChildren > 1) cuts |= 1ull << root;
        return cuts;
    }

    // n choose k, for the few loops at one node.
    // Each step's quotient is itself a binomial coefficient, so it divides evenly; the
    // product before the division is kept in 128 bits (n is at most 64).
    static std::uint64_t Binomial(int n, int k) {
        __extension__ typedef unsigned __int128 Wide;
        Wide r = 1;
        for (int j = 1; j <= k; ++j) {
            r = r * static_cast<Wide>(n - k + j) / static_cast<Wide>(j);
            if (r > kSaturated) return kSaturated;
        }
        return static_cast<std::uint64_t>(r);
    }

    // The nodes reached from start without passing v.
    static std::uint64_t PieceWithout(const std::uint64_t* neighbours, int start, int v) {
        std::uint64_t piece = 1ull << start, frontier = piece;
        while (frontier) {
            const int u = __builtin_ctzll(frontier);
            frontier &= frontier - 1;
            const std::uint64_t fresh = neighbours[u] & ~piece & ~(1ull << v);
            piece |= fresh;
            frontier |= fresh;
        }
        return piece;
    }

    const LineGraph& _g;
    std::int64_t _budget;
    bool _outOfBudget = false;
    std::uint64_t _fixed = 0;  // one-way edges between two nodes that do not reverse
    TallyTable _memo;
};

// The first completing stroke from start, taking at each step the first move that can still
// complete the level.
std::vector<int> FirstSplitSolution(const LineGraph& g, SplitCounter& counter, int start) {
    std::vector<int> path{start};
    LineState s;
    s.cur = start;
    LineMove moves[LineGraph::kMaxMoves];
    while (s.drawn != g.All()) {
        const int n = g.Moves(s, moves);
        int i = 0;
        while (i < n && counter.CountAfter(s, moves[i]) == 0) ++i;
        if (i == n) return {};
        s = g.Apply(s, moves[i]);
        path.push_back(moves[i].target);
    }
    return path;
}

// Some stroke gets stuck before the end: a search for a state with no move that is not the
// end, over at most budget states. True only when one is found.
bool SomeStrokeGetsStuck(const LineGraph& g, std::int64_t budget) {
    std::unordered_set<LineState, LineStateHash> seen;
    std::vector<LineState> stack;
    for (int start = 0; start < g.NodeCount(); ++start) {
        if (!g.HasEdges(start)) continue;
        LineState s;
        s.cur = start;
        stack.push_back(s);
    }
    LineMove moves[LineGraph::kMaxMoves];
    while (!stack.empty()) {
        const LineState s = stack.back();
        stack.pop_back();
        if (s.drawn == g.All() || !seen.insert(s).second) continue;
        if (static_cast<std::int64_t>(seen.size()) > budget) return false;
        const int n = g.Moves(s, moves);
        if (n == 0) return true;
        for (int i = 0; i < n; ++i) stack.push_back(g.Apply(s, moves[i]));
    }
    return false;
}

}  // namespace

LineAnalysis CountLineStrokesByState(const LineLevel& level, std::int64_t stateBudget) {
    LineAnalysis out;
    const LineGraph g(level);
    if (!g.Valid()) return out;
    Counter counter(g, stateBudget);
    int starts = 0, firstStart = -1;
    double success = 0.0;
    for (int start = 0; start < g.NodeCount() && !counter.OutOfBudget(); ++start) {
        if (!g.HasEdges(start)) continue;
        ++starts;
        const Tally t = counter.CountFrom(start);
        if (t.count > 0 && firstStart < 0) firstStart = start;
        out.solutions = SaturatingAdd(out.solutions, t.count);
        success += t.success;
    }
    out.states = counter.States();
    if (counter.OutOfBudget()) {
        out.decided = false;
        out.solutions = 0;
        return out;
    }
    out.randomSuccess = starts > 0 ? success / starts : 0.0;
    out.everyStrokeWins = out.randomSuccess == 1.0;
    out.solvable = firstStart >= 0;
    if (out.solvable)
        for (int node : FirstSolution(g, counter, firstStart))
            out.solution.push_back(g.Logic(node));
    return out;
}

LineAnalysis CountLineStrokes(const LineLevel& level, std::int64_t stateBudget,
                              std::int64_t successBudget) {
    // While the stroke states are few, one tally over them gives every figure exactly.
    if (successBudget > 0) {
        LineAnalysis byState = CountLineStrokesByState(level, std::min(successBudget, stateBudget));
        if (byState.decided) return byState;
    }
    LineAnalysis out;
    const LineGraph g(level);
    if (!g.Valid()) return out;
    SplitCounter counter(g, stateBudget);
    int firstStart = -1;
    for (int start = 0; start < g.NodeCount() && !counter.OutOfBudget(); ++start) {
        if (!g.HasEdges(start)) continue;
        const std::uint64_t count = counter.CountFrom(start);
        if (count > 0 && firstStart < 0) firstStart = start;
        out.solutions = SaturatingAdd(out.solutions, count);
    }
    out.states = counter.States();
    if (counter.OutOfBudget()) {
        out.decided = false;
        out.solutions = 0;
        return out;
    }
    out.solvable = firstStart >= 0;
    if (!out.solvable) return out;  // no stroke completes: the share is 0, exactly
    for (int node : FirstSplitSolution(g, counter, firstStart))
        out.solution.push_back(g.Logic(node));
    out.successExact = false;
    out.randomSuccess = SimulateRandomStrokes(level, 4000, 7);
    out.everyStrokeWins = out.randomSuccess == 1.0 && !SomeStrokeGetsStuck(g, stateBudget);
    return out;
}

}  // namespace levelgen
