#include "tools/levelgen/lib/line_solver.h"

#include <algorithm>
#include <limits>
#include <random>
#include <unordered_map>
#include <unordered_set>

namespace levelgen {
namespace {

struct State {
    std::uint64_t drawn = 0;
    std::uint64_t parity = 0;  // bit per reversing node: arrived an odd number of times
    int cur = -1;
    bool operator==(const State& o) const {
        return drawn == o.drawn && parity == o.parity && cur == o.cur;
    }
};

struct StateHash {
    size_t operator()(const State& s) const {
        std::uint64_t h = s.drawn * 0x9E3779B97F4A7C15ull;
        h ^= (s.parity + 0x632BE59BD9B4E019ull) * 0xC2B2AE3D27D4EB4Full;
        h ^= static_cast<std::uint64_t>(s.cur) * 0x165667B19E3779F9ull;
        return static_cast<size_t>(h ^ (h >> 29));
    }
};

struct Move {
    int target;
    int edge;
};

class Graph {
  public:
    explicit Graph(const LineLevel& level) {
        for (const auto& node : level.nodes) {
            _logic.push_back(node.logicIndex);
            _reversing.push_back(node.special == kReversingNode ? 1 : 0);
        }
        _incident.resize(_logic.size());
        for (size_t k = 0; k < level.edges.size(); ++k) {
            const int a = IndexOf(level.edges[k].a), b = IndexOf(level.edges[k].b);
            if (a < 0 || b < 0) {
                _valid = false;
                continue;
            }
            _edges.push_back({a, b, level.edges[k].dir});
            _incident[static_cast<size_t>(a)].push_back(static_cast<int>(k));
            _incident[static_cast<size_t>(b)].push_back(static_cast<int>(k));
        }
        if (_edges.size() > 64 || _logic.size() > 64) _valid = false;
        _all = _edges.size() == 64 ? ~0ull : (1ull << _edges.size()) - 1;
    }

    bool Valid() const { return _valid && !_edges.empty(); }
    int NodeCount() const { return static_cast<int>(_logic.size()); }
    int Logic(int i) const { return _logic[static_cast<size_t>(i)]; }
    std::uint64_t All() const { return _all; }
    bool HasEdges(int node) const { return !_incident[static_cast<size_t>(node)].empty(); }

    // Moves from the stroke's end: for each node it can move to, the first fitting undrawn
    // edge in list order (incident lists are in list order).
    int Moves(const State& s, Move* out) const {
        int count = 0;
        for (int k : _incident[static_cast<size_t>(s.cur)]) {
            if (s.drawn >> k & 1) continue;
            const auto& e = _edges[static_cast<size_t>(k)];
            int target;
            if (e.dir == 0) {
                target = e.a == s.cur ? e.b : e.a;
            } else {
                const bool turned = ((s.parity >> e.a) ^ (s.parity >> e.b)) & 1;
                const int from = turned ? e.b : e.a;
                if (from != s.cur) continue;
                target = turned ? e.a : e.b;
            }
            bool seen = false;
            for (int m = 0; m < count && !seen; ++m) seen = out[m].target == target;
            if (!seen) out[count++] = {target, k};
        }
        return count;
    }

    State Apply(const State& s, const Move& m) const {
        State t = s;
        t.drawn |= 1ull << m.edge;
        if (_reversing[static_cast<size_t>(m.target)]) t.parity ^= 1ull << m.target;
        t.cur = m.target;
        return t;
    }

    // Every undrawn edge can still be reached from the stroke's end.
    bool UndrawnConnected(const State& s) const {
        std::uint64_t reachedNodes = 1ull << s.cur, frontier = reachedNodes, edges = 0;
        const std::uint64_t undrawn = _all & ~s.drawn;
        while (frontier) {
            const int u = __builtin_ctzll(frontier);
            frontier &= frontier - 1;
            for (int k : _incident[static_cast<size_t>(u)]) {
                if (!(undrawn >> k & 1) || (edges >> k & 1)) continue;
                edges |= 1ull << k;
                const auto& e = _edges[static_cast<size_t>(k)];
                const int v = e.a == u ? e.b : e.a;
                if (!(reachedNodes >> v & 1)) {
                    reachedNodes |= 1ull << v;
                    frontier |= 1ull << v;
                }
            }
        }
        return edges == undrawn;
    }

  private:
    int IndexOf(int logic) const {
        for (size_t i = 0; i < _logic.size(); ++i)
            if (_logic[i] == logic) return static_cast<int>(i);
        return -1;
    }

    struct E {
        int a, b, dir;
    };
    std::vector<int> _logic;
    std::vector<char> _reversing;
    std::vector<E> _edges;
    std::vector<std::vector<int>> _incident;
    std::uint64_t _all = 0;
    bool _valid = true;
};

class Finder {
  public:
    Finder(const Graph& g, std::int64_t budget) : _g(g), _budget(budget) {}

