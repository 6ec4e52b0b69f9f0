// The line stroke: starting, fitting edges, one-way and twice-drawn edges, reversing nodes,
// completion and undo.
#include <gtest/gtest.h>

#include "game/play/line_rules.h"

using namespace CtrlManager;

namespace {
// Nodes A B C D on a small square; lattice indices are arbitrary distinct numbers here.
constexpr int A = 100, B = 110, C = 750, D = 740;

LineStroke Board(std::vector<LineEdge> edges, std::vector<int> reversing = {}) {
    std::vector<LineNodeRule> nodes;
    for (int n : {A, B, C, D}) {
        const bool special = std::find(reversing.begin(), reversing.end(), n) != reversing.end();
        nodes.push_back({n, special ? kReversingNode : 0});
    }
    return LineStroke(std::move(nodes), std::move(edges));
}

LineEdge Two(int a, int b) {
    return {a, b, 0, false};
}
LineEdge One(int a, int b) {
    return {a, b, 1, false};
}
}  // namespace

TEST(LineRules, StartingTheStroke) {
    LineStroke s = Board({Two(A, B), One(C, B)});
    EXPECT_EQ(s.OnTriggerNode(D, true).step, LineStep::Ignored);   // no edge at D
    EXPECT_EQ(s.OnTriggerNode(A, false).step, LineStep::Ignored);  // a move cannot start it
    EXPECT_EQ(s.OnTriggerNode(A, true).step, LineStep::Started);
    // Until an edge is drawn, going down elsewhere starts afresh, even at the head of a
    // one-way edge that points into the node.
    EXPECT_EQ(s.OnTriggerNode(B, true).step, LineStep::Started);
    EXPECT_EQ(s.PointNodes, (std::vector<int>{B}));
    EXPECT_EQ(s.OnTriggerNode(B, false).step, LineStep::Ignored);  // the current end again
    EXPECT_EQ(s.OnTriggerNode(A, false).step, LineStep::Drawn);
    // Once drawn, a touch down on a node not joined to the end does nothing.
    EXPECT_EQ(s.OnTriggerNode(C, true).step, LineStep::Ignored);
    EXPECT_EQ(s.PointNodes, (std::vector<int>{B, A}));
}

TEST(LineRules, NodeWithEveryEdgeDrawnIsIgnored) {
    LineStroke s = Board({Two(A, B), Two(B, C)});
    s.OnTriggerNode(A, true);
    s.OnTriggerNode(B, false);
    EXPECT_FALSE(s.IfThisNodeCanClick(A));
    EXPECT_EQ(s.OnTriggerNode(A, true).step, LineStep::Ignored);
}

TEST(LineRules, OneWayEdgeRefusesTheWrongDirection) {
    LineStroke s = Board({One(B, A), Two(B, C)});
    s.OnTriggerNode(A, true);
    EXPECT_EQ(s.OnTriggerNode(B, false).step, LineStep::Ignored);
    EXPECT_TRUE(s.DrawLineIndex.empty());
    s.OnTriggerNode(B, true);
    EXPECT_EQ(s.OnTriggerNode(A, false).edge, 0);
}

TEST(LineRules, TwiceListedEdgeTakesTwoDragsAndRefusesAThird) {
    for (bool swapped : {false, true}) {
        LineStroke s = Board({Two(A, B), swapped ? Two(B, A) : Two(A, B), Two(A, C)});
        s.OnTriggerNode(A, true);
        EXPECT_EQ(s.OnTriggerNode(B, false).edge, 0) << swapped;  // the one listed first
        EXPECT_EQ(s.OnTriggerNode(A, false).edge, 1) << swapped;
        EXPECT_EQ(s.OnTriggerNode(B, false).step, LineStep::Ignored) << swapped;
        EXPECT_EQ(s.DrawLineIndex, (std::vector<int>{0, 1})) << swapped;
    }
}

