#include "tools/levelgen/lib/line_figure.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "tools/levelgen/lib/line_layout.h"

namespace levelgen {
namespace {

// The grid: columns 11 apart, rows 9.5 apart, every other row shifted by half a column, so
// that neighbours are 11 apart; a node moves at most one step off its grid place.
constexpr double kColumnStep = 9.6;
constexpr double kRowStep = 8.4;
constexpr double kFirst = 6.0;
constexpr double kLast = 57.0;
constexpr int kMaxColumns = 6;
constexpr int kMaxRows = 7;
// Margins over the layout rules the validator checks.
constexpr double kNodeSpacing = 9.0;
constexpr double kClearance = 5.0;
constexpr double kMinAngle = 28.0;
constexpr double kMaxLength = 23.0;

class FigureBuilder {
  public:
    FigureBuilder(const LineTargets& t, std::uint64_t seed) : _t(t), _rng(seed) {}

    std::optional<LineLevel> Build(int edges) {
        PlaceNodes(edges);
        if (!Walk(edges)) return std::nullopt;
        LineLevel level;
        for (size_t i = 0; i < _pts.size(); ++i)
            if (_visits[i] > 0) level.nodes.push_back({Logic(static_cast<int>(i)), 0, 0});
        for (size_t k = 0; k + 1 < _trail.size(); ++k)
            level.edges.push_back({Logic(_trail[k]), Logic(_trail[k + 1]), 0});
        ChooseReversing(level);
        ChooseDirections(level);
        FinishLineLevel(level);
        return level;
    }

  private:
    int Rand(int n) {
        return n <= 1 ? 0 : static_cast<int>(_rng() % static_cast<std::uint64_t>(n));
    }
    double Uniform() { return std::uniform_real_distribution<double>(0, 1)(_rng); }
    int Count() const { return static_cast<int>(_pts.size()); }
    int Logic(int i) const {
        return _pts[static_cast<size_t>(i)].second * kLatticeSide +
               _pts[static_cast<size_t>(i)].first;
    }
    LatticePoint P(int i) const {
        return {static_cast<double>(_pts[static_cast<size_t>(i)].first),
                static_cast<double>(_pts[static_cast<size_t>(i)].second)};
    }
    size_t Pair(int a, int b) const { return static_cast<size_t>(a * Count() + b); }

    // About three grid places for every two edges, on a grid as square as the lattice allows.
    void PlaceNodes(int edges) {
        const int wanted = std::max(6, edges + 4);
        const int columns =
            std::clamp(static_cast<int>(std::lround(std::sqrt(wanted * 1.1))), 3, kMaxColumns);
        const int rows = std::clamp((wanted + columns - 1) / columns, 3, kMaxRows);
        // The grid's box is centred on the lattice's drawing area.
        const double width = (columns - 0.5) * kColumnStep, height = (rows - 1) * kRowStep;
        const double left = (kFirst + kLast - width) / 2, top = (kFirst + kLast - height) / 2;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const double x = left + c * kColumnStep + (r % 2 ? kColumnStep / 2 : 0.0);
                const double y = top + r * kRowStep;
                int col = static_cast<int>(std::lround(x)) + Rand(3) - 1;
                int row = static_cast<int>(std::lround(y)) + Rand(3) - 1;
                bool clear = true;
                for (int i = 0; i < Count() && clear; ++i)
                    clear = Distance(P(i), {static_cast<double>(col), static_cast<double>(row)}) >=
                            kNodeSpacing;
                if (!clear) {
                    col = static_cast<int>(std::lround(x));
                    row = static_cast<int>(std::lround(y));
                }
                _pts.push_back({col, row});
            }
        const int n = Count();
        _uses.assign(static_cast<size_t>(n * n), 0);
        _allowed.assign(static_cast<size_t>(n * n), 0);
        _visits.assign(static_cast<size_t>(n), 0);
        _free.assign(static_cast<size_t>(n), 0);
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j) {
                if (Distance(P(i), P(j)) > kMaxLength) continue;
                bool clear = true;
                for (int k = 0; k < n && clear; ++k)
                    if (k != i && k != j) clear = DistanceToSegment(P(k), P(i), P(j)) > kClearance;
                if (!clear) continue;
                _allowed[Pair(i, j)] = _allowed[Pair(j, i)] = 1;
                ++_free[static_cast<size_t>(i)];
                ++_free[static_cast<size_t>(j)];
            }
    }

    int CrossingsOf(int a, int b) const {
        int crossings = 0;
        for (const auto& [u, v] : _segments)
            if (SegmentsCross(P(a), P(b), P(u), P(v))) ++crossings;
        return crossings;
    }

    bool FitsNewSegment(int a, int b) const {
        for (const auto& [u, v] : _segments)
            for (int end : {a, b}) {
                const int other = end == a ? b : a;
                if (u == end && AngleAt(P(end), P(other), P(v)) < kMinAngle) return false;
                if (v == end && AngleAt(P(end), P(other), P(u)) < kMinAngle) return false;
            }
        return _crossings + CrossingsOf(a, b) <= _t.maxCrossings;
    }

