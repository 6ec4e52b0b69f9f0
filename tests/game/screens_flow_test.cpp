// The flow of the game through its screens, driven by touches on the buttons: a mode, a pack,
// a level, the board solved from its stored solution, the completion panel, the next level.
#include <fmt/format.h>

#include "game/level/json_helper.h"
#include "game/screens/persistent/sound_controller.h"
#include "game/tutorial/teach_manager.h"
#include "platform/host/scripted_host.h"
#include "screens_fixture.h"
#include "servicelib/ads/bridges/ad_bridge.h"
#include "servicelib/ads/requests/kesto_config_request.h"
#include "servicelib/promo/role_scroll.h"
#include "servicelib/services/application_monitor.h"
#include "servicelib/services/leaderboard.h"
#include "servicelib/services/state/app_pause_handler.h"

using namespace screens_test;

namespace {

// Drives the game's screens in a headless world by touches, and checks the panels shown, the
// stored progress, the preferences and the calls that reach the outside services. A typical test
// writes preferences first, then starts the scene, which fills the fixture's ui pointer, and then
// opens a level by the buttons or by calling the screen methods. Solving replays the board's
// stored solution and steps frames past the celebration to the completion panel. Outside services
// are replaced by lambdas in the shared ScreenServices instance, which the fixture resets around
// each test. Waits are counted in frames of 1/60 second, so nothing here depends on real time.
class ScreensFlow : public ScreensScene {};

// No tutorial key is written in the fresh data folder, so the mode button skips the pack list and
// opens level 1 in the Teach state. Tests that need the list write FillTeach or LineTeach before
// they start the scene.
TEST_F(ScreensFlow, FirstEntryOfAModeStartsItsTutorialLevelAtOnce) {
    StartScene();
    EXPECT_TRUE(PanelShown(DisplayPanel::StartPanel));
    // The stock of hints a new player begins with. Tests about tenth levels that write no Prompt
    // preference count from this 3.
    EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::Prompt), 3);
    Tap(StartButton("Modes/FillMode"));
    EXPECT_TRUE(PanelShown(DisplayPanel::GamePanel));
    EXPECT_FALSE(PanelShown(DisplayPanel::SelectPanel));
    EXPECT_EQ(Const().CurrentLevel, 1);
    EXPECT_EQ(Const().GameState, ConstDataParameter::GameStyle::Teach);
    EXPECT_NE(world.FindFirstComponent<CtrlManager::TeachManager>(), nullptr);
    EXPECT_EQ(TitleText(), "Easy 001");
    // The tutorial has no restart, undo or hint: their buttons are not shown there.
    engine::SceneObject* game = Shown(DisplayPanel::GamePanel);
    for (const char* name : {"Restart", "Undo", "Hint"})
        EXPECT_FALSE(At(game, name)->activeWithParents()) << name;
    EXPECT_TRUE(At(game, "Back")->activeWithParents());
    // They come back on a level that has them.
    ui->BackToLevel();
    // The direct call starts an ordinary level without the walk through the pack list and the
    // grid, so the buttons hidden by the tutorial can be seen to return.
    ui->SingleLevelBtn(3, 3, DisplayPanel::SelectPanel);
    world.StepFrames(3);
    for (const char* name : {"Restart", "Undo", "Hint"})
        EXPECT_TRUE(At(Shown(DisplayPanel::GamePanel), name)->activeWithParents()) << name;
}

