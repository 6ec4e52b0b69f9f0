/*
 * Makes one line level per call by trial and rejection: a random stroke is drawn over scattered
 * lattice points, and the first drawing that passes every check is returned. TrailBuilder places
 * the points, walks the trail and stores the edges in stroke order, which the later steps depend
 * on. Reversing nodes are picked before one-way edges, because they limit which edges may be
 * one-way. GenerateLineLevel tests features, replay and layout before it runs the solver and the
 * analysis.
 */
#include "tools/levelgen/lib/line_generator.h"
#include "tools/levelgen/lib/seed_mix.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "tools/levelgen/lib/line_layout.h"
#include "tools/levelgen/lib/line_rules.h"
#include "tools/levelgen/lib/line_solver.h"

namespace levelgen {
namespace {

// The simulated strokes that screen candidates draw from their own fixed source.
constexpr std::uint64_t kScreenSeed = 0x53435245454E31ull;

// Generation keeps a margin over the layout rules the validator checks.
constexpr double kNodeSpacing = 10.0;
constexpr double kClearance = 5.0;
constexpr double kMinAngle = 28.0;
constexpr double kMaxLength = 38.0;

// Good for one Build call: the points, the trail and the crossing count grow from empty and are
// not reset. All random choices share _rng, so adding or reordering a draw changes the level a
// seed gives.
class TrailBuilder {
  public:
    TrailBuilder(const LineTargets& t, std::uint64_t seed) : _t(t), _rng(seed) {}

    std::optional<LineLevel> Build() {
        const int edges = _t.minEdges + Rand(_t.maxEdges - _t.minEdges + 1);
        // 12 edges ask for 12 * 2 / 3 + 2 = 10 points, so the 13 stops of the trail must revisit
        // some node.
        PlaceNodes(std::max(3, edges * 2 / 3 + 2));
        if (!Walk(edges)) return std::nullopt;
        LineLevel level;
        for (size_t i = 0; i < _pts.size(); ++i) {
            if (!_used[i]) continue;
            LineNode n;
            n.logicIndex = Logic(static_cast<int>(i));
            level.nodes.push_back(n);
        }
        for (size_t k = 0; k + 1 < _trail.size(); ++k)
            level.edges.push_back({Logic(_trail[k]), Logic(_trail[k + 1]), 0});
        ChooseReversing(level);
        ChooseDirections(level);
        FinishLineLevel(level);
        return level;
    }

  private:
    int Rand(int n) {
        // A range of one or less gives 0 without using up a draw.
        return n <= 1 ? 0 : static_cast<int>(_rng() % static_cast<std::uint64_t>(n));
    }
    double Uniform() { return std::uniform_real_distribution<double>(0, 1)(_rng); }
    int Logic(int i) const {
        return _pts[static_cast<size_t>(i)].second * kLatticeSide +
               _pts[static_cast<size_t>(i)].first;
    }
    LatticePoint P(int i) const {
        return {static_cast<double>(_pts[static_cast<size_t>(i)].first),
                static_cast<double>(_pts[static_cast<size_t>(i)].second)};
    }

    void PlaceNodes(int count) {
        // The square grows with the node count: 10 points give 3.16 * 7.5, cut to 23, so
        // coordinates run from 9 to 54. At the cap of 27 they run from 5 to 58.
        const int half = std::clamp(static_cast<int>(std::sqrt(count) * 7.5), 14, 27);
        const int lo = 32 - half, hi = 31 + half;
        // The try limit ends the search in a crowded square, so fewer than count points may be
        // placed; the tables below are sized by the real number.
        for (int tries = 0; tries < 4000 && static_cast<int>(_pts.size()) < count; ++tries) {
            const int c = lo + Rand(hi - lo + 1), r = lo + Rand(hi - lo + 1);
            bool ok = true;
            for (size_t i = 0; i < _pts.size() && ok; ++i)
                ok = Distance(P(static_cast<int>(i)),
                              {static_cast<double>(c), static_cast<double>(r)}) >= kNodeSpacing;
            if (ok) _pts.push_back({c, r});
        }
        const int n = static_cast<int>(_pts.size());
        _used.assign(static_cast<size_t>(n), 0);
        _allowed.assign(static_cast<size_t>(n * n), 0);
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j) {
                if (Distance(P(i), P(j)) > kMaxLength) continue;
                bool clear = true;
                for (int k = 0; k < n && clear; ++k)
                    if (k != i && k != j) clear = DistanceToSegment(P(k), P(i), P(j)) > kClearance;
                if (clear)
                    _allowed[static_cast<size_t>(i * n + j)] =
                        _allowed[static_cast<size_t>(j * n + i)] = 1;
            }
    }

