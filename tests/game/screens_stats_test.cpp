// Level stats through the game's own screens: a solve's best on the completion panel, the
// stats file, and the pack list's count of levels solved without a hint.
#include "game/stats/level_stats.h"
#include "screens_fixture.h"

namespace screens_test {
namespace {

class ScreensStats : public ScreensScene {
  protected:
    std::string NoHintText(int pack) {
        return At(Select("PackList/Pack" + std::to_string(pack)), "NoHint")
            ->Get<engine::Text>()
            ->text;
    }
    int CellCount() {
        return static_cast<int>(world.FindFirstComponent<GameClass::TotalFillNode>()->Fills.size());
    }
};

TEST_F(ScreensStats, ASolveShowsItsBestAndCountsAsHintless) {
    ReturningFillPlayer(2);
    Tap(StartButton("Modes/FillMode"));
    EXPECT_EQ(NoHintText(0), "");
    world.StepFrames(20);
    Tap(Select("PackList/Pack0"));
    Tap(LevelButton(3));
    world.StepFrames(60);  // a second on the board
    const int cells = CellCount();
    SolveAndWaitForCompletion();
    ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel));

    const auto best = Stats::LevelStats::Load().Best({true, 0, 3});
    ASSERT_TRUE(best);
    EXPECT_GE(best->seconds, 1.0);
    EXPECT_LT(best->seconds, 3.0);
    EXPECT_EQ(best->moves, cells - 1);  // one move a step: the start cell is none
    EXPECT_TRUE(best->withoutHint);
    EXPECT_EQ(ui->completion.BestTxt_d->text,
              fmt::format("best 0:0{}, {} moves", static_cast<int>(best->seconds), cells - 1));

    // Back on the pack list, the pack counts one level solved without a hint.
    Tap(At(PanelObject(DisplayPanel::OverPanel), "Panel_d/Card/Home"));
    Tap(StartButton("Modes/FillMode"));
    EXPECT_EQ(NoHintText(0), "1 without a hint");
}

TEST_F(ScreensStats, AHintCountsAsAMoveAndTheSolveIsNotHintless) {
    SetPref(ConstDataParameter::Prompt, 1);
    ReturningFillPlayer(2);
    OpenFillLevel(3);
    const int cells = CellCount();
    Tap(At(Shown(DisplayPanel::GamePanel), "Hint"));
    world.StepFrames(120);
    ASSERT_TRUE(Const().CanPress);
    SolveAndWaitForCompletion();
    ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel));
    const auto best = Stats::LevelStats::Load().Best({true, 0, 3});
    ASSERT_TRUE(best);
    EXPECT_EQ(best->moves, cells - 1 + 1);
    EXPECT_FALSE(best->withoutHint);
}

TEST_F(ScreensStats, AStepTakenBackIsNotAMove) {
    ReturningFillPlayer(2);
    OpenFillLevel(3);
    const int cells = CellCount();
    auto* controller = world.FindFirstComponent<CtrlManager::ClickManager>();
    ASSERT_NE(controller, nullptr);
    // A step taken back by undo, then the whole solution: the step made counts, its undo not.
    world.StepFrames(60);
    StrokeFillCells(FillSolution(), 0, 2);
    ASSERT_EQ(controller->fillPath().TotalFillList.size(), 2u);
    ui->GoBackBtn();
    world.Step();
    ASSERT_TRUE(controller->fillPath().TotalFillList.empty());
    SolveAndWaitForCompletion();
    ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel));
    const auto best = Stats::LevelStats::Load().Best({true, 0, 3});
    ASSERT_TRUE(best);
    EXPECT_EQ(best->moves, cells - 1 + 1);
}

}  // namespace
}  // namespace screens_test