// Walks one level from the start panel to the next level and checks each stop on the way. The
// steps build on one another: the progress set at the start decides what the list shows, and the
// pass of level 3 is what opens level 4.
TEST_F(ScreensFlow, ModePackLevelPlayCompletionAndNextLevel) {
    ReturningFillPlayer(2);
    Tap(StartButton("Modes/FillMode"));
    ASSERT_TRUE(PanelShown(DisplayPanel::SelectPanel));
    EXPECT_TRUE(Select("PackList")->activeWithParents());
    EXPECT_EQ(ui->selection.ModeTxt_d->text, "Vudo Dodu");
    // The mode's total counts all its packs: at 200 levels a pack, as the label of Pack0 shows,
    // 1600 stands for 8 packs. The 2 is the progress set by ReturningFillPlayer.
    EXPECT_EQ(ui->selection.TotalDifficultyStarTxt_d->text, "2/1600");
    EXPECT_EQ(At(Select("PackList/Pack0"), "Pass")->Get<engine::Text>()->text, "2/200");
    // A locked pack shows its lock in place of the pass count, so the two flags are checked as a
    // pair.
    EXPECT_FALSE(At(Select("PackList/Pack1"), "Pass")->activeFlag());
    EXPECT_TRUE(At(Select("PackList/Pack1"), "Lock")->activeFlag());

    // Tap aims at the item's centre as it is at the moment of the press, so the list is given time
    // to come to rest first.
    world.StepFrames(20);  // the pack items slide in
    Tap(Select("PackList/Pack0"));
    ASSERT_TRUE(Select("LevelGrid")->activeWithParents());
    EXPECT_FALSE(Select("PackList")->activeWithParents());
    EXPECT_EQ(ui->selection.DifficultyTxt_d->text, "Easy");
    // Level 3 is open, not passed; level 10 is locked and shows its gift.
    EXPECT_FALSE(At(LevelButton(3), "Passed")->activeFlag());
    EXPECT_TRUE(At(LevelButton(2), "Passed")->activeFlag());
    EXPECT_TRUE(At(LevelButton(10), "Gift")->activeFlag());
    EXPECT_FALSE(At(LevelButton(10), "Number")->activeFlag());

    // ReturningFillPlayer(2) sets OpenLevel to 3, so level 5 lies two beyond the newest open
    // level.
    Tap(LevelButton(5));  // locked: nothing happens
    EXPECT_TRUE(PanelShown(DisplayPanel::SelectPanel));
    Tap(LevelButton(3));
    ASSERT_TRUE(PanelShown(DisplayPanel::GamePanel));
    EXPECT_FALSE(PanelShown(DisplayPanel::SelectPanel));
    EXPECT_EQ(TitleText(), "Easy 003");
    ASSERT_NE(world.FindFirstComponent<CtrlManager::ClickManager>(), nullptr);
    EXPECT_TRUE(Const().CanPress);

    // The lambdas below write into one list, so the test checks the order between the different
    // services as well as each call. They hold references to locals of this test, and the
    // fixture's destructor empties the instance so that no later test can reach them.
    auto& services = UIManager::ScreenServices::Instance();
    std::vector<std::string> reports;
    services.ReportScore = [&](std::int64_t score, const std::string& board) {
        reports.push_back(fmt::format("score {} {}", score, board));
    };
    services.Track = [&](const std::string& id, const std::string& param,
                         const std::string& content) {
        reports.push_back(id + " " + param + " " + content);
    };
    services.AFTrack = [&](const std::string& id) { reports.push_back(id); };
    services.InterShowTiming = [&](const std::string& name) {
        reports.push_back("ad " + name);
        return false;  // no ad due
    };
    // The wait inside is 70 frames, about 1.17 seconds at the fixed step, which covers the
    // one-second celebration and the opening of the panel after it.
    SolveAndWaitForCompletion();
    // The score comes first and is the fill total, 3 here because the other packs stand at 0. The
    // two tracking calls follow, with the level padded to three digits, and the question about an
    // ad comes last.
    EXPECT_EQ(reports,
              (std::vector<std::string>{"score 3 CgkIstrandixFillAQ", "Complete_VudoDodu 1 003",
                                        "Complete_VudoDodu_Sub_1_003", "ad Complete"}));
    EXPECT_TRUE(PanelShown(DisplayPanel::OverPanel));
    EXPECT_TRUE(PanelShown(DisplayPanel::GamePanel));  // the completion panel floats over it
    EXPECT_EQ(Const().ShowPanel, DisplayPanel::OverPanel);
    EXPECT_FALSE(Const().CanPress);
    // The notice belongs to a pass that opens another pack. Easy opens the next one at 100 levels,
    // so a pass of level 3 must leave it hidden.
    EXPECT_FALSE(ui->completion.NextLevelOpenTxt_d->sceneObject()->activeFlag());
    // The pass is recorded and written.
    EXPECT_EQ(Store().FillLevels[0].PassLevel, 3);
    EXPECT_EQ(Store().FillLevels[0].OpenLevel, 4);
    // The progress is read back from its file into a separate object, so this check fails if the
    // pass was changed in memory but not written.
    LoadDataManager::PackProgress saved{};
    LoadDataManager::LoadFileManager::LoadingFillLevelsData(
        LoadDataManager::LoadFileManager::FillFileName, saved);
    EXPECT_EQ(saved[0].PassLevel, 3);

    Tap(At(PanelObject(DisplayPanel::OverPanel), "Panel_d/Card/Next"));
    EXPECT_FALSE(PanelShown(DisplayPanel::OverPanel));
    EXPECT_EQ(Const().ShowPanel, DisplayPanel::GamePanel);
    EXPECT_EQ(Const().CurrentLevel, 4);
    EXPECT_EQ(TitleText(), "Easy 004");
    // Next asks about an ad under a name of its own, apart from the one asked at completion. The
    // hook answers false, so the next level has already started by now.
    EXPECT_EQ(reports.back(), "ad CompleteToNext");
    EXPECT_TRUE(Const().CanPress);
    // The frames let the removal of the old level take effect. A controller left over from level 3
    // would answer the same touches as that of level 4.
    world.StepFrames(2);
    EXPECT_EQ(world.FindAllComponents<CtrlManager::ClickManager>().size(), 1u);
}

// Follows the score all the way to the host instead of stopping at a recording hook: the real
// ReportScore is installed, and the scripted host keeps the calls it receives.
TEST_F(ScreensFlow, APassedFillLevelSendsTheFillTotalOfAllPacksToTheFillLeaderboard) {
    engine::ScriptedHost host;
    engine::HostActivity::SetCurrent(&host);
    // The guard is declared after the host and so is destroyed before it. The global pointer is
    // therefore cleared while the host still exists, even when an ASSERT leaves the test early.
    struct Uninstall {
        ~Uninstall() { engine::HostActivity::SetCurrent(nullptr); }
    } uninstall;
    UIManager::ScreenServices::Instance().ReportScore = &VantorLib::Leaderboard::ReportScore;
    ReturningFillPlayer(2);
    // Set after the scene has started, since ReturningFillPlayer touches pack 0 alone and leaves
    // these values standing.
    Store().FillLevels[3].PassLevel = 40;  // progress in other packs of the mode counts
    Store().FillLevels[7].PassLevel = 7;
    Store().LineLevels[0].PassLevel = 150;  // the line mode's never does
    OpenFillLevel(3);
    SolveAndWaitForCompletion();
    ASSERT_EQ(host.CountCalls("submitScore"), 1);
    const std::string fillBoard =
        VantorLib::Leaderboard::LeaderboardId(VantorLib::GameLeaderBoard::VudoDodu_Mode_Levels);
    for (const auto& call : host.calls) {
        if (call.method != "submitScore") continue;
        // The expected score is 3 + 40 + 7 = 50. The 3 is pack 0 after this pass, and the 150 of
        // the line mode must not be in it. The value is written as a 64-bit integer so that it
        // matches the type of the argument as well as its number.
        EXPECT_EQ(call.args, (engine::HostArgs{fillBoard, std::int64_t{3 + 40 + 7}}));
    }
}

TEST_F(ScreensFlow, ALockedPackSaysWhichPackOpensIt) {
    ReturningFillPlayer(2);
    // The pack tapped is locked, so this call ends at the message and not in a level grid.
    OpenFillPack(1);
    engine::SceneObject* message = Select("Locked");
    ASSERT_TRUE(message->activeWithParents());
    EXPECT_EQ(At(message, "Box/Title")->Get<engine::Text>()->text, "LOCKED");
    EXPECT_EQ(At(message, "Box/Message")->Get<engine::Text>()->text,
              "To unlock, you need to\n complete 100 levels in <color=#FF0000>Easy</color>.");
    // A refused tap must not change the chosen pack, or the screens would go on as if Normal had
    // been entered.
    EXPECT_EQ(Const().DifficultyChoose, ConstDataParameter::Difficulty::Easy);
    EXPECT_TRUE(Select("PackList")->activeWithParents());
    Tap(At(message, "Box/OK"));
    EXPECT_FALSE(message->activeWithParents());
}

