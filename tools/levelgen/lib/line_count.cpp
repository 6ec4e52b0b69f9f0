#include "tools/levelgen/lib/line_count.h"

#include <limits>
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
        return TallyOf(s);
    }

    // The tally of a state the stroke has reached.
    Tally TallyOf(const LineState& s) {
        if (s.drawn == _g.All()) return {1, 1.0};
        if (!_g.FixedEdgesFit(s) || !_g.UndrawnConnected(s)) return {};
        return Count(s);
    }

    bool OutOfBudget() const { return _outOfBudget; }
    std::int64_t States() const { return static_cast<std::int64_t>(_memo.Size()); }

  private:
    Tally Count(const LineState& s) {
        if (const Tally* known = _memo.Find(s.drawn, s.cur)) return *known;
        if (States() >= _budget) {
            _outOfBudget = true;
            return {};
        }
        LineMove moves[LineGraph::kMaxMoves];
        const int n = _g.Moves(s, moves);
        Tally t;
        for (int i = 0; i < n && !_outOfBudget; ++i) {
            const Tally sub = TallyOf(_g.Apply(s, moves[i]));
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
        while (i < n && counter.TallyOf(g.Apply(s, moves[i])).count == 0) ++i;
        if (i == n) return {};
        s = g.Apply(s, moves[i]);
        path.push_back(moves[i].target);
    }
    return path;
}

}  // namespace

LineAnalysis CountLineStrokes(const LineLevel& level, std::int64_t stateBudget) {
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

}  // namespace levelgen
