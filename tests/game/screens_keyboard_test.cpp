// Keyboard play through the game's own scene and its key handler: a fill level and the fill
// lessons solved from the keys alone, undo and stepping back, pause, and the next level after a
// completion; the focus ring that walks the buttons and presses them.
#include "app/scenes.h"
#include "game/screens/keys/keyboard_focus.h"
#include "game/screens/ui_helpers.h"
#include "game/tutorial/teach_manager.h"
#include "screens_fixture.h"

#include <map>

namespace screens_test {
namespace {

class ScreensKeyboard : public ScreensScene {
  protected:
    void Key(const std::string& key) {
        app::MainSceneKey(world, key);
        world.Step();
    }
    std::vector<int> Path() {
        return world.FindFirstComponent<CtrlManager::ClickManager>()->BoardPath();
    }
    // The arrow keys that walk the stored solution from the start cell.
    std::vector<std::string> SolutionKeys() {
        auto* cells = world.FindFirstComponent<GameClass::TotalFillNode>();
        std::vector<int> indices, orders;
        std::map<int, engine::Vec3> at;
        for (const auto& h : cells->FillObjects) {
            const auto* node = h.Get()->Get<GameClass::AddFillNode>();
            at[node->CurrentIndex] = h.Get()->position();
        }
        for (const auto& f : cells->Fills) {
            indices.push_back(f.Index());
            orders.push_back(f.OrderValue());
        }
        solution = CtrlManager::FillSolutionOrder(indices, orders);
        std::vector<std::string> keys;
        for (std::size_t k = 1; k < solution.size(); ++k) {
            const engine::Vec3 d = at[solution[k]] - at[solution[k - 1]];
            keys.push_back(std::abs(d.x) > std::abs(d.y) ? (d.x > 0 ? "Right" : "Left")
                                                         : (d.y > 0 ? "Up" : "Down"));
        }
        return keys;
    }
    std::vector<int> solution;

    engine::SceneObject* Focused() {
        auto* focus = world.FindFirstComponent<UIManager::KeyFocus>();
        return focus ? focus->focused() : nullptr;
    }
    engine::SceneObject* Ring() {
        auto* focus = world.FindFirstComponent<UIManager::KeyFocus>();
        return focus ? focus->ring() : nullptr;
    }
    // Tab until the focus is on the button; fails when a whole round never reaches it.
    void TabTo(const engine::SceneObject* button) {
        ASSERT_NE(button, nullptr);
        for (int k = 0; k < 80 && Focused() != button; ++k) Key("Tab");
        ASSERT_EQ(Focused(), button) << button->name << " is never focused";
        ASSERT_NE(Ring(), nullptr);
        EXPECT_EQ(Ring()->parent(), button) << "the ring is drawn over the focused button";
        EXPECT_TRUE(Ring()->activeWithParents());
    }
    static bool IsUnder(const engine::SceneObject* o, const engine::SceneObject* root) {
        for (; o; o = o->parent())
            if (o == root) return true;
        return false;
    }
};

TEST_F(ScreensKeyboard, AFillLevelSolvedFromTheKeysAlone) {
    ReturningFillPlayer(2);
    OpenFillLevel(3);
    const std::vector<std::string> keys = SolutionKeys();
    ASSERT_GE(keys.size(), 4u);

    // Two steps, one back by the opposite arrow, one undone by U: the head follows.
    Key(keys[0]);
    Key(keys[1]);
    EXPECT_EQ(Path(), std::vector<int>(solution.begin(), solution.begin() + 3));
    const std::map<std::string, std::string> opposite = {
        {"Left", "Right"}, {"Right", "Left"}, {"Up", "Down"}, {"Down", "Up"}};
    Key(opposite.at(keys[1]));
    EXPECT_EQ(Path(), std::vector<int>(solution.begin(), solution.begin() + 2));
    Key(keys[1]);
    Key("U");
    EXPECT_EQ(Path(), std::vector<int>(solution.begin(), solution.begin() + 2));
    Key("R");
    EXPECT_TRUE(Path().empty());

    // Escape pauses, and again goes back to the board.
    Key("Escape");
    EXPECT_TRUE(PanelShown(DisplayPanel::PausePanel));
    Key("Right");  // the board takes no key while paused
    EXPECT_TRUE(Path().empty());
    Key("Escape");
    world.StepFrames(30);
    EXPECT_FALSE(PanelShown(DisplayPanel::PausePanel));

    for (const std::string& key : keys) Key(key);
    EXPECT_EQ(Path(), solution);
    world.StepFrames(70);
    ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel));
    EXPECT_EQ(Store().FillLevels[0].PassLevel, 3);
    Key("N");
    EXPECT_FALSE(PanelShown(DisplayPanel::OverPanel));
    EXPECT_EQ(Const().CurrentLevel, 4);
}

