/*
 * Draws one candidate figure per attempt and returns the first that passes every test. Each
 * attempt's numbers come from the seed and the attempt count alone, so a rejected candidate leaves
 * nothing behind except the ceiling, which loosens as attempts add up. Figure checks and a short
 * simulation run before the stroke count, which then supplies the numbers in the result.
 */
#include "tools/levelgen/lib/line_quick_generator.h"
#include "tools/levelgen/lib/seed_mix.h"

#include <algorithm>
#include <map>

#include "tools/levelgen/lib/line_count.h"
#include "tools/levelgen/lib/line_figure.h"
#include "tools/levelgen/lib/line_layout.h"
#include "tools/levelgen/lib/line_rules.h"
#include "tools/levelgen/lib/line_solver.h"

namespace levelgen {
namespace {

// The simulated strokes that screen candidates draw from their own fixed source.
constexpr std::uint64_t kScreenSeed = 0x515549434B31ull;
// The loop below screens with these two constants, not with the screen fields of LineTargets.
constexpr int kScreenStrokes = 1000;
constexpr double kScreenFactor = 3.0;
// A candidate whose count needs more stroke states is dropped (about 40 ms of counting).
constexpr std::int64_t kCountStates = 60'000;
// The random player's share is tallied exactly up to this many states, else simulated.
constexpr std::int64_t kSuccessStates = 20'000;

bool HasFeatures(const LineLevel& level, const LineTargets& t) {
    bool oneWay = false, twice = false, reversing = false;
    std::map<std::pair<int, int>, int> pairs;
    for (const auto& e : level.edges) {
        oneWay |= e.dir == 1;
        // The ends are put in order first, so an edge from a to b and one from b to a count as the
        // same pair drawn twice.
        twice |= ++pairs[{std::min(e.a, e.b), std::max(e.a, e.b)}] > 1;
    }
    for (const auto& n : level.nodes) reversing |= n.special == kReversingNode;
    return (!t.requireOneWay || oneWay) && (!t.requireTwice || twice) &&
           (!t.requireReversing || reversing);
}

}  // namespace

LineResult GenerateLineLevelQuickly(LineTargets targets, std::uint64_t seed) {
    for (int attempt = 0;; ++attempt) {
        // A ceiling of 0.02 becomes 0.03 at attempt 200 and 0.045 at attempt 400. targets is a
        // copy, so the caller's value stays.
        if (attempt > 0 && attempt % 200 == 0)
            targets.maxSuccess = std::min(0.99, targets.maxSuccess * 1.5);
        const std::uint64_t s = MixSeed(seed ^ MixSeed(static_cast<std::uint64_t>(attempt)));
        const int span = std::max(0, targets.maxEdges - targets.minEdges);
        // With 9 to 14 edges the span is 5 and s % 6 adds 0 to 5. The + 1 also avoids a modulo by
        // zero when both limits are equal.
        const int edges =
            targets.minEdges + static_cast<int>(s % static_cast<std::uint64_t>(span + 1));
        const auto level = BuildLineFigure(targets, edges, MixSeed(s));
        if (!level || !HasFeatures(*level, targets)) continue;
        if (CountCrossings(*level) > targets.maxCrossings) continue;
        if (!ReplayStoredLineOrder(*level).empty() || !CheckLayout(*level).empty() ||
            !CheckLineHints(*level).empty())
            continue;
        // The factor leaves room for sampling noise: a ceiling of 0.02 drops only shares above
        // 0.06. From a ceiling of one third upwards this test rejects nothing.
        if (SimulateRandomStrokes(*level, kScreenStrokes, kScreenSeed) >
            kScreenFactor * targets.maxSuccess)
            continue;
        const LineAnalysis a = CountLineStrokes(*level, kCountStates, kSuccessStates);
        if (!a.decided || !a.solvable || a.everyStrokeWins || a.randomSuccess > targets.maxSuccess)
            continue;
        LineResult r;
        r.level = *level;
        r.randomSuccess = a.randomSuccess;
        r.solutions = a.solutions;
        r.attempts = attempt + 1;
        return r;
    }
}

}  // namespace levelgen
