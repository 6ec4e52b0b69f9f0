/*
 * Checks fill and line levels and turns the results into a list of faults and a text report per
 * pack. ValidateDirectory reads and parses the files, then hands the levels to ValidatePacks,
 * which spreads them over worker threads and gathers the results once the workers have joined.
 * Each level check runs in two stages: structural faults are collected first and end the check,
 * because the replays, solvers and measurements that follow rely on a well-formed level. The
 * independent solve is then compared with the stored solution or tested by a replay. Faults are
 * plain strings; file name and level number are put in front only while reporting.
 */
#include "tools/levelgen/lib/validator.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <set>
#include <thread>

#include "game/rules/fill_geometry.h"
#include "game/rules/solution_replay.h"
#include "tools/levelgen/lib/fill_rules.h"
#include "tools/levelgen/lib/fill_solver.h"
#include "tools/levelgen/lib/level_json.h"
#include "tools/levelgen/lib/line_count.h"
#include "tools/levelgen/lib/line_layout.h"
#include "tools/levelgen/lib/line_rules.h"
#include "tools/levelgen/lib/line_solver.h"

namespace levelgen {
namespace {

// CheckFillLevel demands an exact layout for these levels of pack 0. IsTutorial has its own
// literal 2, so changing the number of tutorials means changing both.
constexpr int kFillTutorialLevels = 2;
// In pack 0, level 10 must contain a one-way edge and levels 1 to 9 must not; levels after it may
// go either way.
constexpr int kLineFirstOneWay = 10;
// The same rule for edges listed twice: forbidden in levels 1 to 19 of pack 0, required in level
// 20.
constexpr int kLineFirstTwice = 20;
constexpr int kMaxLevelsPerFile = 250;
// Inclusive limit: 4 crossings pass, 5 are a fault.
constexpr int kMaxCrossings = 4;
// Far above what the shipped levels need (0.16 M at most); at the cap the table takes 128 MB.
constexpr std::int64_t kLineCountStates = 2'000'000;

// pack counts from 0 and number from 1, so this is true for the first two levels of the first
// pack, in both modes. It lifts two rules: a fill tutorial may have several solutions, and in a
// line tutorial every stroke may win.
bool IsTutorial(int pack, int number) {
    return pack == 0 && number <= 2;
}

// Takes its vector by value because it sorts, and the caller's order must stay as it was. An even
// count gives the upper of the two middle values, never an average: {1, 2, 3, 4} has size 4, so
// v[2] = 3 is returned.
template <typename T>
T Median(std::vector<T> v) {
    if (v.empty()) return T{};
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// An empty list is possible even for a pack with levels, when none of them could be counted
// exactly; the report then shows "-".
std::string MinMedianMax(const std::vector<std::uint64_t>& v) {
    if (v.empty()) return "-";
    return std::to_string(*std::min_element(v.begin(), v.end())) + "/" + std::to_string(Median(v)) +
           "/" + std::to_string(*std::max_element(v.begin(), v.end()));
}

// Three doubles are passed whatever the format says; printf ignores arguments left over, so
// "%.1f%%" uses only the first. Each conversion must be one for double, and text beyond 127
// characters is cut off.
std::string Fmt(const char* format, double a, double b, double c) {
    char buf[128];
    std::snprintf(buf, sizeof buf, format, a, b, c);
    return buf;
}

}  // namespace

bool GameLaysOutFillWidth(int width) {
    return CtrlManager::FillGeometryForWidth(width).has_value();
}

// Collects as many structural faults as it can in one pass, but returns at once where going on
// would divide by zero or use an index outside the grid. Fields of the result that were not
// reached keep their defaults, and the pack report counts them as such.
FillLevelCheck CheckFillLevel(const FillLevel& level, int pack, int number) {
    FillLevelCheck out;
    auto& f = out.faults;
    const int w = level.width;
    // Must come before the loop below, which divides by w to get rows and columns.
    if (w < 1 || w > kMaxFillSolveSide) {
        f.push_back("width " + std::to_string(w) + " is not one of 1 to " +
                    std::to_string(kMaxFillSolveSide));
        return out;
    }
    if (level.cells.empty()) {
        f.push_back("no cells");
        return out;
    }
    std::set<int> indices, orders;
    int minR = w, minC = w, maxR = -1, maxC = -1;
    for (const auto& c : level.cells) {
        // With width 5 the valid indices are 0 to 24; index 25 would be taken for row 5, which the
        // square grid does not have.
        if (c.index < 0 || c.index >= w * w) {
            f.push_back("cell index " + std::to_string(c.index) + " is outside the index space");
            return out;
        }
        // A repeated cell is noted without leaving the loop, so later cells are still examined.
        if (!indices.insert(c.index).second)
            f.push_back("cell " + std::to_string(c.index) + " twice");
        orders.insert(c.order);
        minR = std::min(minR, c.index / w);
        maxR = std::max(maxR, c.index / w);
        minC = std::min(minC, c.index % w);
        maxC = std::max(maxC, c.index % w);
    }
    // A level must be pushed into the top left corner. Cells 6 and 7 at width 5 lie in row 1,
    // columns 1 and 2, so both minimums are 1 and the level is refused.
    if (minR != 0 || minC != 0) f.push_back("the used rows and columns do not start at 0");
    const int n = static_cast<int>(level.cells.size());
    // N distinct integers with smallest 1 and largest N can only be 1 to N. Orders 1, 2, 2, 4
    // leave a set of three for four cells and fail on the size. The set is not empty here, since a
    // level without cells has already returned.
    if (static_cast<int>(orders.size()) != n || *orders.begin() != 1 || *orders.rbegin() != n)
        f.push_back("order values are not 1 to N each once");
    // The board, the start cell and the stored path are built from these cells, so none of that is
    // attempted on a malformed level.
    if (!f.empty()) return out;
    // Share of the bounding rectangle that is filled; this works because the used rows and columns
    // start at 0. Cells 0, 1, 2, 7, 8, 9 at width 5 span 2 rows and 5 columns, giving 6 / 10 =
    // 0.6.
    out.density = static_cast<double>(n) / ((maxR + 1) * (maxC + 1));

    const FillBoard board = BoardOf(level);
    const int start = StartOf(level);
    const std::vector<int> stored = StoredPath(level);
    if (const std::string r = ReplayFillPath(board, start, stored); !r.empty())
        f.push_back("stored solution: " + r);
    // The game's own rules only take the sides it lays out (wider levels are shipped nowhere).
    if (GameLaysOutFillWidth(w)) {
        // The game gets the raw indices and order values rather than the path built above, so a
        // mistake in StoredPath cannot hide from this second replay.
        std::vector<int> cellIndices, cellOrders;
        for (const auto& c : level.cells) {
            cellIndices.push_back(c.index);
            cellOrders.push_back(c.order);
        }
        const auto game = CtrlManager::ReplayFillSolution(level.width, cellIndices, cellOrders);
        if (!game.ok) f.push_back("the game's rules refuse the stored solution: " + game.why);
    }

    // Independent solve from the start cell only.
    const FillCount count = CountFillSolutions(board, start, 2);
    out.solutions = count.count;
    out.usedExact = count.usedExact;
    // An undecided count is reported as such and not also as "no solution", since a count of 0
    // proves nothing then.
    if (!count.decided)
        f.push_back("the solution count is out of reach");
    else if (count.count == 0)
        f.push_back("no solution from the start cell");
    if (count.count > 1 && !IsTutorial(pack, number)) f.push_back("more than one solution");
    // Compared step by step, so a path over the same cells in another order counts as different.
    // The test is skipped when the counter hands back no path.
    if (count.count == 1 && !count.first.empty() && count.first != stored)
        f.push_back("the only solution differs from the stored one");
    // The start is left out because it may itself be an end of the path. In the straight tutorial
    // 0, 1, 2, 3, 4, cells 0 and 4 both have one neighbour; 0 is the start, so one pendant remains
    // and the rule holds.
    if (count.count == 1) {
        int pendants = 0;
        for (int c = 0; c < board.CellCount(); ++c)
            if (board.PositionOf(c) != start && board.Degree(c) == 1) ++pendants;
        if (pendants != 1) f.push_back("a unique board must have exactly one pendant cell");
    }
    out.decisions = FillDecisionPoints(board, stored);

    // The cells are compared in drawing order. Level 1 runs along the top row; level 2 goes right
    // to cell 2, down to 7 (2 + 5), then right to 9. These indices mean that shape only at width
    // 5, hence the test of w.
    if (pack == 0 && number <= kFillTutorialLevels) {
        const std::vector<int> want =
            number == 1 ? std::vector<int>{0, 1, 2, 3, 4} : std::vector<int>{0, 1, 2, 7, 8, 9};
        if (w != 5 || stored != want) f.push_back("not the tutorial layout");
    }
    return out;
}

// The structural pass does not stop at the first fault, except for a level without nodes or edges:
// later code reads edges[0]. Replays, layout checks and the exact count run only when that pass
// found nothing.
LineLevelCheck CheckLineLevel(const LineLevel& level, int pack, int number) {
    LineLevelCheck out;
    auto& f = out.faults;
    if (level.nodes.empty() || level.edges.empty()) {
        f.push_back("no nodes or no edges");
        return out;
    }
    std::set<int> nodeSet;
    for (size_t i = 0; i < level.nodes.size(); ++i) {
        const auto& n = level.nodes[i];
        if (n.logicIndex < 0 || n.logicIndex >= kLatticeSide * kLatticeSide)
            f.push_back("node " + std::to_string(n.logicIndex) + " is off the lattice");
        // Strictly increasing also rules out duplicates, so nodeSet has as many entries as the
        // level has nodes.
        if (i > 0 && n.logicIndex <= level.nodes[i - 1].logicIndex)
            f.push_back("nodes are not in increasing logic index");
        nodeSet.insert(n.logicIndex);
        if (n.special == kReversingNode) ++out.reversing;
    }
    std::map<std::pair<int, int>, int> pairs;
    std::set<int> touched;
    for (size_t k = 0; k < level.edges.size(); ++k) {
        const auto& e = level.edges[k];
        if (e.dir != 0 && e.dir != 1) f.push_back("edge " + std::to_string(k) + ": dir not 0 or 1");
        if (!nodeSet.count(e.a) || !nodeSet.count(e.b))
            f.push_back("edge " + std::to_string(k) + " ends on no node");
        if (e.a == e.b) f.push_back("edge " + std::to_string(k) + " is a loop");
        // The stored edges are themselves the solution stroke: each edge leaves from the node
        // where the one before it ended.
        if (k > 0 && e.a != level.edges[k - 1].b)
            f.push_back("edge " + std::to_string(k) + " does not start where edge " +
                        std::to_string(k - 1) + " ends");
        // The key ignores direction, so 3 to 4 and 4 to 3 are copies of one edge. The pair enters
        // twice once, on its second copy; a third copy is a fault.
        const int count = ++pairs[{std::min(e.a, e.b), std::max(e.a, e.b)}];
        if (count > 2) f.push_back("an edge is listed more than twice");
        if (count == 2) ++out.twice;
        out.oneWay += e.dir == 1;
        touched.insert(e.a);
        touched.insert(e.b);
    }
    if (touched.size() != nodeSet.size()) f.push_back("a node has no edge");
    // Needs its own pass, because the first copy of a pair cannot be known as such until the
    // second has been seen. Two-way edges 3 to 4 and 4 to 3 give twice = 1 but special = 2. A
    // one-way edge in such a pair still counts once.
    for (const auto& e : level.edges)
        out.special += e.dir == 1 || pairs[{std::min(e.a, e.b), std::max(e.a, e.b)}] == 2;
    for (const auto& n : level.nodes)
        if (n.logicIndex == level.edges[0].a && n.order != 1)
            f.push_back("the start node does not carry order value 1");
    // From here on edges end on existing nodes and form one connected stroke.
    if (!f.empty()) return out;

    if (const std::string r = ReplayStoredLineOrder(level); !r.empty())
        f.push_back("stored order: " + r);
    {
        std::vector<CtrlManager::LineNodeRule> gameNodes;
        for (const auto& n : level.nodes) gameNodes.push_back({n.logicIndex, n.special});
        std::vector<CtrlManager::LineEdge> gameEdges;
        for (const auto& e : level.edges) gameEdges.push_back({e.a, e.b, e.dir, false});
        const auto game = CtrlManager::ReplayLineSolution(gameNodes, gameEdges);
        if (!game.ok) f.push_back("the game's rules refuse the stored order: " + game.why);
    }
    if (const std::string r = CheckLineHints(level); !r.empty()) f.push_back("hints: " + r);
    if (const std::string r = CheckLayout(level); !r.empty()) f.push_back("layout: " + r);
    out.crossings = CountCrossings(level);
    if (out.crossings > kMaxCrossings)
        f.push_back(std::to_string(out.crossings) + " crossings make the drawing hard to read");

    // Independent solve with an exact count of solutions and of the random player's success,
    // then the first solution stroke through the rule model.
    const LineAnalysis a = CountLineStrokes(level, kLineCountStates);
    // Also true for a level proven to have no solution; its 0 then enters the report's solution
    // figures.
    out.counted = a.decided;
    if (!a.decided) {
        f.push_back("the solution count is out of reach: more than " +
                    std::to_string(kLineCountStates) + " stroke states");
        // Simulated strokes still measure the difficulty for the report.
        out.randomSuccess = SimulateRandomStrokes(level, 4000, 7);
        // A sample can only suggest this, but a share of exactly 1.0 is treated like the exact
        // result and may add the fault below to the one about the count.
        out.everyStrokeWins = out.randomSuccess == 1.0;
    } else if (!a.solvable) {
        f.push_back("no solution");
    } else {
        // The solver's answer is not taken on trust: its nodes are drawn one by one, and only the
        // stroke's own state decides whether the level is complete.
        LineStroke stroke(level);
        stroke.TouchDown(a.solution[0]);
        for (size_t i = 1; i < a.solution.size(); ++i) stroke.MoveTo(a.solution[i]);
        if (!stroke.IsComplete()) f.push_back("the solver's stroke does not complete the level");
        out.randomSuccess = a.randomSuccess;
        out.everyStrokeWins = a.everyStrokeWins;
        out.solutions = a.solutions;
    }
    if (out.everyStrokeWins && !IsTutorial(pack, number))
        f.push_back("every stroke completes the level");

    // New elements are introduced at fixed levels of the first pack only; later packs may use
    // one-way and twice-drawn edges from level 1.
    if (pack == 0) {
        if (IsTutorial(pack, number) &&
            (out.oneWay > 0 || out.twice > 0 || out.reversing > 0 || level.edges.size() > 6))
            f.push_back("a tutorial level must have a handful of two-way edges only");
        if (number < kLineFirstOneWay && out.oneWay > 0)
            f.push_back("one-way edge before level 10");
        if (number == kLineFirstOneWay && out.oneWay == 0)
            f.push_back("level 10 has no one-way edge");
        if (number < kLineFirstTwice && out.twice > 0)
            f.push_back("twice-drawn edge before level 20");
        if (number == kLineFirstTwice && out.twice == 0)
            f.push_back("level 20 has no twice-drawn edge");
    }
    // Packs 0 and 1 must do without reversing nodes; from pack 2 on they are allowed but not
    // required.
    if (pack < 2 && out.reversing > 0) f.push_back("reversing node before the Medium pack");
    return out;
}

// The report and the order of faults do not depend on the number of threads, since results are
// stored by job index and read in job order after the join.
ValidationReport ValidatePacks(const std::vector<std::vector<FillLevel>>& fill,
                               const std::vector<std::vector<LineLevel>>& line, int threads) {
    ValidationReport report;
    struct Job {
        // mode is 0 for fill and 1 for line; pack counts from 0 and number from 1, as the level
        // checks expect.
        int mode, pack, number;
    };
    std::vector<Job> jobs;
    for (int p = 0; p < static_cast<int>(fill.size()); ++p)
        for (int k = 0; k < static_cast<int>(fill[static_cast<size_t>(p)].size()); ++k)
            jobs.push_back({0, p, k + 1});
    for (int p = 0; p < static_cast<int>(line.size()); ++p)
        for (int k = 0; k < static_cast<int>(line[static_cast<size_t>(p)].size()); ++k)
            jobs.push_back({1, p, k + 1});
    // Both vectors have the full job count, so a job's index serves for either mode; the slot in
    // the other vector stays unused. They must not be resized while workers write to them.
    std::vector<FillLevelCheck> fillChecks(jobs.size());
    std::vector<LineLevelCheck> lineChecks(jobs.size());
    std::atomic<size_t> next{0};
    const auto worker = [&] {
        for (;;) {
            // fetch_add gives each index to one worker only, so no two threads write the same slot
            // and no lock is needed. Slow levels do not hold up the rest, as a free worker simply
            // takes the next job.
            const size_t j = next.fetch_add(1);
            if (j >= jobs.size()) return;
            const Job& job = jobs[j];
            if (job.mode == 0)
                fillChecks[j] = CheckFillLevel(
                    fill[static_cast<size_t>(job.pack)][static_cast<size_t>(job.number - 1)],
                    job.pack, job.number);
            else
                lineChecks[j] = CheckLineLevel(
                    line[static_cast<size_t>(job.pack)][static_cast<size_t>(job.number - 1)],
                    job.pack, job.number);
        }
    };
    std::vector<std::thread> pool;
    // At least one worker is started even for a thread count of 0 or less; without it no level
    // would be checked and the default results would be reported.
    for (int t = 0; t < std::max(1, threads); ++t) pool.emplace_back(worker);
    for (auto& t : pool) t.join();

    std::string& text = report.text;
    // Runs on through both report loops and must step exactly as the jobs were queued: fill packs
    // first, then line packs, levels in order. Changing one order without the other would attach
    // results to the wrong levels.
    size_t j = 0;
    for (int p = 0; p < static_cast<int>(fill.size()); ++p) {
        const auto& levels = fill[static_cast<size_t>(p)];
        const std::string file = FillFileName(p);
        if (levels.size() < static_cast<size_t>(kLevelsPerPack) ||
            levels.size() > kMaxLevelsPerFile)
            report.faults.push_back(file + ": holds " + std::to_string(levels.size()) + " levels");
        std::vector<int> cells, decisions, widths;
        std::vector<double> density;
        int unique = 0, exact = 0;
        for (size_t k = 0; k < levels.size(); ++k, ++j) {
            const auto& c = fillChecks[j];
            for (const auto& fault : c.faults)
                report.faults.push_back(file + " level " + std::to_string(k + 1) + ": " + fault);
            // Added here rather than in CheckFillLevel, so it bears on levels in a pack and not on
            // a level checked by itself.
            if (!GameLaysOutFillWidth(levels[k].width))
                report.faults.push_back(file + " level " + std::to_string(k + 1) + ": width " +
                                        std::to_string(levels[k].width) +
                                        " is not a side the game lays out (5 to 12)");
            cells.push_back(static_cast<int>(levels[k].cells.size()));
            widths.push_back(levels[k].width);
            decisions.push_back(c.decisions);
            density.push_back(c.density);
            unique += c.solutions == 1;
            exact += c.usedExact;
        }
        // The minimum and maximum below are dereferenced, which an empty pack would not allow. It
        // has consumed no jobs, so j is still right for the next pack.
        if (levels.empty()) continue;
        // A level that failed early enters these figures with its defaults, such as density 0 and
        // 0 decision points, and can pull the minimum down.
        text += "fill " + std::string(kPackNames[p]) + ": " + std::to_string(levels.size()) +
                " levels, width " +
                std::to_string(*std::min_element(widths.begin(), widths.end())) + "-" +
                std::to_string(*std::max_element(widths.begin(), widths.end())) + ", cells " +
                Fmt("%.0f/%.0f/%.0f", *std::min_element(cells.begin(), cells.end()), Median(cells),
                    *std::max_element(cells.begin(), cells.end())) +
                " (min/median/max), filled " +
                Fmt("%.2f/%.2f/%.2f", *std::min_element(density.begin(), density.end()),
                    Median(density), *std::max_element(density.begin(), density.end())) +
                ", one solution " + Fmt("%.1f%%", 100.0 * unique / levels.size(), 0, 0) +
                " (exact method " + std::to_string(exact) + "), decision points " +
                Fmt("%.0f/%.0f/%.0f", *std::min_element(decisions.begin(), decisions.end()),
                    Median(decisions), *std::max_element(decisions.begin(), decisions.end())) +
                "\n";
    }
    for (int p = 0; p < static_cast<int>(line.size()); ++p) {
        const auto& levels = line[static_cast<size_t>(p)];
        const std::string file = LineNodeFileName(p) + "+" + LineEdgeFileName(p);
        if (levels.size() < static_cast<size_t>(kLevelsPerPack) ||
            levels.size() > kMaxLevelsPerFile)
            report.faults.push_back(file + ": holds " + std::to_string(levels.size()) + " levels");
        std::vector<int> nodes, edges, crossings;
        std::vector<double> success;
        std::vector<std::uint64_t> solutions;
        int oneWay = 0, totalEdges = 0, twice = 0, special = 0, reversingLevels = 0;
        for (size_t k = 0; k < levels.size(); ++k, ++j) {
            const auto& c = lineChecks[j];
            for (const auto& fault : c.faults)
                report.faults.push_back(file + " level " + std::to_string(k + 1) + ": " + fault);
            nodes.push_back(static_cast<int>(levels[k].nodes.size()));
            edges.push_back(static_cast<int>(levels[k].edges.size()));
            totalEdges += static_cast<int>(levels[k].edges.size());
            success.push_back(c.randomSuccess);
            crossings.push_back(c.crossings);
            // An uncounted level holds 0 solutions as a default, which would be mistaken for a
            // real minimum.
            if (c.counted) solutions.push_back(c.solutions);
            oneWay += c.oneWay;
            twice += c.twice;
            special += c.special;
            reversingLevels += c.reversing > 0;
        }
        if (levels.empty()) continue;
        // Edge shares are taken over the whole pack, not averaged per level: 3 one-way edges among
        // 60 give 5.0%. The divisor is at least 1 in case no level has an edge.
        text += "line " + std::string(kPackNames[p]) + ": " + std::to_string(levels.size()) +
                " levels, nodes " +
                Fmt("%.0f/%.0f/%.0f", *std::min_element(nodes.begin(), nodes.end()), Median(nodes),
                    *std::max_element(nodes.begin(), nodes.end())) +
                ", edges " +
                Fmt("%.0f/%.0f/%.0f", *std::min_element(edges.begin(), edges.end()), Median(edges),
                    *std::max_element(edges.begin(), edges.end())) +
                ", crossings " +
                Fmt("%.0f/%.0f/%.0f", *std::min_element(crossings.begin(), crossings.end()),
                    Median(crossings), *std::max_element(crossings.begin(), crossings.end())) +
                ", one-way " + Fmt("%.1f%%", 100.0 * oneWay / std::max(1, totalEdges), 0, 0) +
                ", twice-drawn pairs " + std::to_string(twice) + ", special edges " +
                Fmt("%.1f%%", 100.0 * special / std::max(1, totalEdges), 0, 0) +
                ", levels with reversing nodes " + std::to_string(reversingLevels) +
                ", random stroke success " +
                Fmt("%.4f/%.4f/%.4f", *std::min_element(success.begin(), success.end()),
                    Median(success), *std::max_element(success.begin(), success.end())) +
                " (min/median/max), solutions " + MinMedianMax(solutions) +
                " (min/median/max) counted exactly on " + std::to_string(solutions.size()) +
                " of " + std::to_string(levels.size()) + " levels\n";
    }
    return report;
}

// A file that cannot be read or parsed leaves its pack empty but in place, so pack numbers still
// match and the other packs are checked. Such a pack also gets the "holds 0 levels" fault from
// ValidatePacks.
ValidationReport ValidateDirectory(const std::string& dir, int threads) {
    ValidationReport report;
    std::vector<std::vector<FillLevel>> fill(kPackCount);
    std::vector<std::vector<LineLevel>> line(kPackCount);
    for (int p = 0; p < kPackCount; ++p) {
        std::string error;
        const std::string fillPath = dir + "/" + FillFileName(p);
        if (const auto text = ReadWholeFile(fillPath)) {
            if (auto levels = ParseFillPack(*text, error))
                fill[static_cast<size_t>(p)] = std::move(*levels);
            else
                report.faults.push_back(FillFileName(p) + ": " + error);
        } else {
            report.faults.push_back(FillFileName(p) + ": cannot be read");
        }
        const auto nodes = ReadWholeFile(dir + "/" + LineNodeFileName(p));
        const auto edges = ReadWholeFile(dir + "/" + LineEdgeFileName(p));
        // Nodes and edges describe the same levels, so one without the other cannot be parsed; a
        // single fault names both files.
        if (nodes && edges) {
            if (auto levels = ParseLinePack(*nodes, *edges, error))
                line[static_cast<size_t>(p)] = std::move(*levels);
            else
                report.faults.push_back(LineNodeFileName(p) + ": " + error);
        } else {
            report.faults.push_back(LineNodeFileName(p) + " or " + LineEdgeFileName(p) +
                                    ": cannot be read");
        }
    }
    ValidationReport checked = ValidatePacks(fill, line, threads);
    // Reading and parsing faults come before those of the levels.
    report.faults.insert(report.faults.end(), checked.faults.begin(), checked.faults.end());
    report.text = checked.text;
    return report;
}

}  // namespace levelgen
