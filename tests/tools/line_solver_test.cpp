// The line solver's counts and the random player's success share on small fixtures, checked
// against every stroke the game's own rules allow.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "game/rules/line_rules.h"

#include "tools/levelgen/lib/level_json.h"
#include "tools/levelgen/lib/line_count.h"
#include "tools/levelgen/lib/line_figure.h"
#include "tools/levelgen/lib/line_layout.h"
#include "tools/levelgen/lib/line_quick_generator.h"
#include "tools/levelgen/lib/line_rules.h"
#include "tools/levelgen/lib/line_solver.h"
#include "tools/levelgen/lib/pack_plan.h"
#include "tools/levelgen/lib/validator.h"

namespace levelgen {
namespace {

constexpr int A = 1, B = 2, C = 3, D = 4;
// A share budget of no states: the count always splits the figure.
constexpr std::int64_t kSplitAlways = 0;

// A level of the nodes its edges name, in increasing logic index.
LineLevel Level(std::vector<LineEdge> edges, std::vector<int> reversing = {}) {
    std::set<int> ends;
    for (const auto& e : edges) ends.insert({e.a, e.b});
    LineLevel level;
    for (int n : ends) {
        LineNode node;
        node.logicIndex = n;
        for (int r : reversing)
            if (r == n) node.special = kReversingNode;
        level.nodes.push_back(node);
    }
    level.edges = std::move(edges);
    return level;
}

// Every stroke the game's own rules allow, touch by touch: the completing node sequences from
// every start, and the random player's success share (start uniform among the nodes that can
// be touched, then each move uniform among the nodes a touch would draw an edge to).
struct GameTally {
    std::uint64_t solutions = 0;
    double success = 0.0;
};

GameTally PlayEveryStroke(CtrlManager::LineStroke& stroke, const std::vector<int>& nodes) {
    if (stroke.IsPassLineLevel()) return {1, 1.0};
    const int start = stroke.PointNodes.front();
    GameTally tally;
    int moves = 0;
    for (int node : nodes) {
        if (stroke.OnTriggerNode(node, false).step != CtrlManager::LineStep::Drawn) continue;
        ++moves;
        const GameTally sub = PlayEveryStroke(stroke, nodes);
        tally.solutions += sub.solutions;
        tally.success += sub.success;
        stroke.GoBack();
        if (stroke.PointNodes.empty()) stroke.OnTriggerNode(start, true);  // forgotten by the undo
    }
    if (moves > 0) tally.success /= moves;
    return tally;
}

GameTally PlayEveryStroke(const LineLevel& level) {
    std::vector<CtrlManager::LineNodeRule> nodes;
    std::vector<int> logic;
    for (const auto& n : level.nodes) {
        nodes.push_back({n.logicIndex, n.special});
        logic.push_back(n.logicIndex);
    }
    std::vector<CtrlManager::LineEdge> edges;
    for (const auto& e : level.edges) edges.push_back({e.a, e.b, e.dir, false});
    GameTally total;
    int starts = 0;
    for (int start : logic) {
        CtrlManager::LineStroke stroke(nodes, edges);
        if (stroke.OnTriggerNode(start, true).step != CtrlManager::LineStep::Started) continue;
        ++starts;
        const GameTally t = PlayEveryStroke(stroke, logic);
        total.solutions += t.solutions;
        total.success += t.success;
    }
    if (starts > 0) total.success /= starts;
    return total;
}

TEST(LineSolver, CountsStrokesAndRandomSuccess) {
    struct Case {
        const char* name;
        LineLevel level;
        std::uint64_t solutions;
        double success;
    };
    const Case cases[] = {
        // From B the stroke goes one way and cannot come back for the other edge.
        {"path of two", Level({{A, B, 0}, {B, C, 0}}), 2, 2.0 / 3.0},
        {"triangle", Level({{A, B, 0}, {B, C, 0}, {C, A, 0}}), 6, 1.0},
        {"one-way pair", Level({{A, B, 1}, {B, C, 1}}), 1, 1.0 / 3.0},
        // Drawing A->B turns B->C around at B, so the level cannot be completed from A.
        {"reversal blocks", Level({{A, B, 1}, {B, C, 1}}, {B}), 0, 0.0},
        // C->B is one-way; arriving at B from A turns it round to B->C. B,A,B,C and C,B,A,B
        // complete; from A the stroke reaches B with the turned edge and a way back to A.
        {"reversal opens", Level({{A, B, 0}, {C, B, 1}, {B, A, 0}}, {B}), 2, 2.0 / 3.0},
        // The pair A-B is drawn twice: B,A,B,C and C,B,A,B; A is even, so no stroke from it.
        {"twice-drawn edge", Level({{B, A, 0}, {A, B, 0}, {B, C, 0}}), 2, 0.5},
        // A one-way and a two-way copy: A->B draws the one-way copy (first in the list), and
        // B->A the two-way one; from B the two-way copy goes first.
        {"one-way copy first", Level({{A, B, 1}, {B, A, 0}}), 2, 1.0},
        // Listed the other way, A->B draws the two-way copy and leaves the one-way edge
        // pointing away from the stroke's end.
        {"two-way copy first", Level({{A, B, 0}, {A, B, 1}}), 1, 0.5},
        {"two pieces", Level({{A, B, 0}, {C, D, 0}}), 0, 0.0},
    };
    for (const auto& c : cases) {
        const GameTally game = PlayEveryStroke(c.level);
        EXPECT_EQ(game.solutions, c.solutions) << c.name << " (the game's rules)";
        EXPECT_NEAR(game.success, c.success, 1e-12) << c.name << " (the game's rules)";
        for (const LineAnalysis& a : {AnalyseLine(c.level), CountLineStrokes(c.level)}) {
            EXPECT_TRUE(a.decided) << c.name;
            EXPECT_EQ(a.solutions, c.solutions) << c.name;
            EXPECT_NEAR(a.randomSuccess, c.success, 1e-12) << c.name;
            EXPECT_EQ(a.solvable, c.solutions > 0) << c.name;
            EXPECT_EQ(a.everyStrokeWins, c.success == 1.0) << c.name;
        }
    }
}

TEST(LineSolver, ExactCountAgreesWithTheGameOnRandomBoards) {
    // Small mixed boards (one-way edges, copies, reversing nodes) drawn as a random walk, so
    // most can be completed; the game's rules are played touch by touch for every stroke.
    std::mt19937 rng(16);
    int solvable = 0;
    for (int board = 0; board < 300; ++board) {
        const int nodes = 3 + static_cast<int>(rng() % 4);
        const int edgeCount = 3 + static_cast<int>(rng() % 7);
        std::vector<LineEdge> edges;
        int at = 1;
        for (int k = 0; k < edgeCount; ++k) {
            int next = 1 + static_cast<int>(rng() % (nodes - 1));
            if (next >= at) ++next;
            edges.push_back({at, next, rng() % 3 == 0 ? 1 : 0});
            at = next;
        }
        std::vector<int> reversing;
        for (int n = 1; n <= nodes; ++n)
            if (rng() % 3 == 0) reversing.push_back(n);
        const LineLevel level = Level(edges, reversing);
        const GameTally game = PlayEveryStroke(level);
        const LineAnalysis exact = CountLineStrokes(level);
        const LineAnalysis full = AnalyseLine(level);
        ASSERT_TRUE(exact.decided) << board;
        EXPECT_EQ(exact.solutions, game.solutions) << "board " << board;
        EXPECT_EQ(CountLineStrokes(level, 4'000'000, kSplitAlways).solutions, game.solutions)
            << "board " << board << " (split count)";
        EXPECT_NEAR(exact.randomSuccess, game.success, 1e-12) << "board " << board;
        EXPECT_EQ(exact.solution, full.solution) << "board " << board;
        solvable += exact.solvable;
        if (!exact.solvable) continue;
        LineStroke stroke(level);
        stroke.TouchDown(exact.solution[0]);
        for (size_t i = 1; i < exact.solution.size(); ++i) stroke.MoveTo(exact.solution[i]);
        EXPECT_TRUE(stroke.IsComplete()) << "board " << board;
    }
    EXPECT_GT(solvable, 100);  // the walks are not all spoilt by their one-way edges
}

TEST(LineSolver, ExactCountReportsAStateBudgetItCannotKeep) {
    const LineLevel level = Level({{A, B, 0}, {B, C, 0}, {C, A, 0}, {A, D, 0}, {D, B, 0}});
    EXPECT_TRUE(CountLineStrokes(level).decided);
    const LineAnalysis cut = CountLineStrokes(level, 3);
    EXPECT_FALSE(cut.decided);
    EXPECT_EQ(cut.solutions, 0u);
}

TEST(LineSolver, SolutionPlaysThroughTheRules) {
    // C->B is one-way; B reverses, so arriving at B from A turns it to B->C.
    const LineLevel level = Level({{A, B, 0}, {C, B, 1}, {B, A, 0}}, {B});
    const LineAnalysis a = SolveLine(level);
    ASSERT_TRUE(a.solvable);
    LineStroke stroke(level);
    stroke.TouchDown(a.solution[0]);
    for (size_t i = 1; i < a.solution.size(); ++i) EXPECT_TRUE(stroke.MoveTo(a.solution[i]));
    EXPECT_TRUE(stroke.IsComplete());
}

TEST(LineLayout, FlagsUnreadableDrawings) {
    const auto at = [](int col, int row) { return row * kLatticeSide + col; };
    LineLevel good;
    good.nodes = {{at(20, 20), 0, 1}, {at(40, 20), 0, 2}, {at(30, 40), 0, 3}};
    good.edges = {{at(20, 20), at(40, 20), 0}, {at(40, 20), at(30, 40), 0}};
    EXPECT_EQ(CheckLayout(good), "");

    LineLevel close = good;
    close.nodes[1].logicIndex = at(25, 20);
    close.edges = {{at(20, 20), at(25, 20), 0}};
    EXPECT_NE(CheckLayout(close), "");

    LineLevel through;  // the edge passes over the middle node
    through.nodes = {{at(10, 30), 0, 1}, {at(30, 31), 0, 0}, {at(50, 30), 0, 2}};
    through.edges = {{at(10, 30), at(50, 30), 0}};
    EXPECT_NE(CheckLayout(through), "");

    LineLevel narrow;  // two edges leave a node 16 degrees apart
    narrow.nodes = {{at(20, 30), 0, 1}, {at(52, 39), 0, 3}, {at(55, 30), 0, 2}};
    narrow.edges = {{at(55, 30), at(20, 30), 0}, {at(20, 30), at(52, 39), 0}};
    EXPECT_NE(CheckLayout(narrow), "");
}

TEST(LineLayout, RecentringFollowsTheBoardAndSettles) {
    // Nodes spanning columns 20 to 50 and rows 30 to 40 move 3 columns left and 3 rows up.
    std::vector<LineNode> nodes = {{30 * 64 + 20, 0, 1}, {40 * 64 + 50, 0, 2}};
    EXPECT_EQ(RecentringShift(nodes), 3 + 192);
    // Columns 10 to 20 and rows 5 to 15: the box is widened to row and column 32.
    nodes = {{5 * 64 + 10, 0, 1}, {15 * 64 + 20, 0, 2}};
    EXPECT_EQ(RecentringShift(nodes), -842);
    LineLevel level;
    level.nodes = nodes;
    level.edges = {{nodes[0].logicIndex, nodes[1].logicIndex, 0}};
    Recentre(level);
    EXPECT_EQ(RecentringShift(level.nodes), 0);
}

// k squares in a row, each joined to the next at a corner: every node has an even count of
// edge ends, so strokes are closed and may start anywhere. The count is k x 2^(k+2): the plain
// enumeration of the game's strokes gives it for small k; the counter must keep to it at 48
// edges, far past what the enumeration reaches.
LineLevel Necklace(int k) {
    const auto at = [](int row, int col) { return row * kLatticeSide + col; };
    std::vector<LineEdge> edges;
    for (int i = 0; i < k; ++i) {
        const int left = at(10, 2 + 4 * i), top = at(8, 4 + 4 * i), right = at(10, 6 + 4 * i),
                  bottom = at(12, 4 + 4 * i);
        edges.insert(edges.end(),
                     {{left, top, 0}, {top, right, 0}, {right, bottom, 0}, {bottom, left, 0}});
    }
    return Level(edges);
}

TEST(LineCount, CountsAFortyEightEdgeFigureOfKnownCount) {
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(PlayEveryStroke(Necklace(k)).solutions, static_cast<std::uint64_t>(k) << (k + 2))
            << k << " squares";
    const LineLevel level = Necklace(12);
    ASSERT_EQ(level.edges.size(), 48u);
    for (const LineAnalysis& a :
         {CountLineStrokes(level, 4'000'000, kSplitAlways), CountLineStrokes(level)}) {
        EXPECT_TRUE(a.decided);
        EXPECT_EQ(a.solutions, std::uint64_t{12} << 14);
    }
}

// Loops hanging from one node: the count takes each loop on its own and multiplies in the ways
// to fit it into the stroke's stays at the node, which must agree with playing every stroke.
TEST(LineCount, PartsHangingFromANodeCountAsThePlayedStrokes) {
    constexpr int V = 1, W = 2, X = 3, Y = 4, P = 5, Q = 6, R = 7;
    const std::vector<LineEdge> triangle = {{V, W, 0}, {W, X, 0}, {X, V, 0}};
    const std::vector<LineEdge> petal = {{V, Y, 0}, {Y, P, 0}, {P, V, 0}};
    const std::vector<LineEdge> third = {{V, Q, 0}, {Q, R, 0}, {R, V, 0}};
    const auto join = [](std::vector<std::vector<LineEdge>> parts) {
        std::vector<LineEdge> out;
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    // Y and P, joined to V twice each, and Q between them: one part, two loops from V.
    const std::vector<LineEdge> fourJoins = {{V, Y, 0}, {Y, V, 0}, {V, P, 0}, {P, V, 0},
                                             {Y, P, 0}, {P, Q, 0}, {Q, Y, 0}};
    // A tail from V makes V, where the petal hangs, one of the stroke's two ends.
    const std::vector<LineEdge> tail = {{V, R, 0}};
    struct Case {
        const char* name;
        LineLevel level;
    };
    const Case cases[] = {
        {"two loops", Level(join({triangle, petal}))},
        {"three loops", Level(join({triangle, petal, third}))},
        {"a part joined by four edges", Level(join({triangle, fourJoins}))},
        {"loops beside the stroke's ends", Level(join({triangle, petal, tail}))},
        // V turns the one-way edge X->V each time the stroke arrives: the triangle can be
        // drawn only before the petal, and the loops are tied.
        {"loops at a reversing node", Level(join({{{V, W, 0}, {W, X, 1}, {X, V, 1}}, petal}), {V})},
        {"one-way loops", Level(join({{{V, W, 1}, {W, X, 1}, {X, V, 1}}, petal, third}))},
    };
    for (const auto& c : cases) {
        const GameTally game = PlayEveryStroke(c.level);
        const LineAnalysis a = CountLineStrokes(c.level, 4'000'000, kSplitAlways);
        ASSERT_TRUE(a.decided) << c.name;
        EXPECT_GT(game.solutions, 0u) << c.name;
        EXPECT_EQ(a.solutions, game.solutions) << c.name;
        EXPECT_EQ(a.solution, AnalyseLine(c.level).solution) << c.name;
    }
}

TEST(LineCount, SplitCountAgreesWithTheStateCountOnRandomFigures) {
    // Drawings of the quick builder from 8 to 24 edges, with and without one-way edges,
    // twice-drawn edges and reversing nodes; the count over the stroke states splits nothing.
    LineTargets plain;
    plain.maxTwice = 2;
    plain.twiceChance = 0.2;
    plain.maxCrossings = 3;
    const LineTargets mixed = LineTargetsFor(7, 150);
    int counted = 0;
    for (const LineTargets& t : {plain, mixed})
        for (int edges = 8; edges <= 24; edges += 4)
            for (std::uint64_t seed = 1; seed <= 8; ++seed) {
                const auto level = BuildLineFigure(t, edges, seed * 1000 + edges);
                if (!level) continue;
                const std::string name =
                    std::to_string(edges) + " edges, seed " + std::to_string(seed);
                const LineAnalysis split = CountLineStrokes(*level, 4'000'000, kSplitAlways);
                const LineAnalysis full = CountLineStrokesByState(*level);
                ASSERT_TRUE(split.decided && full.decided) << name;
                EXPECT_EQ(split.solutions, full.solutions) << name;
                EXPECT_EQ(split.solution, full.solution) << name;
                EXPECT_EQ(split.everyStrokeWins, full.everyStrokeWins) << name;
                counted += split.solutions > 0;
            }
    EXPECT_GT(counted, 40);  // the builder's drawings can be completed
}

TEST(LineCount, SplitCountAgreesWithTheStateCountOnTheShippedLevels) {
    const std::string assets = std::string(STRANDIX_SOURCE_DIR) + "/assets";
    for (int pack = 0; pack < kPackCount; ++pack) {
        const auto nodes = ReadWholeFile(assets + "/" + LineNodeFileName(pack));
        const auto edges = ReadWholeFile(assets + "/" + LineEdgeFileName(pack));
        ASSERT_TRUE(nodes && edges) << pack;
        std::string error;
        const auto levels = ParseLinePack(*nodes, *edges, error);
        ASSERT_TRUE(levels) << error;
        for (size_t k = 0; k < levels->size(); ++k) {
            const LineLevel& level = (*levels)[k];
            const LineAnalysis split = CountLineStrokes(level, 4'000'000, kSplitAlways);
            const LineAnalysis full = CountLineStrokesByState(level);
            const std::string name =
                "pack " + std::to_string(pack) + " level " + std::to_string(k + 1);
            ASSERT_TRUE(split.decided && full.decided) << name;
            EXPECT_EQ(split.solutions, full.solutions) << name;
            EXPECT_EQ(split.solution, full.solution) << name;
        }
    }
}

TEST(LineQuickGenerator, MakesAFortyEightEdgeLevelThatPassesTheShippedProofs) {
    LineTargets t = LineTargetsFor(7, 199);
    t.minEdges = t.maxEdges = 48;
    const LineResult made = GenerateLineLevelQuickly(t, 2027);
    ASSERT_EQ(made.level.edges.size(), 48u);
    const LineLevelCheck check = CheckLineLevel(made.level, 7, kLevelsPerPack);
    EXPECT_TRUE(check.faults.empty()) << check.faults.front();
    EXPECT_TRUE(check.counted);
    EXPECT_EQ(check.solutions, made.solutions);
    EXPECT_GT(check.reversing, 0);
    EXPECT_GT(check.oneWay, 0);
    const LineResult again = GenerateLineLevelQuickly(t, 2027);
    ASSERT_EQ(again.level.edges.size(), made.level.edges.size());
    for (size_t k = 0; k < made.level.edges.size(); ++k) {
        EXPECT_EQ(again.level.edges[k].a, made.level.edges[k].a);
        EXPECT_EQ(again.level.edges[k].b, made.level.edges[k].b);
        EXPECT_EQ(again.level.edges[k].dir, made.level.edges[k].dir);
    }
}

}  // namespace
}  // namespace levelgen
