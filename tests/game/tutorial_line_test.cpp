// The line tutorial: only the demonstrated two-way edge is drawn, the hand moves to the next
// edge when the finger lifts, the rubber band keeps to the demonstrated direction, completion
// and replay.
#include <gtest/gtest.h>

#include "game/board/draw_line.h"
#include "platform/render/line_view.h"
#include "tutorial_fixture.h"

using namespace board_test;

namespace {

// The nodes of the tutorial layouts: a, b on top, c, d below.
constexpr int kA = 1426, kB = 1453, kC = 2706, kD = 2733;
constexpr int kA2 = 1298, kB2 = 1325, kC2 = 2834, kD2 = 2861;

class LineTutorial : public TutorialBoard {
  protected:
    LineTutorial() {
        LineData one;
        one.Nodes = {Node(kA, 0, 1), Node(kB, 0, 2), Node(kC, 0, 3), Node(kD, 0, 4)};
        one.Lines = {Line(kA, kB, 0), Line(kB, kC, 0), Line(kC, kD, 0)};
        StoreLine(0, 1, one);
        LineData two;
        two.Nodes = {Node(kA2, 0, 1), Node(kB2, 0, 2), Node(kC2, 0, 4), Node(kD2, 0, 3)};
        two.Lines = {Line(kA2, kB2, 0), Line(kB2, kD2, 0), Line(kD2, kC2, 0), Line(kC2, kA2, 0),
                     Line(kA2, kD2, 0)};
        StoreLine(0, 2, two);
    }
    void EnterLevel(int level) {
        ASSERT_TRUE(Enter(Mode::Line, 0, level));
        ASSERT_NE(Teach(), nullptr);
    }
    std::vector<int> Drawn() { return Teach()->drawLine()->DrawLineIndex; }
    std::size_t Points() { return Teach()->drawLine()->Points.size(); }
    engine::LineView* Band() { return Teach()->rubberBand()->Get<engine::LineView>(); }
    void Edge(int from, int to) {
        Down(NodeAt(from));
        Move(NodeAt(to));
        Up();
    }
};

TEST_F(LineTutorial, TheHandDemonstratesTheFirstEdgeAfterTheDelay) {
    EnterLevel(1);
    EXPECT_EQ(Hand()->position().xy(), NodeAt(kA));
    Down(NodeAt(kA));
    Move(NodeAt(kB));
    Up();
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(Points(), 0u);
    WaitForInput();
    EXPECT_TRUE(Const().CanPress);
    EXPECT_EQ(Teach()->currLine(), 0);
    Wait(Frames(1.05f));
    EXPECT_EQ(Hand()->position().xy(), NodeAt(kB));
    // One second of idleness later the edge is shown again.
    Wait(Frames(1.05f));
    EXPECT_TRUE(HandMoving());
    EXPECT_NE(Hand()->position().xy(), NodeAt(kB));
}

TEST_F(LineTutorial, OnlyTheDemonstratedEdgeIsDrawn) {
    EnterLevel(2);
    WaitForInput();
    // kA2-kD2 is an undrawn two-way edge from the start node, but not the one shown.
    Down(NodeAt(kA2));
    Move(NodeAt(kD2));
    EXPECT_TRUE(Drawn().empty());
    Up();
    // A stroke started off the demonstrated edge draws nothing from there ...
    Down(NodeAt(kC2));
    EXPECT_EQ(Points(), 1u);
    Move(NodeAt(kB2));
    EXPECT_TRUE(Drawn().empty());
    Up();
    // ... and a new touch on the edge's end moves the stroke's start there.
    Down(NodeAt(kB2));
    EXPECT_EQ(Teach()->drawLine()->Points.front().xy(), NodeAt(kB2));
    Move(NodeAt(kA2));
    EXPECT_EQ(Drawn(), std::vector<int>{0});
    EXPECT_EQ(Points(), 2u);
}

TEST_F(LineTutorial, TheNextEdgeWaitsForTheFingerToLift) {
    EnterLevel(1);
    WaitForInput();
    Down(NodeAt(kA));
    Move(NodeAt(kB));
    EXPECT_FALSE(Hand()->activeFlag());
    Move(NodeAt(kC));
    EXPECT_EQ(Drawn(), std::vector<int>{0});
    Up();
    EXPECT_TRUE(Hand()->activeFlag());
    EXPECT_EQ(Teach()->currLine(), 1);
    EXPECT_TRUE(HandMoving());
    // Touching the stroke's end again changes nothing; moving on to the shown neighbour does.
    Down(NodeAt(kB));
    EXPECT_EQ(Points(), 2u);
    Move(NodeAt(kC));
    EXPECT_EQ(Drawn(), (std::vector<int>{0, 1}));
}

TEST_F(LineTutorial, TheRubberBandKeepsToTheDemonstratedDirection) {
    EnterLevel(1);
    WaitForInput();
    Down(NodeAt(kA));
    const engine::Vec2 a = NodeAt(kA), b = NodeAt(kB);
    const engine::Vec2 along{(a.x + b.x) / 2, a.y + 0.3f};
    Move(along);
    EXPECT_EQ(Band()->GetPosition(0).xy(), a);
    EXPECT_NEAR(Band()->GetPosition(1).x, along.x, 1e-3f);
    EXPECT_NEAR(Band()->GetPosition(1).y, along.y, 1e-3f);
    const engine::Vec2 aside{a.x + 1.5f, a.y - 1.5f};  // 45 degrees off
    Move(aside);
    EXPECT_NEAR(Band()->GetPosition(1).x, along.x, 1e-3f);
    EXPECT_NEAR(Band()->GetPosition(1).y, along.y, 1e-3f);
}

TEST_F(LineTutorial, CompletingAndReplayingALevel) {
    EnterLevel(1);
    WaitForInput();
    Edge(kA, kB);
    Edge(kB, kC);
    EXPECT_EQ(host->overs, 0);
    Down(NodeAt(kC));
    Move(NodeAt(kD));
    EXPECT_EQ(host->overs, 1);
    EXPECT_TRUE(Teach()->isPass());
    EXPECT_FALSE(Teach()->rubberBand()->activeFlag());
    Up();
    EXPECT_FALSE(Hand()->activeFlag());

    Teach()->Reset();
    Const().CanPress = true;
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(Points(), 0u);
    for (const auto& line : world.FindFirstComponent<GameClass::TotalLineLine>()->CurrentLevelLines)
        EXPECT_FALSE(line.IsConnect());
    EXPECT_TRUE(Hand()->activeFlag());
    EXPECT_EQ(Hand()->position().xy(), NodeAt(kA));
    Wait(Frames(0.6f));
    EXPECT_TRUE(HandMoving());
    EXPECT_EQ(Teach()->currLine(), 0);
    Edge(kA, kB);
    Edge(kB, kC);
    Edge(kC, kD);
    EXPECT_EQ(host->overs, 2);
}

TEST_F(LineTutorial, DeleteLeavesNothingBehind) {
    EnterLevel(2);
    WaitForInput();
    Edge(kA2, kB2);
    Teach()->DeleteTeachManager();
    Wait(1);
    for (const char* name : {"TeachManager", "TotalNodeManager", "TotalLineManager", "DrawLine",
                             "zevAziz", "PoolManager", "Finger"})
        EXPECT_EQ(world.FindIncludingInactive(name), nullptr) << name;
}

}  // namespace