// Level 100 is a limit for two rules at once: it completes the 100 levels that open the next pack,
// and as a tenth level it gives a hint.
TEST_F(ScreensFlow, PassingLevelHundredOpensTheNextPackAndTheTenthGivesAHint) {
    ReturningFillPlayer(99);
    OpenFillPack(0);
    // Started by a call and not by a tap, so the test does not depend on the grid page that is
    // showing. Level 100 is on page (100 - 1) / 40 = 2.
    ui->SingleLevelBtn(100, 100, DisplayPanel::SelectPanel);
    world.StepFrames(2);
    SolveAndWaitForCompletion();
    ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel));
    EXPECT_TRUE(ui->completion.NextLevelOpenTxt_d->sceneObject()->activeFlag());
    EXPECT_FALSE(Store().FillLevels[1].Lock);
    EXPECT_TRUE(PanelShown(DisplayPanel::GetHintPanel));
    // The hint is stored when the panel appears, 3 + 1 = 4, before Claim is tapped. Claim closes
    // the panel, and the count on the game panel is checked after that.
    EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::Prompt), 4);
    Tap(At(PanelObject(DisplayPanel::GetHintPanel), "Panel_d/Card/Claim"));
    EXPECT_FALSE(PanelShown(DisplayPanel::GetHintPanel));
    EXPECT_EQ(ui->hintOffer.AnswerTxt_d->text, "4");

    // Home, and the pack list shows Normal open.
    Tap(At(PanelObject(DisplayPanel::OverPanel), "Panel_d/Card/Home"));
    ASSERT_TRUE(PanelShown(DisplayPanel::StartPanel));
    EXPECT_EQ(world.FindFirstComponent<CtrlManager::ClickManager>(), nullptr);
    world.StepFrames(30);
    Tap(StartButton("Modes/FillMode"));
    EXPECT_TRUE(At(Select("PackList/Pack1"), "Pass")->activeFlag());
    EXPECT_FALSE(At(Select("PackList/Pack1"), "Lock")->activeFlag());
}

TEST_F(ScreensFlow, PauseFloatsOverTheGameAndHomeLeavesTheLevel) {
    ReturningFillPlayer(2);
    OpenFillLevel(3);
    // This pointer is used again after the level has been left and reopened. The panel is hidden
    // and shown, not rebuilt, so the same object serves both visits.
    engine::SceneObject* game = Shown(DisplayPanel::GamePanel);
    Tap(At(game, "Pause"));
    EXPECT_TRUE(PanelShown(DisplayPanel::PausePanel));
    EXPECT_TRUE(PanelShown(DisplayPanel::GamePanel));
    // The game panel stays visible under the pause panel, so this flag is what keeps the board
    // from taking touches meanwhile.
    EXPECT_FALSE(Const().CanPress);
    Tap(At(PanelObject(DisplayPanel::PausePanel), "Panel_d/Card/Resume"));
    EXPECT_FALSE(PanelShown(DisplayPanel::PausePanel));
    EXPECT_EQ(Const().ShowPanel, DisplayPanel::GamePanel);
    EXPECT_TRUE(Const().CanPress);

    Tap(At(game, "Back"));
    EXPECT_TRUE(PanelShown(DisplayPanel::SelectPanel));
    EXPECT_TRUE(Select("LevelGrid")->activeWithParents());
    world.StepFrames(2);
    EXPECT_EQ(world.FindFirstComponent<CtrlManager::ClickManager>(), nullptr);
    // The search includes inactive objects, so it proves that the board was removed and not just
    // hidden.
    EXPECT_EQ(world.FindIncludingInactive("TotalFillManager"), nullptr);

    Tap(LevelButton(3));
    Tap(At(game, "Pause"));
    Tap(At(PanelObject(DisplayPanel::PausePanel), "Panel_d/Card/Home"));
    EXPECT_TRUE(PanelShown(DisplayPanel::StartPanel));
    EXPECT_FALSE(PanelShown(DisplayPanel::GamePanel));
    world.StepFrames(2);
    EXPECT_EQ(world.FindFirstComponent<CtrlManager::ClickManager>(), nullptr);
}

TEST_F(ScreensFlow, HintsAreSpentThenOfferedForAVideo) {
    // Written before the scene starts, so the screens come up with a single hint. One press then
    // brings the count to 0, and the second press has nothing left to spend.
    SetPref(ConstDataParameter::Prompt, 1);
    ReturningFillPlayer(2);
    OpenFillLevel(3);
    engine::SceneObject* game = Shown(DisplayPanel::GamePanel);
    EXPECT_EQ(ui->hintOffer.AnswerTxt_d->text, "1");
    Tap(At(game, "Hint"));
    EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::Prompt), 0);
    EXPECT_EQ(ui->hintOffer.AnswerTxt_d->text, "+");
    world.StepFrames(120);  // the hint strokes grow, then touches come back
    ASSERT_TRUE(Const().CanPress);
    // With the count at 0 the same button opens the offer instead of drawing a hint.
    Tap(At(game, "Hint"));
    ASSERT_TRUE(PanelShown(DisplayPanel::PromptPanel));

    // No video ready: the tip says so and the panel stays.
    Tap(At(PanelObject(DisplayPanel::PromptPanel), "Panel_d/Card/Video"));
    EXPECT_EQ(ui->tipText->text, "No resource");
    EXPECT_TRUE(PanelShown(DisplayPanel::PromptPanel));

    // A video watched: one hint, the panel closes and the cooldown starts.
    auto& services = UIManager::ScreenServices::Instance();
    std::vector<std::string> positions;
    services.VideoReady = [] { return true; };
    // Stands in for a video watched to its end: the reward is called at once, before this function
    // returns. The last callback is left uncalled.
    services.ShowADVideo = [&](const std::string& position, std::function<void()> reward,
                               std::function<void()>) {
        positions.push_back(position);
        reward();
    };
    Tap(At(PanelObject(DisplayPanel::PromptPanel), "Panel_d/Card/Video"));
    EXPECT_EQ(positions, std::vector<std::string>{"get 1 hints"});
    EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::Prompt), 1);
    EXPECT_FALSE(PanelShown(DisplayPanel::PromptPanel));
    EXPECT_EQ(Const().ShowPanel, DisplayPanel::GamePanel);
    // Just the start of the label is compared, because the rest of the time counts down.
    EXPECT_EQ(ui->hintOffer.CountTimeTxt_d->text.substr(0, 3), "00:");
    EXPECT_FALSE(ui->hintOffer.RewardVideoBtn_d->activeFlag());
}