    bool Walk(int edges) {
        const int n = Count();
        int cur = Rand(n);
        _trail.push_back(cur);
        ++_visits[static_cast<size_t>(cur)];
        int twice = 0;
        std::vector<int> fresh, onward, known, again;
        for (int step = 0; step < edges; ++step) {
            fresh.clear(), onward.clear(), known.clear(), again.clear();
            const bool last = step + 1 == edges;
            for (int v = 0; v < n; ++v) {
                if (v == cur || !_allowed[Pair(cur, v)]) continue;
                const int uses = _uses[Pair(cur, v)];
                if (uses == 1 && twice < _t.maxTwice) again.push_back(v);
                if (uses != 0 || !FitsNewSegment(cur, v)) continue;
                fresh.push_back(v);
                // Look one step ahead: the node must keep a fresh segment to leave by.
                if (last || _free[static_cast<size_t>(v)] > 1) onward.push_back(v);
            }
            if (!onward.empty()) fresh.swap(onward);
            int next;
            if (!again.empty() && (fresh.empty() || Uniform() < _t.twiceChance)) {
                next = again[static_cast<size_t>(Rand(static_cast<int>(again.size())))];
                ++twice;
            } else if (!fresh.empty()) {
                // Nodes already on the drawing now and then: it closes loops and makes choices.
                for (int v : fresh)
                    if (_visits[static_cast<size_t>(v)] > 0) known.push_back(v);
                const auto& pool = (!known.empty() && Uniform() < 0.15) ? known : fresh;
                next = pool[static_cast<size_t>(Rand(static_cast<int>(pool.size())))];
                _crossings += CrossingsOf(cur, next);
                _segments.push_back({cur, next});
                --_free[static_cast<size_t>(cur)];
                --_free[static_cast<size_t>(next)];
            } else {
                return false;
            }
            ++_uses[Pair(cur, next)];
            ++_uses[Pair(next, cur)];
            ++_visits[static_cast<size_t>(next)];
            _trail.push_back(next);
            cur = next;
        }
        return !_t.requireTwice || twice > 0;
    }

    // Reversing nodes among the nodes the stroke passes more than once.
    void ChooseReversing(LineLevel& level) {
        std::vector<int> candidates;
        for (size_t i = 0; i < _visits.size(); ++i)
            if (_visits[i] >= 2) candidates.push_back(Logic(static_cast<int>(i)));
        std::sort(candidates.begin(), candidates.end());
        for (int k = 0; k < _t.reversingNodes && !candidates.empty(); ++k) {
            const size_t pick = static_cast<size_t>(Rand(static_cast<int>(candidates.size())));
            for (auto& node : level.nodes)
                if (node.logicIndex == candidates[pick]) node.special = kReversingNode;
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        }
    }

    // An edge may be one-way only when the reversing nodes at its ends turn it an even number
    // of times before the stroke reaches it, so that its stored direction is the drawn one. A
    // reversing node left without a one-way edge would be a dead marker: it becomes plain.
    void ChooseDirections(LineLevel& level) {
        const auto isReversing = [&](int logic) {
            for (const auto& node : level.nodes)
                if (node.logicIndex == logic) return node.special == kReversingNode;
            return false;
        };
        // Arrivals so far at each node; only those at a reversing node turn its edges.
        std::vector<int> arrivals(static_cast<size_t>(kLatticeSide * kLatticeSide), 0);
        const auto turnsAt = [&](int logic) {
            return isReversing(logic) ? arrivals[static_cast<size_t>(logic)] : 0;
        };
        for (auto& e : level.edges) {
            if ((turnsAt(e.a) + turnsAt(e.b)) % 2 == 0 && _t.oneWayShare > 0 &&
                Uniform() < _t.oneWayShare)
                e.dir = 1;
            ++arrivals[static_cast<size_t>(e.b)];
        }
        for (auto& node : level.nodes) {
            if (node.special != kReversingNode) continue;
            bool oneWay = false;
            for (const auto& e : level.edges)
                oneWay |= e.dir == 1 && (e.a == node.logicIndex || e.b == node.logicIndex);
            if (!oneWay) node.special = 0;
        }
    }

    LineTargets _t;
    std::mt19937_64 _rng;
    std::vector<std::pair<int, int>> _pts;  // (column, row)
    std::vector<char> _allowed;
    std::vector<int> _uses;
    std::vector<int> _visits;  // arrivals, and the start
    std::vector<int> _free;    // allowed segments not drawn yet, by node
    std::vector<std::pair<int, int>> _segments;
    std::vector<int> _trail;
    int _crossings = 0;
};

}  // namespace

std::optional<LineLevel> BuildLineFigure(const LineTargets& targets, int edges,
                                         std::uint64_t seed) {
    if (edges < 1) return std::nullopt;
    return FigureBuilder(targets, seed).Build(edges);
}

}  // namespace levelgen