    int Uses(int a, int b) const {
        const auto it = _uses.find({std::min(a, b), std::max(a, b)});
        return it == _uses.end() ? 0 : it->second;
    }

    // Meant for pairs not drawn yet. Angles are tested at both ends against the segments that meet
    // there, then the new crossings are added to those already on the drawing.
    bool FitsNewSegment(int a, int b) const {
        for (const auto& [seg, uses] : _uses) {
            const int u = seg.first, v = seg.second;
            // Narrow angles at a shared node.
            for (int end : {a, b}) {
                const int other = end == a ? b : a;
                if (u == end && AngleAt(P(end), P(other), P(v)) < kMinAngle) return false;
                if (v == end && AngleAt(P(end), P(other), P(u)) < kMinAngle) return false;
            }
        }
        int crossings = _crossings;
        for (const auto& [seg, uses] : _uses)
            if (SegmentsCross(P(a), P(b), P(seg.first), P(seg.second))) ++crossings;
        return crossings <= _t.maxCrossings;
    }

    // Adds one segment per step and never backs out of a choice: a dead end fails the whole
    // attempt, and GenerateLineLevel starts over with another seed.
    bool Walk(int edges) {
        const int n = static_cast<int>(_pts.size());
        if (n < 2) return false;
        int cur = Rand(n);
        _trail.push_back(cur);
        _used[static_cast<size_t>(cur)] = 1;
        int twice = 0;
        for (int step = 0; step < edges; ++step) {
            std::vector<int> fresh, again;
            for (int v = 0; v < n; ++v) {
                if (v == cur || !_allowed[static_cast<size_t>(cur * n + v)]) continue;
                const int uses = Uses(cur, v);
                if (uses == 0 && FitsNewSegment(cur, v)) fresh.push_back(v);
                // A pair with two uses enters neither list, so no segment is drawn a third time.
                if (uses == 1 && twice < _t.maxTwice) again.push_back(v);
            }
            int next;
            // With no fresh segment to take, a redraw is forced whatever twiceChance says.
            if (!again.empty() && (fresh.empty() || Uniform() < _t.twiceChance)) {
                next = again[static_cast<size_t>(Rand(static_cast<int>(again.size())))];
                ++twice;
            } else if (!fresh.empty()) {
                // Prefer nodes already on the drawing now and then: it makes loops and choices.
                std::vector<int> known;
                for (int v : fresh)
                    if (_used[static_cast<size_t>(v)]) known.push_back(v);
                const auto& pool = (!known.empty() && Uniform() < 0.5) ? known : fresh;
                next = pool[static_cast<size_t>(Rand(static_cast<int>(pool.size())))];
                // Runs before _uses gets the new segment, so that it is compared only with the
                // others. A redraw skips this, as its crossings are already counted.
                for (const auto& [seg, uses] : _uses)
                    if (SegmentsCross(P(cur), P(next), P(seg.first), P(seg.second))) ++_crossings;
            } else {
                return false;
            }
            ++_uses[{std::min(cur, next), std::max(cur, next)}];
            _used[static_cast<size_t>(next)] = 1;
            _trail.push_back(next);
            cur = next;
        }
        return !_t.requireTwice || twice > 0;
    }

    // Marks distinct nodes with at least two edge ends, where a twice-drawn edge counts twice.
    // Fewer than reversingNodes are marked when the candidates run out.
    void ChooseReversing(LineLevel& level) {
        if (_t.reversingNodes <= 0) return;
        std::map<int, int> degree;
        for (const auto& e : level.edges) {
            ++degree[e.a];
            ++degree[e.b];
        }
        std::vector<int> candidates;
        for (const auto& [node, d] : degree)
            if (d >= 2) candidates.push_back(node);
        for (int k = 0; k < _t.reversingNodes && !candidates.empty(); ++k) {
            const int pick = Rand(static_cast<int>(candidates.size()));
            for (auto& n : level.nodes)
                if (n.logicIndex == candidates[static_cast<size_t>(pick)])
                    n.special = kReversingNode;
            candidates.erase(candidates.begin() + pick);
        }
    }

    // An edge may be one-way only if the reversing nodes at its ends turn it an even number of
    // times before the stroke reaches it, so that its stored direction is the drawn one.
    void ChooseDirections(LineLevel& level) {
        // Reversing nodes then have no one-way edge and HasFeatures rejects the level, so targets
        // with reversingNodes above 0 need a positive share.
        if (_t.oneWayShare <= 0) return;
        std::vector<int> reversing;
        for (const auto& n : level.nodes)
            if (n.special == kReversingNode) reversing.push_back(n.logicIndex);
        const auto isReversing = [&](int x) {
            return std::find(reversing.begin(), reversing.end(), x) != reversing.end();
        };
        for (size_t k = 0; k < level.edges.size(); ++k) {
            auto& e = level.edges[k];
            int turns = 0;
            // Only arrivals turn edges; starting at a node does not. With B reversing and the
            // stroke A, B, C, edge A-B has 0 turns and may be one-way, while B-C has 1 and stays
            // two-way.
            for (size_t t = 0; t < k; ++t) {
                const int arrival = level.edges[t].b;
                if ((arrival == e.a || arrival == e.b) && isReversing(arrival)) ++turns;
            }
            if (turns % 2 == 0 && Uniform() < _t.oneWayShare) e.dir = 1;
        }
    }