// The rule reads the chosen pack and the level from the shared constants, so no scene is loaded
// here. The rows stand on both sides of each limit: Easy 2 against Easy 3, and Normal 1 against
// Medium 1.
TEST_F(ScreensFlow, InterstitialsAreAskedOnlyFromTheThirdLevelOrTheMediumPack) {
    struct Case {
        ConstDataParameter::Difficulty pack;
        int level;
        bool asks;
    };
    const Case cases[] = {{ConstDataParameter::Difficulty::Easy, 2, false},
                          {ConstDataParameter::Difficulty::Easy, 3, true},
                          {ConstDataParameter::Difficulty::Medium, 1, true},
                          {ConstDataParameter::Difficulty::Normal, 1, false}};
    for (const Case& c : cases) {
        Const().DifficultyChoose = c.pack;
        Const().CurrentLevel = c.level;
        EXPECT_EQ(UserInterfaceManager::IfShowInterAd(), c.asks)
            << static_cast<int>(c.pack) << ":" << c.level;
    }
    Const().DifficultyChoose = ConstDataParameter::Difficulty::Easy;
    Const().CurrentLevel = 7;
    EXPECT_EQ(UserInterfaceManager::LevelTitle(), "Easy 007");
    // With Language at 1 the pack name changes and the number loses its padding: level 7 is 7 here
    // and 007 in the title above.
    Const().Language = 1;
    EXPECT_EQ(UserInterfaceManager::LevelTitle(), "简单 第7关");
}

TEST_F(ScreensFlow, TheRatingPromptComesOnTheTwentyFifthCompletionButNotOnATenthLevel) {
    struct Case {
        int countBefore;
        int level;
        bool prompt;
        int countAfter;
    };
    // The count goes up by one at each completion. From 24 it reaches 25, the prompt shows and the
    // count returns to 0. On level 40 it also reaches 25, but no prompt shows and the 25 is kept,
    // so the next completion, at 26, still prompts. A count of -1 is left alone and never prompts.
    // A count of 3 just becomes 4.
    const Case cases[] = {{24, 35, true, 0},
                          {24, 40, false, 25},
                          {25, 41, true, 0},
                          {-1, 35, false, -1},
                          {3, 35, false, 4}};
    // With 60 levels passed, the levels in the table count as replays, so the rows are not mixed
    // up with gifts for a first pass.
    ReturningFillPlayer(60);
    for (const Case& c : cases) {
        SetPref(ConstDataParameter::isComment, c.countBefore);
        Const().CurrentLevel = c.level;
        // Answers a prompt that the previous row may have left up, so the flag read below comes
        // from this row's Over.
        ui->completion.GameOverCommentNoBtn();
        ui->completion.Over();
        EXPECT_EQ(ui->completion.comment_d->activeFlag(), c.prompt)
            << c.countBefore << " at " << c.level;
        EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::isComment), c.countAfter);
        // Returns from the floating completion panel to the game panel, so each row starts from
        // the same screen state.
        ui->SwitchPanel(DisplayPanel::GamePanel, ui->Panel, ConstDataParameter::PanelStyle::Float,
                        false);
    }
}

}  // namespace

namespace {

// The last level has no next one inside the pack. Next must therefore clean up the board and lead
// to the list of packs, not to the grid and not to a level 201.
TEST_F(ScreensFlow, AfterTheLastLevelOfAPackThePackListComesBack) {
    ReturningFillPlayer(199);
    OpenFillPack(0);
    ui->SingleLevelBtn(200, 200, DisplayPanel::SelectPanel);
    world.StepFrames(2);
    SolveAndWaitForCompletion();
    ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel));
    EXPECT_TRUE(PanelShown(DisplayPanel::GetHintPanel));  // 200 is a tenth level too
    // The hint panel is closed first, so that the tap below meets the completion panel.
    ui->completion.BtnGetHintOK();
    Tap(At(PanelObject(DisplayPanel::OverPanel), "Panel_d/Card/Next"));
    // The value -1 means that no level is current. Leaving 200 here would keep a finished level
    // selected while the list is showing.
    EXPECT_EQ(Const().CurrentLevel, -1);
    EXPECT_TRUE(PanelShown(DisplayPanel::SelectPanel));
    EXPECT_FALSE(PanelShown(DisplayPanel::GamePanel));
    EXPECT_TRUE(Select("PackList")->activeWithParents());
    EXPECT_EQ(Const().ShowLevelOrDifficulty, ConstDataParameter::LevelOrDifficulty::Difficulty);
    world.StepFrames(2);
    EXPECT_EQ(world.FindFirstComponent<CtrlManager::ClickManager>(), nullptr);
    EXPECT_EQ(Store().FillLevels[0].PassLevel, 200);
}