TEST(LineRules, ReversingNodeTurnsItsUndrawnOneWayEdgesEachArrival) {
    // B reverses. Edges: 0 A-B two-way, 1 one-way B->C, 2 one-way D->B, 3 one-way A->B.
    LineStroke s = Board({Two(A, B), One(B, C), One(D, B), One(A, B)}, {B});
    s.OnTriggerNode(A, true);
    const LineTouchResult first = s.OnTriggerNode(B, false);  // draws edge 0
    EXPECT_EQ(first.reversed, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(s.Edges[1].StartIndex, C);
    EXPECT_EQ(s.Edges[2].StartIndex, B);
    EXPECT_EQ(s.Edges[3].StartIndex, B);
    // B -> A along the turned edge 3; arriving at A (ordinary) turns nothing.
    EXPECT_EQ(s.OnTriggerNode(A, false).edge, 3);
    // A -> B has nothing left to draw: edge 0 and 3 are drawn.
    EXPECT_EQ(s.OnTriggerNode(B, false).step, LineStep::Ignored);
}

TEST(LineRules, ReReversalTurnsBackAndLeavesDrawnEdgesAlone) {
    // B reverses. 0: A-B, 1: B-C, 2: C-B (twice-drawn pair), 3: one-way D->B, 4: one-way B->A.
    LineStroke s = Board({Two(A, B), Two(B, C), Two(C, B), One(D, B), One(B, A)}, {B});
    s.OnTriggerNode(A, true);
    EXPECT_EQ(s.OnTriggerNode(B, false).reversed, (std::vector<int>{3, 4}));  // turned
    s.OnTriggerNode(C, false);
    const LineTouchResult back = s.OnTriggerNode(B, false);  // second arrival
    EXPECT_EQ(back.reversed, (std::vector<int>{3, 4}));      // turned back
    EXPECT_EQ(s.Edges[3].StartIndex, D);
    EXPECT_EQ(s.Edges[4].StartIndex, B);
    EXPECT_EQ(s.OnTriggerNode(A, false).edge, 4);  // B->A is drawable again
    // An edge drawn before arriving at the reversing node is not turned.
    LineStroke t = Board({Two(A, B), One(B, C), Two(C, B), Two(B, D)}, {B});
    t.OnTriggerNode(A, true);
    t.OnTriggerNode(B, false);                     // turns 1: C->B
    EXPECT_EQ(t.OnTriggerNode(C, false).edge, 2);  // 1 cannot be drawn B->C now
    EXPECT_EQ(t.OnTriggerNode(B, false).edge, 1);  // C->B along the turned edge
    EXPECT_EQ(t.Edges[1].StartIndex, C);           // drawn before arriving: kept
}

TEST(LineRules, LastEdgeCompletesOnce) {
    LineStroke s = Board({Two(A, B), Two(B, C), Two(C, D)});
    s.OnTriggerNode(A, true);
    int overs = 0;
    for (int n : {B, C, D}) overs += s.OnTriggerNode(n, false).over ? 1 : 0;
    EXPECT_EQ(overs, 1);
    EXPECT_TRUE(s.IsPassLineLevel());
}

TEST(LineUndo, TakesBackTheLastEdgeAndForgetsTheStartWithTheFirst) {
    LineStroke s = Board({Two(A, B), Two(B, C)});
    EXPECT_EQ(s.GoBack().edge, -1);
    s.OnTriggerNode(A, true);
    s.OnTriggerNode(B, false);
    s.OnTriggerNode(C, false);
    LineUndoResult r = s.GoBack();
    EXPECT_EQ(r.edge, 1);
    EXPECT_FALSE(r.forgot);
    EXPECT_EQ(s.PointNodes, (std::vector<int>{A, B}));
    EXPECT_FALSE(s.Edges[1].IsConnect);
    r = s.GoBack();
    EXPECT_TRUE(r.forgot);
    EXPECT_TRUE(s.PointNodes.empty());
    // The next touch may start anywhere.
    EXPECT_EQ(s.OnTriggerNode(C, true).step, LineStep::Started);
}

TEST(LineUndo, UndoAndRestartPutTurnedEdgesBackAsTheyWere) {
    // A-B, then the one-way B->C and D->B: arriving at the reversing node B turns both.
    auto strokeOntoB = [] {
        LineStroke s = Board({Two(A, B), One(B, C), One(D, B)}, {B});
        s.OnTriggerNode(A, true);
        const LineTouchResult r = s.OnTriggerNode(B, false);
        EXPECT_EQ(r.reversed, (std::vector<int>{1, 2}));
        EXPECT_EQ(s.Edges[1].StartIndex, C);
        return s;
    };
    LineStroke undone = strokeOntoB();
    const LineUndoResult r = undone.GoBack();
    EXPECT_EQ(r.restored, (std::vector<int>{1, 2}));
    EXPECT_EQ(undone.Edges[1].StartIndex, B);
    EXPECT_EQ(undone.Edges[2].StartIndex, D);

    LineStroke restarted = strokeOntoB();
    ASSERT_EQ(restarted.OnTriggerNode(D, false).step, LineStep::Drawn);  // B->D, as turned
    restarted.Clear();
    EXPECT_EQ(restarted.Edges[1].StartIndex, B);
    EXPECT_EQ(restarted.Edges[2].StartIndex, D);
    EXPECT_TRUE(restarted.DrawLineIndex.empty());
    EXPECT_FALSE(restarted.Edges[0].IsConnect);
}
