// The nodes the keys number on a line board: the start nodes in reading order, the neighbours
// of the stroke's end clockwise from straight up, and only along edges the stroke may draw.
#include <gtest/gtest.h>

#include "game/rules/line_key_choices.h"

using namespace CtrlManager;

namespace {
// A centre node O and its eight neighbours round it, from straight up clockwise; F lies
// beyond E in the same direction.
enum : int { O = 1, N, NE, E, SE, S, SW, W, NW, F };

const std::vector<NodeSpot> kSpots = {
    {O, {0, 0}},  {N, {0, 2}},    {NE, {2, 2}}, {E, {2, 0}},   {SE, {2, -2}},
    {S, {0, -2}}, {SW, {-2, -2}}, {W, {-2, 0}}, {NW, {-2, 2}}, {F, {4, 0}},
};

LineEdge Two(int a, int b) {
    return {a, b, 0, false};
}
LineEdge One(int a, int b) {
    return {a, b, 1, false};
}

LineStroke Board(std::vector<LineEdge> edges, std::vector<int> reversing = {}) {
    std::vector<LineNodeRule> nodes;
    for (const NodeSpot& s : kSpots) {
        const bool special =
            std::find(reversing.begin(), reversing.end(), s.logicIndex) != reversing.end();
        nodes.push_back({s.logicIndex, special ? kReversingNode : 0});
    }
    return LineStroke(std::move(nodes), std::move(edges));
}
}  // namespace

TEST(LineKeyChoices, BeforeTheStrokeTheStartNodesInReadingOrder) {
    LineStroke s = Board({Two(SW, S), Two(E, O), Two(NW, N), One(SE, F)});
    // W and NE have no edge; the rows run from the top, each from the left.
    EXPECT_EQ(LineKeyChoices(s, kSpots), (std::vector<int>{NW, N, O, E, F, SW, S, SE}));
    // A node whose edges are all drawn is no start.
    s.Edges[0].IsConnect = true;
    EXPECT_EQ(LineKeyChoices(s, kSpots), (std::vector<int>{NW, N, O, E, F, SE}));
}

TEST(LineKeyChoices, TheNeighboursOfTheEndClockwiseFromStraightUp) {
    // Listed in no order; an edge to the node beyond E comes right after E.
    LineStroke s = Board({Two(O, W), Two(SE, O), Two(O, N), Two(O, F), Two(NW, O), Two(O, S),
                          Two(E, O), Two(O, NE), Two(SW, O)});
    s.OnTriggerNode(O, true);
    EXPECT_EQ(LineKeyChoices(s, kSpots), (std::vector<int>{N, NE, E, F, SE, S, SW, W, NW}));
}

TEST(LineKeyChoices, OnlyAlongEdgesTheStrokeMayDraw) {
    // Into O from N and from E one-way, out of O to S one-way, W twice, NW already drawn.
    LineStroke s =
        Board({Two(NW, O), One(N, O), One(E, O), One(O, S), Two(O, W), Two(W, O), Two(SW, SE)});
    s.OnTriggerNode(NW, true);
    s.OnTriggerNode(O, false);
    EXPECT_EQ(LineKeyChoices(s, kSpots), (std::vector<int>{S, W}));
    // After one of the twice-drawn edges, the other leads back.
    s.OnTriggerNode(W, false);
    EXPECT_EQ(LineKeyChoices(s, kSpots), (std::vector<int>{O}));
    s.OnTriggerNode(O, false);
    EXPECT_EQ(LineKeyChoices(s, kSpots), (std::vector<int>{S}));
}

TEST(LineKeyChoices, AReversingNodeTurnsWhichWaysAreOpen) {
    // Arriving on the reversing node O turns its one-way edges: N -> O becomes O -> N.
    LineStroke s = Board({Two(W, O), One(N, O), One(O, E)}, {O});
    s.OnTriggerNode(W, true);
    EXPECT_EQ(LineKeyChoices(s, kSpots), (std::vector<int>{O}));
    s.OnTriggerNode(O, false);
    EXPECT_EQ(LineKeyChoices(s, kSpots), (std::vector<int>{N}));
}

TEST(LineKeyChoices, TheLabelSitsClearOfTheNodesEdges) {
    const float d = 0.70710678f;
    struct Case {
        const char* what;
        std::vector<engine::Vec2> edges;
        engine::Vec2 side;
    };
    const Case cases[] = {
        {"no edges: up and right", {}, {d, d}},
        {"edges along the axes leave the diagonal", {{1, 0}, {0, 1}, {-1, 0}, {0, -1}}, {d, d}},
        {"an edge up and right: down and right", {{2, 2}}, {d, -d}},
        {"the diagonals taken: the first straight side clear",
         {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}},
         {0, 1}},
        {"an edge 20 degrees off the diagonal is too near",
         {{1, 0.7f}, {1, -1}, {-1, -1}},
         {-d, d}},
    };
    for (const Case& c : cases) {
        const engine::Vec2 side = LabelSide(c.edges);
        EXPECT_NEAR(side.x, c.side.x, 1e-4f) << c.what;
        EXPECT_NEAR(side.y, c.side.y, 1e-4f) << c.what;
    }
    // Edges every 30 degrees: no side is clear, the one farthest from them is taken.
    std::vector<engine::Vec2> dense;
    for (int k = 0; k < 12; ++k)
        dense.push_back({std::sin(k * 0.5235988f), std::cos(k * 0.5235988f)});
    const engine::Vec2 side = LabelSide(dense);
    EXPECT_NEAR(side.x * side.x + side.y * side.y, 1.0f, 1e-4f);
}
