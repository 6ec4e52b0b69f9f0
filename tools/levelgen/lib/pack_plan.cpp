/*
 * Maps a pack and slot to generator targets and a seed, makes the level, and then sorts a pack's
 * finished slots from easy to hard. The first two slots of pack 0 bypass the generators and take
 * fixed tutorial levels. Because the sort runs after generation, a level's final place can differ
 * from the slot whose targets shaped it, except where the ordering functions hold levels or
 * segments in place.
 */
#include "tools/levelgen/lib/pack_plan.h"
#include "tools/levelgen/lib/seed_mix.h"

#include <algorithm>
#include <cmath>

#include "tools/levelgen/lib/fill_rules.h"
#include "tools/levelgen/lib/fill_solver.h"

namespace levelgen {
namespace {

// Slot 0 gives a and the last slot gives b. The 1.0 keeps the division in floating point.
double Lerp(double a, double b, int slot) {
    return a + (b - a) * slot / (kLevelsPerPack - 1.0);
}

// The Easy line pack introduces its features at fixed levels: two-way edges only before
// level 10, one-way edges from 10, twice-drawn edges from 20.
int EasyLineSegment(int slot) {
    // Slots count from 0, so slot 9 is level 10 and slot 19 is level 20. The cuts in OrderLinePack
    // repeat these limits and must change with them.
    return slot < 9 ? 0 : slot < 19 ? 1 : 2;
}

}  // namespace

FillTargets FillTargetsFor(int pack, int slot) {
    struct Row {
        double density0, density1;
        int dec0, dec1;
        int iterations;
    };
    static const Row rows[kPackCount] = {
        {0.55, 0.70, 0, 0, 3000}, {0.60, 0.72, 0, 1, 3000}, {0.62, 0.74, 0, 2, 4000},
        {0.64, 0.75, 1, 3, 4000}, {0.66, 0.74, 2, 4, 5000}, {0.66, 0.72, 3, 5, 6000},
        {0.67, 0.71, 4, 6, 8000}, {0.66, 0.70, 5, 7, 8000},
    };
    const Row& row = rows[pack];
    FillTargets t;
    t.width = 5 + pack;
    t.minDensity = Lerp(row.density0, row.density1, slot);
    // The first half of a pack may use a box one cell narrower than the board; the second half
    // must span its full width.
    t.minBoxSide = slot < kLevelsPerPack / 2 ? t.width - 1 : t.width;
    // Rounds to the nearest whole count: going from 1 to 3, an interpolated 1.4 asks for 1
    // decision and 1.6 for 2.
    t.minDecisions = static_cast<int>(std::lround(Lerp(row.dec0, row.dec1, slot)));
    t.iterations = row.iterations;
    return t;
}

LineTargets LineTargetsFor(int pack, int slot) {
    LineTargets t;
    if (pack == 0) {
        switch (EasyLineSegment(slot)) {
            case 0:
                t.minEdges = 4, t.maxEdges = 7, t.maxSuccess = 0.95;
                break;
            case 1:
                t.minEdges = 6, t.maxEdges = 9, t.oneWayShare = 0.3, t.requireOneWay = true;
                t.maxSuccess = 0.8;
                break;
            default:
                t.minEdges = 7, t.maxEdges = 12, t.oneWayShare = 0.3, t.maxTwice = 1;
                t.twiceChance = 0.2, t.requireTwice = true, t.maxSuccess = 0.6;
                break;
        }
        t.maxCrossings = 1;
        return t;
    }
    struct Row {
        int minEdges, maxEdges;
        double oneWay;
        int maxTwice;
        int reversing;
        int crossings;
        double maxSuccess;
    };
    // Pack 0 has returned above, so its row of zeros only keeps the pack number usable as the
    // index.
    static const Row rows[kPackCount] = {
        {0, 0, 0, 0, 0, 0, 0},         {9, 14, 0.35, 2, 0, 2, 0.30},  {11, 16, 0.40, 2, 1, 2, 0.15},
        {13, 18, 0.43, 3, 1, 3, 0.08}, {15, 21, 0.47, 3, 2, 3, 0.05}, {17, 24, 0.50, 4, 2, 3, 0.03},
        {19, 27, 0.53, 4, 2, 4, 0.02}, {21, 30, 0.56, 5, 3, 4, 0.01},
    };
    const Row& row = rows[pack];
    // Edge counts rise through the pack.
    const int span = row.maxEdges - row.minEdges;
    // Both limits climb by about half the span. Pack 1 (9 to 14, span 5) starts at 9 to 12 edges
    // and ends at 11 to 14. The product must come before the division, since slot / kLevelsPerPack
    // alone would be 0 in whole numbers.
    t.minEdges = row.minEdges + span * slot / kLevelsPerPack / 2;
    t.maxEdges = row.minEdges + span / 2 + span * slot / kLevelsPerPack / 2 + 1;
    t.maxEdges = std::min(t.maxEdges, row.maxEdges);
    t.oneWayShare = row.oneWay;
    t.maxTwice = row.maxTwice;
    t.twiceChance = 0.12 + 0.02 * pack;  // special edges grow from pack to pack
    t.reversingNodes = row.reversing;
    t.requireReversing = row.reversing > 0;
    t.maxCrossings = row.crossings;
    t.maxSuccess = row.maxSuccess;
    return t;
}

// The offsets here and in LineSeed keep the two modes' inputs apart, and pack * 1000 + slot is
// distinct for each slot as long as a pack has fewer than 1000. Changing any of these numbers
// changes the generated levels.
std::uint64_t FillSeed(int pack, int slot) {
    return MixSeed(kBaseSeed ^
                   MixSeed(0x100000ull + static_cast<std::uint64_t>(pack * 1000 + slot)));
}
std::uint64_t LineSeed(int pack, int slot) {
    return MixSeed(kBaseSeed ^
                   MixSeed(0x200000ull + static_cast<std::uint64_t>(pack * 1000 + slot)));
}

FillLevel FillTutorialLevel(int number) {
    FillLevel level;
    level.width = 5;
    // Cells are numbered row by row on a board 5 wide, so the step from 2 to 7 goes straight down.
    // Each cell is stored with its place in the path, counted from 1.
    const std::vector<int> path =
        number == 1 ? std::vector<int>{0, 1, 2, 3, 4} : std::vector<int>{0, 1, 2, 7, 8, 9};
    for (size_t k = 0; k < path.size(); ++k)
        level.cells.push_back({path[k], static_cast<int>(k) + 1});
    return level;
}

LineLevel LineTutorialLevel(int number) {
    const auto at = [](int col, int row) { return row * kLatticeSide + col; };
    LineLevel level;
    std::vector<int> stroke;
    if (number == 1) {
        // A "Z" of three strokes.
        stroke = {at(18, 22), at(45, 22), at(18, 42), at(45, 42)};
    } else {
        // A square with one diagonal, drawn from one end of the diagonal.
        stroke = {at(18, 20), at(45, 20), at(45, 44), at(18, 44), at(18, 20), at(45, 44)};
    }
    // The second figure passes (18, 20) and (45, 44) twice, so its 6 stroke points become 4 nodes
    // while its 5 edges remain. The edges are taken from the stroke itself, so their stored order
    // is a solution.
    std::vector<int> nodes = stroke;
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    for (int n : nodes) level.nodes.push_back({n, 0, 0});
    for (size_t k = 0; k + 1 < stroke.size(); ++k)
        level.edges.push_back({stroke[k], stroke[k + 1], 0});
    // Must come after the edges are filled in, because the node order values are derived from the
    // stored stroke.
    FinishLineLevel(level);
    return level;
}

FillEntry MakeFillSlot(int pack, int slot) {
    FillEntry e;
    // Tutorial slots return without a measured difficulty; OrderFillPack never compares them.
    if (pack == 0 && slot < 2) {
        e.level = FillTutorialLevel(slot + 1);
        return e;
    }
    const FillResult r = GenerateFillLevel(FillTargetsFor(pack, slot), FillSeed(pack, slot));
    e.level = r.level;
    e.decisions = FillDifficulty(r.level);
    return e;
}

LineEntry MakeLineSlot(int pack, int slot) {
    LineEntry e;
    if (pack == 0 && slot < 2) {
        e.level = LineTutorialLevel(slot + 1);
        return e;
    }
    const LineResult r = GenerateLineLevel(LineTargetsFor(pack, slot), LineSeed(pack, slot));
    e.level = r.level;
    e.randomSuccess = r.randomSuccess;
    e.solutions = r.solutions;
    return e;
}

int FillDifficulty(const FillLevel& level) {
    // Scores the level along its own stored path, not over other ways to fill the board.
    return FillDecisionPoints(BoardOf(level), StoredPath(level));
}

// Fewer decisions come first, then fewer cells, and full ties keep slot order. Pack 0 must hold at
// least its two tutorial slots, or the sort would begin past the end.
std::vector<FillLevel> OrderFillPack(int pack, std::vector<FillEntry> slots) {
    const size_t first = pack == 0 ? 2 : 0;  // the tutorial levels stay in front
    std::stable_sort(slots.begin() + static_cast<std::ptrdiff_t>(first), slots.end(),
                     [](const FillEntry& x, const FillEntry& y) {
                         if (x.decisions != y.decisions) return x.decisions < y.decisions;
                         return x.level.cells.size() < y.level.cells.size();
                     });
    std::vector<FillLevel> out;
    for (auto& s : slots) out.push_back(std::move(s.level));
    return out;
}

std::vector<LineLevel> OrderLinePack(int pack, std::vector<LineEntry> slots) {
    const auto byDifficulty = [](const LineEntry& x, const LineEntry& y) {
        // A higher random success means an easier level, so 0.9 goes before 0.4; equal shares put
        // fewer edges first.
        if (x.randomSuccess != y.randomSuccess) return x.randomSuccess > y.randomSuccess;
        return x.level.edges.size() < y.level.edges.size();
    };
    // Slots 0 and 1 stay put, and slots 2 to 8, 9 to 18 and 19 onward are sorted separately. Pack
    // 0 therefore needs at least 19 slots for the cuts to stay in range.
    if (pack == 0) {
        // Each feature segment is sorted on its own so the features start where they must.
        const std::ptrdiff_t cuts[] = {2, 9, 19, static_cast<std::ptrdiff_t>(slots.size())};
        for (int s = 0; s < 3; ++s)
            std::stable_sort(slots.begin() + cuts[s], slots.begin() + cuts[s + 1], byDifficulty);
    } else {
        std::stable_sort(slots.begin(), slots.end(), byDifficulty);
    }
    std::vector<LineLevel> out;
    for (auto& s : slots) out.push_back(std::move(s.level));
    return out;
}

}  // namespace levelgen