TEST_F(ScreensFlow, TheLineModeHasItsOwnTutorialKeyAndBoard) {
    SetPref(ConstDataParameter::FillTeach, 1);
    SetPref(ConstDataParameter::LineTeach, 1);
    StartScene();
    // Set after the start of the scene, as in ReturningFillPlayer. OpenLevel alone is enough to
    // make the button of level 3 answer.
    Store().LineLevels[0].OpenLevel = 3;
    Tap(StartButton("Modes/LineMode"));
    EXPECT_EQ(ui->selection.ModeTxt_d->text, "Zev Aziz");
    world.StepFrames(20);
    Tap(Select("PackList/Pack0"));
    Tap(LevelButton(3));
    ASSERT_TRUE(PanelShown(DisplayPanel::GamePanel));
    EXPECT_EQ(Const().ModeChoose, ConstDataParameter::Mode::Line);
    EXPECT_NE(world.FindFirstComponent<GameClass::TotalLineNode>(), nullptr);
    EXPECT_NE(world.FindFirstComponent<CtrlManager::ClickManager>(), nullptr);
    // Back to the level list removes the line board as well.
    Tap(At(Shown(DisplayPanel::GamePanel), "Back"));
    world.StepFrames(2);
    EXPECT_EQ(world.FindFirstComponent<GameClass::TotalLineNode>(), nullptr);
    EXPECT_EQ(world.FindIncludingInactive("DrawLine"), nullptr);
}

// Plays the tutorial through and then enters the mode a second time, which shows the effect of the
// key: the first entry opens level 1 and the second opens the pack list.
TEST_F(ScreensFlow, PassingTheFirstTutorialLevelWritesOnlyItsModesKey) {
    StartScene();
    Tap(StartButton("Modes/FillMode"));
    ASSERT_EQ(Const().CurrentLevel, 1);
    world.StepFrames(60);  // the hand's first demonstration begins
    SolveFillBoard();      // along the demonstrated path
    world.StepFrames(70);
    EXPECT_TRUE(PanelShown(DisplayPanel::OverPanel));
    EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::FillTeach), 1);
    // Asks whether the key exists instead of reading its value, so that a 0 written by mistake
    // would also fail the check.
    EXPECT_FALSE(engine::Preferences::Has(ConstDataParameter::LineTeach));
    Tap(At(PanelObject(DisplayPanel::OverPanel), "Panel_d/Card/Home"));
    world.StepFrames(30);
    EXPECT_EQ(world.FindFirstComponent<CtrlManager::TeachManager>(), nullptr);
    Tap(StartButton("Modes/FillMode"));
    EXPECT_TRUE(PanelShown(DisplayPanel::SelectPanel));
}

}  // namespace

namespace {

// The library's start-up monitor, which tells the pause handler when the app leaves and comes
// back; the process-wide state it sets is put back afterwards.
struct LibraryMonitor {
    explicit LibraryMonitor(engine::World& world) {
        // Cleared before the monitor is attached, so that nothing set by an earlier test in this
        // process carries over.
        VantorLib::ApplicationMonitor::Reset();
        world.CreateObject("ApplicationMonitor")->Attach<VantorLib::ApplicationMonitor>();
    }
    // Runs when the test body ends, while the fixture's world still exists, and also when an
    // ASSERT leaves the body early.
    ~LibraryMonitor() {
        VantorLib::ApplicationMonitor::Reset();
        VantorLib::AdBridge::Reset();
        VantorLib::KestoConfigRequest::SetLoadAds(nullptr);
    }
};

// Each leave and return is a pair of SetAppPaused calls followed by a step. The same pair is
// repeated in different places, and the pause panel may open just once, during play.
TEST_F(ScreensFlow, LeavingTheAppMidLevelComesBackPausedButNotFromAPanelOrAnAd) {
    LibraryMonitor monitor(world);
    ReturningFillPlayer(2);
    OpenFillLevel(3);
    world.SetAppPaused(true);
    world.SetAppPaused(false);
    world.Step();
    EXPECT_TRUE(PanelShown(DisplayPanel::PausePanel));
    ui->ClosePausePanel();

    // An interstitial sends the app away and closes before it returns.
    VantorLib::AdBridge::LockAding();
    world.SetAppPaused(true);
    // The lock is lifted between leaving and returning, so it is already off when the app comes
    // back. A trace of the ad has to outlast the unlock, or the pause panel would open here.
    VantorLib::AdBridge::UnlockAding();
    world.SetAppPaused(false);
    world.Step();
    EXPECT_FALSE(PanelShown(DisplayPanel::PausePanel)) << "no pause panel after an ad";
    // Without this wait the checks below could pass because of the ad, and not because a panel is
    // showing.
    world.StepFrames(40);  // the ad flag clears

    SolveAndWaitForCompletion();
    ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel));
    // The game panel is still visible under the completion panel, so a rule that looked at the
    // game panel alone would open the pause panel here.
    world.SetAppPaused(true);
    world.SetAppPaused(false);
    world.Step();
    EXPECT_FALSE(PanelShown(DisplayPanel::PausePanel));

    ui->completion.ReturnMain();
    world.SetAppPaused(true);
    world.SetAppPaused(false);
    world.Step();
    EXPECT_FALSE(PanelShown(DisplayPanel::PausePanel));
    EXPECT_TRUE(PanelShown(DisplayPanel::StartPanel));

    world.StepFrames(30);
    Tap(StartButton("Modes/FillMode"));
    ASSERT_TRUE(PanelShown(DisplayPanel::SelectPanel));
    world.SetAppPaused(true);
    world.SetAppPaused(false);
    world.Step();
    EXPECT_FALSE(PanelShown(DisplayPanel::PausePanel)) << "none over the level list";
    EXPECT_TRUE(PanelShown(DisplayPanel::SelectPanel));
}

TEST_F(ScreensFlow, WithoutTheLibrarysMonitorLeavingTheAppChangesNothing) {
    ReturningFillPlayer(2, /*withLibrary=*/false);
    OpenFillLevel(3);
    world.SetAppPaused(true);
    world.SetAppPaused(false);
    world.Step();
    EXPECT_FALSE(PanelShown(DisplayPanel::PausePanel)) << "the game no longer pauses on its own";
    // The game has still told the handler that a pause may be shown. What is absent in this scene
    // is the monitor that would act on it.
    EXPECT_TRUE(VantorLib::AppPauseHandler::instance().showPause) << "its answers are given";
}

}  // namespace