// A new player's way in: both fill lessons by the arrows, a refused arrow changing nothing (not
// even the hand's demonstration), then the first level after them and back to the level list.
TEST_F(ScreensKeyboard, ANewPlayerGetsThroughTheFillLessonsByTheArrows) {
    StartScene();
    TabTo(StartButton("Modes/FillMode"));
    Key("Return");
    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        auto* lesson = world.FindFirstComponent<CtrlManager::TeachManager>();
        ASSERT_NE(lesson, nullptr);
        ASSERT_EQ(Const().CurrentLevel, level);
        const std::vector<std::string> keys = SolutionKeys();
        ASSERT_GE(keys.size(), 4u);
        Key(keys[0]);
        EXPECT_TRUE(lesson->clickList().empty()) << "taken before the hand has shown the move";
        world.StepFrames(50);  // the hand's first demonstration
        ASSERT_TRUE(lesson->finger()->activeFlag());

        Key("Left");  // off the board, or back against the lesson's way
        Key("Up");
        EXPECT_TRUE(lesson->clickList().empty());
        EXPECT_TRUE(lesson->finger()->activeFlag()) << "a refused key stopped the hand";
        for (std::size_t k = 0; k < keys.size(); ++k) {
            Key(keys[k]);
            ASSERT_EQ(lesson->clickList(),
                      std::vector<int>(solution.begin(), solution.begin() + k + 2))
                << "step " << k;
            if (k + 1 == keys.size()) break;
            EXPECT_FALSE(lesson->finger()->activeFlag()) << "the hand stays away while keys go";
            Key("Left");  // back along the path: the lesson has no cutting back
            EXPECT_EQ(lesson->clickList().size(), k + 2);
        }
        EXPECT_TRUE(lesson->isPass());
        world.StepFrames(70);
        ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel));
        EXPECT_EQ(Store().FillLevels[0].PassLevel, level);
        Key("N");
        world.StepFrames(30);
    }
    EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::FillTeach), 1);
    ASSERT_EQ(Const().CurrentLevel, 3);
    EXPECT_EQ(world.FindFirstComponent<CtrlManager::TeachManager>(), nullptr);
    for (const std::string& key : SolutionKeys()) Key(key);
    EXPECT_EQ(Path(), solution);
    world.StepFrames(70);
    ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel));
    Key("N");
    world.StepFrames(30);
    TabTo(At(Shown(DisplayPanel::GamePanel), "Back"));
    Key("Return");
    world.StepFrames(30);
    EXPECT_TRUE(PanelShown(DisplayPanel::SelectPanel));
    EXPECT_EQ(Const().CurrentLevel, -1);
}

TEST_F(ScreensKeyboard, TheFocusRingReachesAFillLevelAndTheArrowsSolveIt) {
    ReturningFillPlayer(2);
    EXPECT_EQ(Ring(), nullptr) << "no ring before a key is used";

    TabTo(StartButton("Modes/FillMode"));
    Key("Return");
    EXPECT_EQ(Ring(), nullptr) << "the ring goes with the panel it was on";
    world.StepFrames(20);
    ASSERT_TRUE(PanelShown(DisplayPanel::SelectPanel));

    TabTo(Select("PackList/Pack0"));
    Key("Space");
    world.StepFrames(20);

    // In the level grid the arrows go by position: right along a row, down to the row below,
    // and Tab and Shift+Tab in reading order.
    TabTo(LevelButton(1));
    Key("Right");
    EXPECT_EQ(Focused(), LevelButton(2));
    Key("Tab");
    EXPECT_EQ(Focused(), LevelButton(3));
    Key("Shift+Tab");
    EXPECT_EQ(Focused(), LevelButton(2));
    Key("Down");
    ASSERT_NE(Focused(), nullptr);
    EXPECT_LT(ScreenCentre(Focused()).y, ScreenCentre(LevelButton(2)).y);
    EXPECT_NEAR(ScreenCentre(Focused()).x, ScreenCentre(LevelButton(2)).x, 1.0f);
    Key("Up");
    EXPECT_EQ(Focused(), LevelButton(2));
    Key("Right");
    ASSERT_EQ(Focused(), LevelButton(3));
    Key("Return");
    world.StepFrames(30);
    ASSERT_TRUE(PanelShown(DisplayPanel::GamePanel));
    EXPECT_EQ(Const().CurrentLevel, 3);

    // On the board the arrows move the path, not the focus.
    for (const std::string& key : SolutionKeys()) Key(key);
    EXPECT_EQ(Path(), solution);
    world.StepFrames(70);
    ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel));
    EXPECT_EQ(Store().FillLevels[0].PassLevel, 3);
}