    LineTargets _t;
    std::mt19937_64 _rng;
    std::vector<std::pair<int, int>> _pts;  // (column, row)
    std::vector<char> _used;
    std::vector<char> _allowed;
    // Times drawn, keyed with the lower point index first; every lookup must order the pair the
    // same way.
    std::map<std::pair<int, int>, int> _uses;
    std::vector<int> _trail;
    int _crossings = 0;
};

// Looks at the finished level, since the builder's random picks do not guarantee the required
// features.
bool HasFeatures(const LineLevel& level, const LineTargets& t) {
    bool oneWay = false, twice = false, reversingWithOneWay = false;
    std::map<std::pair<int, int>, int> pairs;
    for (const auto& e : level.edges) {
        oneWay |= e.dir == 1;
        twice |= ++pairs[{std::min(e.a, e.b), std::max(e.a, e.b)}] > 1;
    }
    int reversing = 0, reversingOk = 0;
    for (const auto& n : level.nodes) {
        if (n.special != kReversingNode) continue;
        ++reversing;
        for (const auto& e : level.edges)
            if (e.dir == 1 && (e.a == n.logicIndex || e.b == n.logicIndex)) {
                ++reversingOk;
                break;
            }
    }
    reversingWithOneWay = reversing > 0 && reversing == reversingOk;
    if (t.requireOneWay && !oneWay) return false;
    if (t.requireTwice && !twice) return false;
    if (t.requireReversing && !reversingWithOneWay) return false;
    // A reversing node without one-way edges at it would be a dead marker.
    if (reversing > 0 && reversing != reversingOk) return false;
    return true;
}

}  // namespace

// Numbers nodes by first visit, so the edges must already be in stroke order: edges 5-9, 9-7, 7-5
// give node 5 order 1, node 9 order 2 and node 7 order 3. A node on no edge gets 0.
void FinishLineLevel(LineLevel& level) {
    std::map<int, int> order;
    int next = 1;
    if (!level.edges.empty()) order[level.edges[0].a] = next++;
    for (const auto& e : level.edges)
        if (!order.count(e.b)) order[e.b] = next++;
    for (auto& n : level.nodes) n.order = order.count(n.logicIndex) ? order[n.logicIndex] : 0;
    std::sort(level.nodes.begin(), level.nodes.end(),
              [](const LineNode& x, const LineNode& y) { return x.logicIndex < y.logicIndex; });
    Recentre(level);
}

// There is no limit on attempts, so targets that no drawing can meet keep this looping. The
// attempt number is mixed into the seed, which makes the result repeatable.
LineResult GenerateLineLevel(LineTargets targets, std::uint64_t seed) {
    for (int attempt = 0;; ++attempt) {
        // A limit of 0.1 becomes 0.15 at attempt 200 and 0.225 at 400, so a result may exceed the
        // limit asked for. The caller's targets stay as they were, being passed by value.
        if (attempt > 0 && attempt % 200 == 0)
            targets.maxSuccess = std::min(0.99, targets.maxSuccess * 1.5);
        TrailBuilder builder(targets, MixSeed(seed ^ MixSeed(static_cast<std::uint64_t>(attempt))));
        auto level = builder.Build();
        if (!level || !HasFeatures(*level, targets)) continue;
        if (!ReplayStoredLineOrder(*level).empty() || !CheckLayout(*level).empty()) continue;
        // The sampled share is an estimate, so screenFactor leaves room for error: with a factor
        // of 2 and a limit of 0.1, only shares above 0.2 are dropped here.
        if (targets.screenStrokes > 0 &&
            SimulateRandomStrokes(*level, targets.screenStrokes, kScreenSeed) >
                targets.screenFactor * targets.maxSuccess)
            continue;
        if (targets.solveBudget > 0 && !SolveLine(*level, targets.solveBudget).decided) continue;
        const LineAnalysis a = AnalyseLine(*level, targets.stateBudget);
        if (!a.decided || a.everyStrokeWins || a.randomSuccess > targets.maxSuccess) continue;
        LineResult r;
        r.level = *level;
        r.randomSuccess = a.randomSuccess;
        r.solutions = a.solutions;
        r.attempts = attempt + 1;
        return r;
    }
}

}  // namespace levelgen