namespace {

TEST_F(ScreensFlow, TheReversingLessonPopsUpOnceOnTheFirstLevelWithAReversingNode) {
    SetPref(ConstDataParameter::FillTeach, 1);
    SetPref(ConstDataParameter::LineTeach, 1);
    StartScene();
    engine::SceneObject* lessons = ui->TeachingPanel.Get();
    // The order of the rows matters: Medium 1 has to come before Medium 2, because the third row
    // checks that the lesson does not come back.
    struct Case {
        int pack, level;
        bool lesson;
    } cases[] = {
        {1, 1, false},  // Normal has no reversing node
        {2, 1, true},   // Medium 1 has the first
        {2, 2, false},  // shown once
    };
    for (const Case& c : cases) {
        ui->selection.OpenLevelAsFromList(ConstDataParameter::Mode::Line, c.pack, c.level);
        world.StepFrames(3);
        EXPECT_EQ(lessons->activeWithParents(), c.lesson) << c.pack << " " << c.level;
        if (c.lesson) {
            // The lessons are children of one panel, and the reversing one is child 2. The others
            // must stay hidden, or two lessons would lie on top of each other.
            EXPECT_FALSE(lessons->GetChild(0)->activeFlag());
            EXPECT_FALSE(lessons->GetChild(1)->activeFlag());
            engine::SceneObject* shown = lessons->GetChild(2);
            ASSERT_TRUE(shown->activeWithParents());
            EXPECT_EQ(ui->rvTitleText_d->text, "Reversing");
            EXPECT_FALSE(ui->rvLessonText_d->text.empty());
            EXPECT_TRUE(At(shown, "Panel_d/Box/arrow")->activeWithParents());
            // The key is written as soon as the lesson is shown, before OK is tapped, so leaving
            // the game at this point does not bring the lesson back.
            EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::ReverseTeach), 1);
            Tap(At(shown, "Panel_d/Box/OK"));
            EXPECT_FALSE(lessons->activeWithParents());
        }
        ui->BackToLevel();
        world.StepFrames(30);
    }
}

TEST_F(ScreensFlow, TheOneWayLessonPopsUpOnTheTenthLineLevelAndItsButtonClosesIt) {
    SetPref(ConstDataParameter::FillTeach, 1);
    SetPref(ConstDataParameter::LineTeach, 1);
    StartScene();
    Store().LineLevels[0].OpenLevel = 10;
    // The three calls stand for the taps on the mode, the pack and the level, and keep that order,
    // since each works on the choice made by the one before it.
    ui->selection.EnterLineMode();
    ui->selection.ClickSingleDifficultyBtn(Store().LineLevels[0], 0, DisplayPanel::SelectPanel);
    ui->SingleLevelBtn(10, 10, DisplayPanel::SelectPanel);
    world.StepFrames(3);
    engine::SceneObject* lessons = ui->TeachingPanel.Get();
    ASSERT_TRUE(lessons->activeWithParents());
    EXPECT_TRUE(lessons->GetChild(0)->activeFlag());
    EXPECT_FALSE(lessons->GetChild(1)->activeFlag());
    EXPECT_FALSE(lessons->GetChild(2)->activeFlag());
    EXPECT_EQ(ui->odTitleText_d->text, "Directional");

    // A stroke along the first edge of the solution, by touches on the board.
    auto strokeFirstEdge = [&] {
        const auto& first =
            world.FindFirstComponent<GameClass::TotalLineLine>()->CurrentLevelLines[0];
        // A node object carries its index as its name, so the search compares names. A missing
        // node fails the test here instead of passing for a stroke that missed.
        auto screenOf = [&](int index) {
            for (engine::SceneObject* node :
                 world.FindIncludingInactive("TotalNodeManager")->children())
                if (node->name == std::to_string(index))
                    return engine::Camera::Main(world)->WorldToScreen(node->position()).xy();
            ADD_FAILURE() << "no node " << index;
            return engine::Vec2{};
        };
        // Press, move and lift each get a frame of their own, so that the board sees them as three
        // separate samples.
        world.input().InjectDown(0, screenOf(first.StartIndex()));
        world.Step();
        world.input().InjectMove(0, screenOf(first.EndIndex()));
        world.Step();
        world.input().InjectUp(0);
        world.Step();
    };
    auto drawn = [&] {
        return world.FindFirstComponent<CtrlManager::ClickManager>()->stroke().DrawLineIndex.size();
    };
    // The first stroke must be refused because of the lesson. On a board still growing in, a count
    // of 0 would prove nothing.
    world.StepFrames(90);  // the nodes have grown in
    strokeFirstEdge();
    EXPECT_EQ(drawn(), 0u) << "the board took a stroke behind the lesson";

    Tap(At(lessons, "Directional/Panel_d/Box/OK"));
    EXPECT_FALSE(lessons->activeWithParents());
    EXPECT_TRUE(Const().CanPress);
    // The same stroke as before now counts, which shows that the lesson was what held it back.
    strokeFirstEdge();
    EXPECT_EQ(drawn(), 1u);
}

}  // namespace

namespace {

TEST_F(ScreensFlow, DuringTheCelebrationTheGamePanelsButtonsWait) {
    ReturningFillPlayer(2);
    OpenFillLevel(3);
    engine::SceneObject* game = Shown(DisplayPanel::GamePanel);
    SolveFillBoard();
    ASSERT_TRUE(ui->completion.Completing());
    // With no frames after it, a tap takes two frames. The three taps end within six, well inside
    // the celebration of about 60.
    Tap(At(game, "Pause"), 0);
    Tap(At(game, "Back"), 0);
    Tap(At(game, "Restart"), 0);
    EXPECT_FALSE(PanelShown(DisplayPanel::PausePanel));
    EXPECT_TRUE(PanelShown(DisplayPanel::GamePanel));
    world.StepFrames(70);
    EXPECT_TRUE(PanelShown(DisplayPanel::OverPanel));
    // Checked after the celebration too, so a Back or Restart that was merely delayed would also
    // be caught.
    EXPECT_EQ(Const().CurrentLevel, 3);
    EXPECT_EQ(Store().FillLevels[0].PassLevel, 3);
    // Afterwards the pause button works again.
    Tap(At(PanelObject(DisplayPanel::OverPanel), "Panel_d/Card/Replay"));
    EXPECT_FALSE(ui->completion.Completing());
    Tap(At(game, "Pause"));
    EXPECT_TRUE(PanelShown(DisplayPanel::PausePanel));
}

}  // namespace

