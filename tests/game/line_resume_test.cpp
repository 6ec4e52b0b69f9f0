// A line board laid again from its saved path: the same edges drawn and the same one-way edges
// turned by the reversing node, as the player left them.
#include <gtest/gtest.h>

#include "board_scene_fixture.h"

using namespace board_test;

namespace {
constexpr int At(int row, int column) {
    return column + 64 * row;
}
const int A = At(26, 26), B = At(26, 38), C = At(38, 38);

struct EdgeState {
    int a, b, dir;
    bool drawn;
    bool operator==(const EdgeState&) const = default;
};
std::vector<EdgeState> Edges(const CtrlManager::ClickManager& c) {
    std::vector<EdgeState> out;
    for (const auto& e : c.stroke().Edges)
        out.push_back({e.StartIndex, e.EndIndex, e.HaveDir, e.IsConnect});
    return out;
}

TEST_F(BoardScene, ALineBoardLaidAgainFromItsPathKeepsItsTurnedEdges) {
    // b reverses; c->b is one-way into b and turns to b->c when the stroke reaches b.
    LineData data;
    data.Nodes = {Node(A, 0, 1), Node(B, 2, 2), Node(C, 0, 3)};
    data.Lines = {Line(A, B, 0), Line(C, B, 1), Line(C, A, 0)};
    StoreLine(4, 3, data);
    ASSERT_TRUE(Enter(Mode::Line, 4, 3));
    Down(NodeAt(A));
    Move(NodeAt(B));
    Up();
    const std::vector<int> path = Controller()->BoardPath();
    ASSERT_EQ(path, (std::vector<int>{A, B}));
    const std::vector<EdgeState> left = Edges(*Controller());

    Controller()->DeleteManager();
    world.StepFrames(2);
    ASSERT_TRUE(Enter(Mode::Line, 4, 3));
    ASSERT_NE(Edges(*Controller()), left);  // a fresh board
    ASSERT_TRUE(Controller()->RestorePath(path));
    EXPECT_EQ(Edges(*Controller()), left);
    auto* arrow = world.Find("TotalLineManager")->GetChild(1)->GetChild(0);
    EXPECT_FLOAT_EQ(arrow->rotationInParent(), -90.0f);
    // And it finishes from there.
    Down(NodeAt(B));
    Move(NodeAt(C));
    Move(NodeAt(A));
    EXPECT_EQ(host->overs, 1);

    // A path that does not fit the level is refused.
    Controller()->DeleteManager();
    world.StepFrames(2);
    ASSERT_TRUE(Enter(Mode::Line, 4, 3));
    EXPECT_FALSE(Controller()->RestorePath({A, At(1, 1)}));
}

}  // namespace
