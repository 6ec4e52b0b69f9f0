/*
 * Searches a line level's strokes depth first over LineGraph states, either for one completing
 * stroke or for totals over all strokes. Finder remembers states that cannot be completed; Counter
 * remembers a tally for each state it has expanded. Both key their memo on the state alone, so
 * work done from one start node serves the next, and the budget is shared by all starts.
 * AnalyseLine solves first, counts second, and falls back to simulated strokes when the count runs
 * out of budget.
 */
#include "tools/levelgen/lib/line_solver.h"

#include <algorithm>
#include <limits>
#include <random>
#include <unordered_map>
#include <unordered_set>

#include "tools/levelgen/lib/line_graph.h"

namespace levelgen {
namespace {

using State = LineState;
using Move = LineMove;
using Graph = LineGraph;

class Finder {
  public:
    Finder(const Graph& g, std::int64_t budget) : _g(g), _budget(budget) {}

    // Leaves the full stroke in path on success and path as it was on failure. The caller puts the
    // start node in first.
    bool Find(const State& s, std::vector<int>& path) {
        if (s.drawn == _g.All()) return true;
        if (_failed.count(s)) return false;
        if (static_cast<std::int64_t>(_failed.size()) >= _budget) {
            _outOfBudget = true;
            return false;
        }
        // Undrawn edges in separate pieces cannot be finished by one stroke, so such a state is
        // recorded as failed without trying its moves.
        if (_g.UndrawnConnected(s)) {
            Move moves[Graph::kMaxMoves];
            const int n = _g.Moves(s, moves);
            for (int i = 0; i < n; ++i) {
                path.push_back(moves[i].target);
                if (Find(_g.Apply(s, moves[i]), path)) return true;
                path.pop_back();
                // Leaves before the insert below: a search cut short proves nothing about s.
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
    std::unordered_set<State, LineStateHash> _failed;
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
        Move moves[Graph::kMaxMoves];
        const int n = _g.Moves(s, moves);
        Tally t;
        for (int i = 0; i < n && !_outOfBudget; ++i) {
            const Tally sub = Count(_g.Apply(s, moves[i]));
            t.count = SaturatingAdd(t.count, sub.count);
            t.success += sub.success;
        }
        // Each move is equally likely, so the chance is the mean over the moves: one sure win and
        // one dead end give (1 + 0) / 2 = 0.5. A stuck state has no moves and keeps 0.
        if (n > 0) t.success /= n;
        _memo.emplace(s, t);
        return t;
    }

    static std::uint64_t SaturatingAdd(std::uint64_t a, std::uint64_t b) {
        const std::uint64_t cap = std::numeric_limits<std::uint64_t>::max();
        // Compares before adding, since a + b could wrap: cap - 1 plus 2 is caught because cap - 1
        // > cap - 2.
        return a > cap - b ? cap : a + b;
    }

    bool OutOfBudget() const { return _outOfBudget; }
    std::int64_t States() const { return static_cast<std::int64_t>(_memo.size()); }

  private:
    const Graph& _g;
    std::int64_t _budget;
    bool _outOfBudget = false;
    std::unordered_map<State, Tally, LineStateHash> _memo;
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
    // A stroke that was found settles the question; finding none is proof only if the search was
    // not cut short.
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
    // The exact comparison works because averaging n values of 1.0 gives n / n, which is 1.0
    // without rounding.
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
    Move moves[Graph::kMaxMoves];
    for (int t = 0; t < trials; ++t) {
        State s;
        // The standard fixes mt19937_64's output but not how uniform_int_distribution maps it, so
        // the plain modulo gives the same picks with any standard library.
        s.cur = starts[rng() % starts.size()];
        for (;;) {
            const int n = g.Moves(s, moves);
            if (n == 0) break;
            s = g.Apply(s, moves[rng() % static_cast<std::uint64_t>(n)]);
        }
        // The loop ends both on completion and on getting stuck; the drawn set tells them apart.
        if (s.drawn == g.All()) ++wins;
    }
    return static_cast<double>(wins) / trials;
}

}  // namespace levelgen