namespace {

TEST_F(ScreensFlow, TheTenthLevelGivesOneHintAtOnceAndTwoMoreForAVideoOnlyTheFirstTime) {
    ReturningFillPlayer(19);
    auto& services = UIManager::ScreenServices::Instance();
    std::vector<std::string> positions;
    services.VideoReady = [] { return true; };
    services.ShowADVideo = [&](const std::string& position, std::function<void()> reward,
                               std::function<void()>) {
        positions.push_back(position);
        reward();
    };
    OpenFillPack(0);
    ui->SingleLevelBtn(20, 20, DisplayPanel::SelectPanel);
    world.StepFrames(2);
    SolveAndWaitForCompletion();
    ASSERT_TRUE(PanelShown(DisplayPanel::GetHintPanel));
    EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::Prompt), 4);
    Tap(At(PanelObject(DisplayPanel::GetHintPanel), "Panel_d/Card/Video"));
    // The position names the whole gift of 3. One hint was given with the panel, 3 + 1 = 4, so the
    // video adds the other two and makes 6.
    EXPECT_EQ(positions, std::vector<std::string>{"get 3 hints"});
    EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::Prompt), 6);
    EXPECT_FALSE(PanelShown(DisplayPanel::GetHintPanel));
    EXPECT_EQ(ui->hintOffer.AnswerTxt_d->text, "6");

    // Replaying the level later gives nothing.
    Tap(At(PanelObject(DisplayPanel::OverPanel), "Panel_d/Card/Replay"));
    // Level 20 is already passed by now, so this completion brings neither the gift panel nor a
    // hint.
    SolveAndWaitForCompletion();
    ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel));
    EXPECT_FALSE(PanelShown(DisplayPanel::GetHintPanel));
    EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::Prompt), 6);
}

TEST_F(ScreensFlow, ASceneLoadKeepsTheOneSoundControllerAndShowsTheStartPanelAgain) {
    StartScene();
    UIManager::SoundController* sound = UIManager::SoundController::instance;
    UIManager::BgMusicController* music = UIManager::BgMusicController::instance;
    world.LoadScene(app::GameScene());
    world.StepFrames(30);
    EXPECT_EQ(UIManager::SoundController::instance, sound);
    EXPECT_EQ(UIManager::BgMusicController::instance, music);
    EXPECT_EQ(world.FindAllComponents<UIManager::SoundController>(true).size(), 1u);
    // The scene was loaded again, so the fixture's pointer is taken anew before PanelShown uses
    // it.
    ui = UserInterfaceManager::instance;
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(PanelShown(DisplayPanel::StartPanel));
    // No LineTeach key has been written, so the button leads straight to the tutorial level and
    // the game panel.
    Tap(StartButton("Modes/LineMode"));
    EXPECT_TRUE(PanelShown(DisplayPanel::GamePanel));
}

}  // namespace

namespace {

TEST_F(ScreensFlow, TheGridOpensOnThePageOfTheNewestOpenLevelWithItsDotLit) {
    ReturningFillPlayer(44);
    OpenFillPack(0);
    world.StepFrames(30);
    auto* scroll = Select("LevelGrid/Scroll")->Get<VantorLib::RoleScroll>();
    ASSERT_NE(scroll, nullptr);
    // With 44 passed, the newest open level is 45, on page (45 - 1) / 40 = 1. Pages count from 0,
    // so this is the second one.
    EXPECT_EQ(scroll->SelectedRoleIndex(), 1);
    const engine::Color lit = ui->selection.PageArray_d[1]->color;
    const engine::Color rest = ui->selection.PageArray_d[0]->color;
    EXPECT_NEAR(lit.r, 0xE9 / 255.0f, 1e-3);  // the Easy colour
    EXPECT_NEAR(rest.r, 165 / 255.0f, 1e-3);
    // Level 45 is on screen and starts when tapped.
    Tap(LevelButton(45));
    EXPECT_TRUE(PanelShown(DisplayPanel::GamePanel));
    EXPECT_EQ(TitleText(), "Easy 045");
}

}  // namespace

namespace {

TEST_F(ScreensFlow, ARefusedStepShakesTheCellAndLeavesItWhereItWas) {
    // Level 20 has a cell diagonal to the start with no cell at either corner between them.
    ReturningFillPlayer(19);
    OpenFillLevel(20);
    world.StepFrames(60);  // the cells have grown in
    auto* cells = world.FindFirstComponent<GameClass::TotalFillNode>();
    ASSERT_NE(cells, nullptr);
    const engine::SceneObject* start = nullptr;
    // The start of the path is the cell with order 1.
    for (const auto& h : cells->FillObjects)
        if (h.Get()->Get<GameClass::AddFillNode>()->OrderValue == 1) start = h.Get();
    ASSERT_NE(start, nullptr);
    // A cell diagonal to the start with no corner cell to pass through: not a step the path
    // can take.
    float spacing = 1e9f;
    // The shortest distance from the start to another cell is taken as the step of the grid. This
    // holds because the next cell of the path lies beside the start.
    for (const auto& h : cells->FillObjects)
        if (h.Get() != start)
            spacing = std::min(spacing, (h.Get()->position() - start->position()).Length());
    const auto cellAt = [&](float x, float y) {
        for (const auto& h : cells->FillObjects)
            if (std::fabs(h.Get()->position().x - x) < 0.1f &&
                std::fabs(h.Get()->position().y - y) < 0.1f)
                return true;
        return false;
    };
    engine::SceneObject* diagonal = nullptr;
    for (const auto& h : cells->FillObjects) {
        const engine::Vec3 p = h.Get()->position(), s = start->position();
        const engine::Vec3 d = p - s;
        // A diagonal cell is one step away on both axes. With the start at (0, 0) and a step of 1,
        // the cell at (1, 1) qualifies if neither (1, 0) nor (0, 1) holds a cell. The tolerance of
        // 0.1 absorbs float error in the positions.
        if (std::fabs(std::fabs(d.x) - spacing) < 0.1f &&
            std::fabs(std::fabs(d.y) - spacing) < 0.1f && !cellAt(p.x, s.y) && !cellAt(s.x, p.y))
            diagonal = h.Get();
    }
    ASSERT_NE(diagonal, nullptr);
    const engine::Vec3 base = diagonal->position();
    auto screen = [&](engine::Vec3 p) {
        return engine::Camera::Main(world)->WorldToScreen(p).xy();
    };
    world.input().InjectDown(0, screen(start->position()));
    world.Step();
    world.input().InjectMove(0, screen(base));
    world.Step();
    float moved = 0;
    for (int k = 0; k < 10; ++k) {
        world.Step();
        // The largest distance over ten frames is kept, because a shaking cell passes through its
        // resting place and a single sample could find it there.
        moved = std::max(moved, (diagonal->position() - base).Length());
    }
    EXPECT_GT(moved, 0.02f) << "the refused cell answers";
    world.StepFrames(30);
    // Compared exactly: the shake has to put the cell back on its own position, or repeated
    // refusals would make it drift.
    EXPECT_EQ(diagonal->position(), base);
    world.input().InjectUp(0);
    world.Step();
    // The path holds the start alone, so the refused cell was not added.
    EXPECT_EQ(
        world.FindFirstComponent<CtrlManager::ClickManager>()->fillPath().TotalFillList.size(), 1u);
}

}  // namespace