TEST_F(ScreensKeyboard, TheFocusStaysOnThePanelOnTopAndATouchHidesIt) {
    ReturningFillPlayer(2);
    OpenFillLevel(3);
    Key("Escape");
    world.StepFrames(30);
    ASSERT_TRUE(PanelShown(DisplayPanel::PausePanel));
    // A round of Tab visits only the pause panel's buttons, not the board's under it.
    Key("Tab");
    engine::SceneObject* first = Focused();
    ASSERT_NE(first, nullptr);
    int visited = 0;
    do {
        EXPECT_TRUE(IsUnder(Focused(), PanelObject(DisplayPanel::PausePanel)))
            << Focused()->name << " is not on the pause panel";
        Key("Tab");
        ++visited;
    } while (Focused() != first && visited < 40);
    EXPECT_EQ(Focused(), first) << "Tab goes round";

    // The arrows move the focus over the pause panel; a finger takes the ring away.
    Key("Down");
    ASSERT_NE(Ring(), nullptr);
    world.input().InjectDown(0, {1, 1});
    world.Step();
    world.input().InjectUp(0);
    world.Step();
    EXPECT_EQ(Ring(), nullptr);
    EXPECT_EQ(Focused(), nullptr);
    EXPECT_TRUE(PanelShown(DisplayPanel::PausePanel)) << "Return with no focus presses nothing";
}

}  // namespace
}  // namespace screens_test

namespace screens_test {
namespace {

// The back keys along one journey through every panel and pop-up: each closes what is on top
// or goes back one panel; on the start panel they do nothing.
TEST_F(ScreensKeyboard, TheBackKeysCloseThePopUpOnTopOrGoBackOnePanel) {
    ReturningFillPlayer(2);
    const auto settingsPopUp = [&] { return ui->settings.languageChangePanel_d->activeFlag(); };
    const auto locked = [&] { return Select("Locked")->activeFlag(); };
    const auto grid = [&] { return Select("LevelGrid")->activeWithParents(); };
    const auto board = [&] { return world.FindFirstComponent<CtrlManager::ClickManager>(); };
    struct Row {
        const char* where;
        std::function<void()> before;
        const char* key;
        DisplayPanel after;
        std::function<bool()> check;
    };
    const Row rows[] = {
        {"start panel", [] {}, "Escape", DisplayPanel::StartPanel, [] { return true; }},
        {"language pop-up",
         [&] {
             Tap(StartButton("Buttons/Setting"), 30);
             ui->settings.ChangeLanguage();
         },
         "Escape", DisplayPanel::SettingPanel, [&] { return !settingsPopUp(); }},
        {"settings", [] {}, "Backspace", DisplayPanel::StartPanel, [] { return true; }},
        {"locked-pack message",
         [&] {
             ui->selection.EnterFillMode();
             world.StepFrames(20);
             Tap(Select("PackList/Pack1"));
         },
         "Escape", DisplayPanel::SelectPanel, [&] { return !locked() && !grid(); }},
        {"level grid", [&] { Tap(Select("PackList/Pack0")); }, "Escape", DisplayPanel::SelectPanel,
         [&] { return !grid(); }},
        {"pack list", [] {}, "Escape", DisplayPanel::StartPanel, [] { return true; }},
        {"level", [&] { OpenFillLevel(3); }, "Escape", DisplayPanel::PausePanel,
         [] { return true; }},
        {"pause panel", [] {}, "AC Back", DisplayPanel::GamePanel, [] { return true; }},
        {"hint panel", [&] { ui->hintOffer.ShowTipsPanel(); }, "Escape", DisplayPanel::GamePanel,
         [] { return Const().CanPress; }},
        {"rating prompt",
         [&] {
             SolveAndWaitForCompletion();
             UIManager::Show(ui->completion.comment_d, true);
         },
         "Escape", DisplayPanel::OverPanel,
         [&] { return !ui->completion.comment_d->activeFlag(); }},
        {"completion panel", [] {}, "Escape", DisplayPanel::SelectPanel,
         [&] { return grid() && !board() && !PanelShown(DisplayPanel::GamePanel); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.where);
        row.before();
        Key(row.key);
        world.StepFrames(2);
        EXPECT_EQ(Const().ShowPanel, row.after);
        EXPECT_TRUE(PanelShown(row.after));
        EXPECT_TRUE(row.check());
    }
}

}  // namespace
}  // namespace screens_test
