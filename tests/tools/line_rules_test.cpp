// The line rules model: first fitting edge, one-way edges, twice-drawn copies, reversing
// nodes, the stored order's replay and the hint numbers.
#include <gtest/gtest.h>

#include "tools/levelgen/lib/line_rules.h"

namespace levelgen {
namespace {

// Nodes are named by small logic indices A=1, B=2, C=3, D=4 (their positions do not matter
// to the rules).
constexpr int A = 1, B = 2, C = 3, D = 4;

LineLevel Level(std::vector<LineEdge> edges, std::vector<int> reversing = {}) {
    LineLevel level;
    for (int n : {A, B, C, D}) {
        LineNode node;
        node.logicIndex = n;
        for (int r : reversing)
            if (r == n) node.special = kReversingNode;
        level.nodes.push_back(node);
    }
    level.edges = std::move(edges);
    return level;
}

TEST(LineRules, OneWayEdgeIsRefusedAgainstItsArrow) {
    LineStroke stroke(Level({{A, B, 1}}));
    stroke.TouchDown(B);
    EXPECT_FALSE(stroke.MoveTo(A));
    EXPECT_EQ(stroke.Current(), B);
    stroke.TouchDown(A);  // no edge drawn yet: the start moves
    EXPECT_TRUE(stroke.MoveTo(B));
    EXPECT_TRUE(stroke.IsComplete());
}

TEST(LineRules, StrokeStartsOnlyOnNodesWithUndrawnEdges) {
    LineStroke stroke(Level({{A, B, 0}, {B, C, 0}}));
    EXPECT_FALSE(stroke.TouchDown(D));
    EXPECT_FALSE(stroke.HasStarted());
    stroke.TouchDown(A);
    ASSERT_TRUE(stroke.MoveTo(B));
    EXPECT_FALSE(stroke.CanClick(A));  // all of A's edges are drawn
    EXPECT_FALSE(stroke.MoveTo(A));
    EXPECT_FALSE(stroke.MoveTo(B));  // the stroke's own end does nothing
    EXPECT_TRUE(stroke.MoveTo(C));
    EXPECT_TRUE(stroke.IsComplete());
}

TEST(LineRules, TwiceDrawnEdgeTakesTwoStrokesListedCopyFirst) {
    LineStroke stroke(Level({{B, A, 0}, {C, B, 0}, {A, B, 0}}));
    stroke.TouchDown(A);
    ASSERT_TRUE(stroke.MoveTo(B));
    ASSERT_TRUE(stroke.MoveTo(A));
    EXPECT_EQ(stroke.DrawnOrder(), (std::vector<int>{0, 2}));
    EXPECT_FALSE(stroke.MoveTo(B));  // a third stroke along it does nothing
}

TEST(LineRules, ReversingNodeTurnsUndrawnOneWayEdgesOnEachArrival) {
    // B reverses; B->C is one-way.
    LineStroke stroke(Level({{A, B, 0}, {B, D, 0}, {D, B, 0}, {B, C, 1}}, {B}));
    stroke.TouchDown(A);
    ASSERT_TRUE(stroke.MoveTo(B));  // arrival 1: the one-way edge turns to C->B
    EXPECT_EQ(stroke.Edges()[3].a, C);
    EXPECT_FALSE(stroke.MoveTo(C));
    ASSERT_TRUE(stroke.MoveTo(D));
    ASSERT_TRUE(stroke.MoveTo(B));  // arrival 2: it turns back
    EXPECT_EQ(stroke.Edges()[3].a, B);
    EXPECT_TRUE(stroke.MoveTo(C));
    EXPECT_TRUE(stroke.IsComplete());
}

TEST(LineRules, EdgeDrawnIntoAReversingNodeKeepsItsDirection) {
    LineStroke stroke(Level({{A, B, 1}, {B, C, 0}}, {B}));
    stroke.TouchDown(A);
    ASSERT_TRUE(stroke.MoveTo(B));
    EXPECT_EQ(stroke.Edges()[0].a, A);
}

TEST(LineRules, CopiesOfATwiceDrawnOneWayEdgeTurnSeparately) {
    // Both copies A->B one-way; B reverses. Drawing the first copy into B turns only the
    // second, undrawn copy, so the copies end up pointing opposite ways.
    LineStroke stroke(Level({{A, B, 1}, {A, B, 1}}, {B}));
    stroke.TouchDown(A);
    ASSERT_TRUE(stroke.MoveTo(B));
    EXPECT_EQ(stroke.Edges()[0].a, A);
    EXPECT_EQ(stroke.Edges()[1].a, B);
    EXPECT_TRUE(stroke.MoveTo(A));
    EXPECT_TRUE(stroke.IsComplete());
}

TEST(LineRules, ReplayOfTheStoredOrder) {
    struct Case {
        const char* name;
        LineLevel level;
        bool ok;
    };
    const Case cases[] = {
        {"plain path", Level({{A, B, 0}, {B, C, 1}, {C, D, 0}}), true},
        {"twice-drawn there and back", Level({{A, B, 0}, {B, A, 1}}), true},
        {"broken chain", Level({{A, B, 0}, {C, D, 0}}), false},
        {"stored against its arrow", Level({{A, B, 0}, {C, B, 1}}), false},
        // B turns B->C on arrival, so the later two-way copy is drawn in its place.
        {"one-way turned an odd number of times", Level({{A, B, 0}, {B, C, 1}, {B, C, 0}}, {B}),
         false},
        {"one-way turned and turned back", Level({{A, B, 0}, {B, D, 0}, {D, B, 0}, {B, C, 1}}, {B}),
         true},
    };
    for (const auto& c : cases) EXPECT_EQ(ReplayStoredLineOrder(c.level).empty(), c.ok) << c.name;
}

TEST(LineRules, HintsNumberTheNodesAlongTheStroke) {
    // A -> B -> C -> B -> D: B is passed twice and carries 2 and 4.
    const LineLevel level = Level({{A, B, 0}, {B, C, 0}, {C, B, 0}, {B, D, 0}});
    const auto numbers = LineHintNumbers(level);
    EXPECT_EQ(numbers[0], (std::vector<int>{1}));
    EXPECT_EQ(numbers[1], (std::vector<int>{2, 4}));
    EXPECT_EQ(numbers[2], (std::vector<int>{3}));
    EXPECT_EQ(numbers[3], (std::vector<int>{5}));
    EXPECT_EQ(CheckLineHints(level), "");
    EXPECT_NE(CheckLineHints(Level({{A, B, 0}, {C, D, 0}})), "");
}

}  // namespace
}  // namespace levelgen