namespace {

TEST_F(ScreensFlow, TheHeadOfTheFillPathIsMarkedWhilePlaying) {
    ReturningFillPlayer(12);
    OpenFillLevel(13);
    world.StepFrames(60);
    auto* controller = world.FindFirstComponent<CtrlManager::ClickManager>();
    auto* cells = world.FindFirstComponent<GameClass::TotalFillNode>();
    ASSERT_TRUE(controller && cells);
    std::vector<int> indices, orders;
    for (const auto& f : cells->Fills) {
        indices.push_back(f.Index());
        orders.push_back(f.OrderValue());
    }
    // The two lists run in parallel, entry by entry, and together give the cell indices in the
    // order of the solution.
    const std::vector<int> path = CtrlManager::FillSolutionOrder(indices, orders);
    auto cell = [&](int index) {
        for (const auto& h : cells->FillObjects)
            if (h.Get()->Get<GameClass::AddFillNode>()->CurrentIndex == index) return h.Get();
        return static_cast<engine::SceneObject*>(nullptr);
    };
    auto screen = [&](int index) {
        return engine::Camera::Main(world)->WorldToScreen(cell(index)->position()).xy();
    };
    world.input().InjectDown(0, screen(path[0]));
    world.Step();
    for (std::size_t k = 1; k <= 3; ++k) {
        world.input().InjectMove(0, screen(path[k]));
        world.Step();
        // Fetched again after each step and not kept from before the loop, since there may be no
        // marker until the path has a head.
        const engine::SceneObject* mark = controller->endMarker();
        ASSERT_NE(mark, nullptr) << k;
        EXPECT_TRUE(mark->activeWithParents()) << k;
        // Only x and y are compared, so the marker may lie at another depth than the cell.
        EXPECT_EQ(mark->position().xy(), cell(path[k])->position().xy()) << "step " << k;
    }
    world.input().InjectUp(0);
    world.Step();
    ui->Restart();
    world.Step();
    const engine::SceneObject* mark = controller->endMarker();
    // Both outcomes are accepted: the marker may be gone or just hidden.
    EXPECT_TRUE(!mark || !mark->activeWithParents()) << "no head once the path is cleared";
}

}  // namespace

namespace screens_test {
namespace {

// A level refused when its pack was read shows locked in the grid, and a tap on it (or the
// next-level button of the level before it) opens no board and charges nothing.
TEST_F(ScreensFlow, ALevelThatCannotBePlayedShowsLockedAndOpensNoBoard) {
    // With 9 passed, OpenLevel is 10, so level 5 would normally be open. Level 11 is then the
    // first locked one, and serves as the pattern for the colour check below.
    ReturningFillPlayer(9);
    auto& store = Store();
    // The lists count from 0, so pack 0 and index 4 mean level 5 of Easy.
    store.FillDatas[0][4].Fills = {{12, 1}};  // level 5: one cell
    // The pack was read when the scene started, so the check is run again to make it see the
    // changed level.
    store.CheckPack(LoadDataManager::LevelFileKind::Fill, 0);
    // The stock before any tap. Level 4 is a replay and not a tenth level, so it adds nothing, and
    // the final comparison shows that the refused level took nothing.
    const int hints = engine::Preferences::ReadInt(ConstDataParameter::Prompt);
    OpenFillPack(0);
    EXPECT_EQ(LevelButton(5)->Get<engine::Image>()->color,
              LevelButton(11)->Get<engine::Image>()->color)
        << "drawn as a locked level";
    EXPECT_NE(LevelButton(5)->Get<engine::Image>()->color,
              LevelButton(4)->Get<engine::Image>()->color);
    Tap(LevelButton(5));
    EXPECT_FALSE(PanelShown(DisplayPanel::GamePanel));
    EXPECT_TRUE(PanelShown(DisplayPanel::SelectPanel));
    EXPECT_EQ(world.FindFirstComponent<CtrlManager::ClickManager>(), nullptr);
    EXPECT_EQ(ui->tipText->text, "This level cannot be played");

    // From level 4's completion, Next leads back to the list instead of an empty board.
    Tap(LevelButton(4));
    SolveAndWaitForCompletion();
    ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel));
    ui->completion.NextLevel();
    world.StepFrames(2);
    EXPECT_EQ(world.FindFirstComponent<CtrlManager::ClickManager>(), nullptr);
    EXPECT_TRUE(PanelShown(DisplayPanel::SelectPanel));
    EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::Prompt), hints);
}

}  // namespace
}  // namespace screens_test
