// The ad breaks a new player meets along the first ten levels of a mode, played through the
// screens by touches: none after a lesson or before the first real level is played, and never
// two without a level played between them.
#include <string>
#include <vector>

#include "screens_fixture.h"

using namespace screens_test;

namespace {

class ScreensAdBreaks : public ScreensScene {};

TEST_F(ScreensAdBreaks, ANewPlayersFirstTenLevelsTakeABreakOnlyAfterALevelPlayed) {
    StartScene();
    // An ad is due at every break the screens ask for: what is asked is what is shown.
    std::vector<std::string> breaks;
    UIManager::ScreenServices::Instance().InterShowTiming = [&](const std::string& name) {
        breaks.push_back(name);
        return true;
    };
    struct Row {
        int level;
        std::vector<std::string> atCompletion, atNext;
    };
    const std::vector<Row> table = {
        {1, {}, {}},                                   // the lessons
        {2, {}, {}},           {3, {"Complete"}, {}},  // the break after level 3 is the only one
                                                       // until level 4 is played
        {4, {"Complete"}, {}}, {5, {"Complete"}, {}}, {6, {"Complete"}, {}},
        {7, {"Complete"}, {}}, {8, {"Complete"}, {}}, {9, {"Complete"}, {}},
    };
    Tap(StartButton("Modes/FillMode"));
    for (const Row& row : table) {
        SCOPED_TRACE("level " + std::to_string(row.level));
        ASSERT_EQ(Const().CurrentLevel, row.level);
        world.StepFrames(60);  // the board laid out, a lesson's hand under way
        breaks.clear();
        SolveAndWaitForCompletion();
        ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel));
        EXPECT_EQ(breaks, row.atCompletion);
        breaks.clear();
        Tap(At(PanelObject(DisplayPanel::OverPanel), "Panel_d/Card/Next"));
        EXPECT_EQ(breaks, row.atNext);
    }
    // Level 10, and a pause in the middle of it: the break waits for the level to be played.
    ASSERT_EQ(Const().CurrentLevel, 10);
    world.StepFrames(60);
    breaks.clear();
    ui->ShowPausePanel();
    ui->ClosePausePanel();
    EXPECT_TRUE(breaks.empty());
    SolveAndWaitForCompletion();
    EXPECT_EQ(breaks, (std::vector<std::string>{"Complete"}));
}

TEST_F(ScreensAdBreaks, ABreakThatFindsNoAdDueLeavesTheNextBreakFree) {
    ReturningFillPlayer(2);
    std::vector<std::string> breaks;
    UIManager::ScreenServices::Instance().InterShowTiming = [&](const std::string& name) {
        breaks.push_back(name);
        return name == "CompleteToNext";  // the play time reaches the period a moment later
    };
    OpenFillLevel(3);
    SolveAndWaitForCompletion();
    Tap(At(PanelObject(DisplayPanel::OverPanel), "Panel_d/Card/Next"));
    ui->ShowPausePanel();
    ui->ClosePausePanel();  // the ad just shown: no second one before level 4 is played
    EXPECT_EQ(breaks, (std::vector<std::string>{"Complete", "CompleteToNext"}));
}

}  // namespace
