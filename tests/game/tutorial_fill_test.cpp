// The fill tutorial: the scripted path of Easy 1 and 2, the refused touches, the hand and its
// replays, completion and replay of the level.
#include <gtest/gtest.h>

#include <vector>

#include "tutorial_fixture.h"

using namespace board_test;

namespace {

// Strokes are sent as touches to the tutorial controller, and the tests then read back the path it
// accepted, the host's count of completions and the place of the hand. Cells are numbered along
// rows of five, so level 2 runs 0, 1, 2, then down to 7 and on to 9. Input is refused until
// WaitForInput has let the first delay pass.
class FillTutorial : public TutorialBoard {
  protected:
    // A failed ASSERT leaves just this method, not the test that called it. A tutorial level has
    // its own controller in place of the ordinary one, hence the null check.
    void EnterLevel(int level) {
        ASSERT_TRUE(Enter(Mode::Fill, 0, level));
        ASSERT_NE(Teach(), nullptr);
        EXPECT_EQ(Controller(), nullptr);
    }
    // Down on the first cell, moves over the others.
    void Stroke(const std::vector<int>& cells) {
        for (std::size_t k = 0; k < cells.size(); ++k) {
            if (k == 0)
                Down(CellAt(cells[k]));
            else
                Move(CellAt(cells[k]));
        }
    }
    // The reference points into the current tutorial controller, so it must not be kept past
    // DeleteTeachManager.
    const std::vector<int>& Visited() { return Teach()->clickList(); }
};

TEST_F(FillTutorial, TouchesBeforeTheFirstDemonstrationAreIgnored) {
    EnterLevel(1);
    EXPECT_FALSE(Const().CanPress);
    Stroke({0, 1, 2});
    Up();
    EXPECT_TRUE(Visited().empty());
    WaitForInput();
    EXPECT_TRUE(Const().CanPress);
    EXPECT_TRUE(HandMoving());
}

TEST_F(FillTutorial, LevelOneFillsTheRowCellByCellAndCompletes) {
    EnterLevel(1);
    WaitForInput();
    Stroke({0, 1, 2, 3});
    EXPECT_EQ(Visited(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(host->overs, 0);
    // The fifth cell completes the level while the finger is still down; no lift is needed.
    Move(CellAt(4));
    EXPECT_TRUE(Teach()->isPass());
    EXPECT_EQ(host->overs, 1);
    EXPECT_FALSE(Const().CanPress);
    auto* segments = world.FindFirstComponent<GameClass::TotalFillLine>();
    // Five cells in a path are joined by four segments.
    EXPECT_EQ(segments->RendererList.size(), 4u);
    // Lifting the finger on a solved board does not bring the hand back.
    Const().CanPress = true;
    // Completion cleared CanPress, so it is set by hand above to let this lift reach the tutorial.
    Up();
    Wait(Frames(1.0f));
    EXPECT_FALSE(Hand()->activeFlag());
}

TEST_F(FillTutorial, RefusedTouches) {
    // A refused touch leaves the path as it was and does not end the stroke: in 0, 1, 2, 1, 3 the
    // second touch on 1 is dropped and 3 still follows 2.
    struct Case {
        int level;
        std::vector<int> stroke;
        std::vector<int> visited;
    } cases[] = {
        {1, {1, 2}, {}},         // only the start cell begins the path
        {1, {0, 2}, {0}},        // no skipping a cell
        {1, {0, 1, 0}, {0, 1}},  // no cutting back
        {1, {0, 1, 2, 1, 3}, {0, 1, 2, 3}},
        {2, {0, 1, 2, 8}, {0, 1, 2}},  // after cell 2 only cell 7
        {2, {0, 1, 2, 7, 8, 9}, {0, 1, 2, 7, 8, 9}},
        {2, {0, 1, 7}, {0, 1}},
    };
    for (const Case& c : cases) {
        EnterLevel(c.level);
        WaitForInput();
        Stroke(c.stroke);
        Up();
        EXPECT_EQ(Visited(), c.visited) << "level " << c.level << ", case of " << c.stroke.size();
        // Six cells are the whole of level 2, and no level 1 case reaches its fifth cell, so the
        // size alone tells whether the board was solved.
        EXPECT_EQ(host->overs, c.visited.size() == 6 ? 1 : 0);
        // The cases share one world, so each one removes its tutorial, runs a frame and clears the
        // count for the next.
        Teach()->DeleteTeachManager();
        Wait(1);
        host->overs = 0;
    }
}

TEST_F(FillTutorial, TheHandHidesOnTouchAndReturnsAfterHalfASecond) {
    EnterLevel(2);
    WaitForInput();
    Down(CellAt(0));
    EXPECT_FALSE(Hand()->activeFlag());
    EXPECT_FALSE(HandMoving());
    Move(CellAt(1));
    Up();
    // 24 frames, still short of the half second; the 12 below bring the total to 36, just past it.
    Wait(Frames(0.4f));
    EXPECT_FALSE(Hand()->activeFlag());
    Wait(Frames(0.2f));
    // All three legs again, from cell 1.
    EXPECT_TRUE(Hand()->activeFlag());
    EXPECT_TRUE(HandMoving());
    // Only the height is compared, since the hand is already moving along the row of cell 1.
    EXPECT_NEAR(Hand()->position().y, CellAt(1).y, 1e-4f);
    Wait(Frames(2.6f));
    EXPECT_FALSE(HandMoving());
    EXPECT_NEAR(Hand()->position().x, CellAt(9).x, 1e-4f);
    EXPECT_NEAR(Hand()->position().y, CellAt(7).y, 1e-4f);
}

TEST_F(FillTutorial, AfterCellSevenTheHandReplaysOnlyTheLastLeg) {
    EnterLevel(2);
    WaitForInput();
    Stroke({0, 1, 2, 7});
    Up();
    Wait(Frames(0.6f));
    ASSERT_TRUE(HandMoving());
    EXPECT_NEAR(Hand()->position().y, CellAt(7).y, 1e-4f);
    // The last leg is done after 1.1 s, where the three legs of the test above are given 2.6 s.
    Wait(Frames(1.1f));
    EXPECT_FALSE(HandMoving());
    EXPECT_NEAR(Hand()->position().x, CellAt(9).x, 1e-4f);
    EXPECT_NEAR(Hand()->position().y, CellAt(7).y, 1e-4f);
}

TEST_F(FillTutorial, AnIdleHandKeepsDemonstrating) {
    EnterLevel(1);
    WaitForInput();
    // Input opens just as the hand sets out, so it has not yet got as far as cell 1.
    EXPECT_LT(Hand()->position().x, CellAt(1).x);
    Wait(Frames(2.1f));
    EXPECT_NEAR(Hand()->position().x, CellAt(4).x, 1e-4f);
    Wait(Frames(0.6f));  // the idle wait, then the hand starts over from cell 0
    EXPECT_TRUE(HandMoving());
    EXPECT_LT(Hand()->position().x, CellAt(1).x);
}

TEST_F(FillTutorial, ReplayingACompletedLevelResetsTheBoardAndRestartsTheHand) {
    EnterLevel(1);
    WaitForInput();
    Stroke({0, 1, 2, 3, 4});
    Up();
    ASSERT_EQ(host->overs, 1);
    Teach()->Reset();
    // Completing the level cleared this flag, and the second stroke below needs it set.
    Const().CanPress = true;
    EXPECT_TRUE(Visited().empty());
    EXPECT_FALSE(Teach()->isPass());
    EXPECT_TRUE(world.FindFirstComponent<GameClass::TotalFillLine>()->RendererList.empty());
    EXPECT_TRUE(Hand()->activeFlag());
    EXPECT_EQ(Hand()->position().xy(), CellAt(0));
    Wait(Frames(0.6f));
    EXPECT_TRUE(HandMoving());
    Stroke({0, 1, 2, 3, 4});
    // The count was not cleared in between, so 2 means one completion for each run.
    EXPECT_EQ(host->overs, 2);
}

TEST_F(FillTutorial, DeleteLeavesNothingBehind) {
    EnterLevel(2);
    WaitForInput();
    Stroke({0, 1});
    Teach()->DeleteTeachManager();
    Wait(1);
    // The touch has hidden the hand by now, so the search has to include inactive objects or a
    // leftover Finger could go unseen.
    for (const char* name : {"TeachManager", "TotalFillManager", "TotalLineManager",
                             "TotalSquareManager", "PoolManager", "Finger"})
        EXPECT_EQ(world.FindIncludingInactive(name), nullptr) << name;
}

}  // namespace
