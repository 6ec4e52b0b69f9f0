// The line solver's counts and the random player's success share on small fixtures.
#include <gtest/gtest.h>

#include "tools/levelgen/lib/line_layout.h"
#include "tools/levelgen/lib/line_rules.h"
#include "tools/levelgen/lib/line_solver.h"

namespace levelgen {
namespace {

constexpr int A = 1, B = 2, C = 3;

LineLevel Level(std::vector<LineEdge> edges, std::vector<int> reversing = {}) {
    LineLevel level;
    for (int n : {A, B, C}) {
        LineNode node;
        node.logicIndex = n;
        for (int r : reversing)
            if (r == n) node.special = kReversingNode;
        level.nodes.push_back(node);
    }
    level.edges = std::move(edges);
    return level;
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
    };
    for (const auto& c : cases) {
        const LineAnalysis a = AnalyseLine(c.level);
        EXPECT_TRUE(a.decided) << c.name;
        EXPECT_EQ(a.solutions, c.solutions) << c.name;
        EXPECT_NEAR(a.randomSuccess, c.success, 1e-12) << c.name;
        EXPECT_EQ(a.solvable, c.solutions > 0) << c.name;
        EXPECT_EQ(a.everyStrokeWins, c.success == 1.0) << c.name;
    }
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

}  // namespace
}  // namespace levelgen