    bool Find(const State& s, std::vector<int>& path) {
        if (s.drawn == _g.All()) return true;
        if (_failed.count(s)) return false;
        if (static_cast<std::int64_t>(_failed.size()) >= _budget) {
            _outOfBudget = true;
            return false;
        }
        if (_g.UndrawnConnected(s)) {
            Move moves[64];
            const int n = _g.Moves(s, moves);
            for (int i = 0; i < n; ++i) {
                path.push_back(moves[i].target);
                if (Find(_g.Apply(s, moves[i]), path)) return true;
                path.pop_back();
                if (_outOfBudget) return false;
            }
        }
        _failed.insert(s);
        return false;
    }

    bool OutOfBudget() const { return _outOfBudget; }
    std::int64_t States() const { return static_cast<std::int64_t>(_failed.size()); }

  private:
    const Graph& _g;
    std::int64_t _budget;
    bool _outOfBudget = false;
    std::unordered_set<State, StateHash> _failed;
};

struct Tally {
    std::uint64_t count = 0;
    double success = 0.0;
};

class Counter {
  public:
    Counter(const Graph& g, std::int64_t budget) : _g(g), _budget(budget) {}

    Tally Count(const State& s) {
        if (s.drawn == _g.All()) return {1, 1.0};
        const auto it = _memo.find(s);
        if (it != _memo.end()) return it->second;
        if (static_cast<std::int64_t>(_memo.size()) >= _budget) {
            _outOfBudget = true;
            return {};
        }
        Move moves[64];
        const int n = _g.Moves(s, moves);
        Tally t;
        for (int i = 0; i < n && !_outOfBudget; ++i) {
            const Tally sub = Count(_g.Apply(s, moves[i]));
            t.count = SaturatingAdd(t.count, sub.count);
            t.success += sub.success;
        }
        if (n > 0) t.success /= n;
        _memo.emplace(s, t);
        return t;
    }

    static std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
        const std::uint64_t cap = std::numeric_limits<std::uint64_t>::max();
        return a > cap - b ? cap : a + b;
    }

    bool OutOfBudget() const { return _outOfBudget; }
    std::int64_t States() const { return static_cast<std::int64_t>(_memo.size()); }

  private:
    const Graph& _g;
    std::int64_t _budget;
    bool _outOfBudget = false;
    std::unordered_map<State, Tally, StateHash> _memo;
};

}  // namespace

LineAnalysis SolveLine(const LineLevel& level, std::int64_t stateBudget) {
    LineAnalysis out;
    const Graph g(level);
    if (!g.Valid()) return out;
    Finder finder(g, stateBudget);
    for (int start = 0; start < g.NodeCount(); ++start) {
        if (!g.HasEdges(start)) continue;
        std::vector<int> path{start};
        State s;
        s.cur = start;
        if (finder.Find(s, path)) {
            out.solvable = true;
            for (int node : path) out.solution.push_back(g.Logic(node));
            break;
        }
        if (finder.OutOfBudget()) break;
    }
    out.decided = out.solvable || !finder.OutOfBudget();
    out.states = finder.States();
    return out;
}

LineAnalysis AnalyseLine(const LineLevel& level, std::int64_t stateBudget) {
    // The solve gets a budget of its own: it is needed even when counting is out of reach.
    LineAnalysis out = SolveLine(level, std::max<std::int64_t>(stateBudget, 4'000'000));
    if (!out.decided) return out;
    const Graph g(level);
    if (!g.Valid()) return out;
    Counter counter(g, stateBudget);
    int starts = 0;
    double success = 0.0;
    for (int start = 0; start < g.NodeCount() && !counter.OutOfBudget(); ++start) {
        if (!g.HasEdges(start)) continue;
        ++starts;
        State s;
        s.cur = start;
        const Tally t = counter.Count(s);
        out.solutions = Counter::SaturatingAdd(out.solutions, t.count);
        success += t.success;
    }
    out.states = counter.States();
    if (counter.OutOfBudget()) {
        out.decided = false;
        out.randomSuccess = SimulateRandomStrokes(level, 20000, 1);
        return out;
    }
    out.randomSuccess = starts > 0 ? success / starts : 0.0;
    out.everyStrokeWins = out.randomSuccess == 1.0;
    return out;
}

double SimulateRandomStrokes(const LineLevel& level, int trials, std::uint64_t seed) {
    const Graph g(level);
    if (!g.Valid() || trials <= 0) return 0.0;
    std::mt19937_64 rng(seed);
    std::vector<int> starts;
    for (int i = 0; i < g.NodeCount(); ++i)
        if (g.HasEdges(i)) starts.push_back(i);
    int wins = 0;
    Move moves[64];
    for (int t = 0; t < trials; ++t) {
        State s;
        s.cur = starts[rng() % starts.size()];
        for (;;) {
            const int n = g.Moves(s, moves);
            if (n == 0) break;
            s = g.Apply(s, moves[rng() % static_cast<std::uint64_t>(n)]);
        }
        if (s.drawn == g.All()) ++wins;
    }
    return static_cast<double>(wins) / trials;
}

}  // namespace levelgen
