// Themes, languages, the sound switch and the automatic theme by the hour, through the
// settings panel's buttons.
#include "game/level/loading_manager.h"
#include "game/screens/persistent/my_game_timer.h"
#include "game/screens/persistent/sound_controller.h"
#include "platform/ui/button.h"
#include "screens_fixture.h"
#include "support/log_capture.h"

using namespace screens_test;

namespace {

// Helpers for the settings panel's widgets. The tests press buttons by their path in the scene, or
// call the game's methods directly, then compare the shown twins, the records in memory and the
// stored preferences. Names with _d are the day twin, those without it the night one.
class ScreensTheme : public ScreensScene {
  protected:
    // The path starts at the panel's root, with no Panel_n or Panel_d step, because this panel is
    // a single tree for both themes.
    engine::SceneObject* Setting(const std::string& path) {
        return At(PanelObject(DisplayPanel::SettingPanel), path);
    }
    // Starts from the shown start panel, since its Buttons/Setting exists in the variant of the
    // current theme. A failed ASSERT here leaves only this helper; the calling test runs on.
    void OpenSettings() {
        Tap(At(Shown(DisplayPanel::StartPanel), "Buttons/Setting"), 30);
        ASSERT_TRUE(PanelShown(DisplayPanel::SettingPanel));
    }
    void OpenSettingsIfClosed() {
        if (!PanelShown(DisplayPanel::SettingPanel)) OpenSettings();
    }
    // An unset reference or an image without a sprite gives an empty string, so a comparison fails
    // with a readable message instead of dereferencing null.
    static std::string SpritePath(const UIManager::ImageRef& image) {
        return image.Get() && image->sprite ? image->sprite->path : "";
    }
};

// sceneType 1 is day and 0 is night; the start panel holds one child tree for each, of which one
// is active.
TEST_F(ScreensTheme, FirstLaunchIsDayWithSoundOn) {
    StartScene();
    EXPECT_EQ(GameGlobal::instance().sceneType, 1);
    EXPECT_FALSE(At(PanelObject(DisplayPanel::StartPanel), "Panel_n")->activeFlag());
    EXPECT_TRUE(At(PanelObject(DisplayPanel::StartPanel), "Panel_d")->activeFlag());
    EXPECT_EQ(SpritePath(ui->settings.musicBtnImg), "Sprites/icon/d_soundon");
    EXPECT_TRUE(UIManager::BgMusicController::instance->playing());
}

TEST_F(ScreensTheme, TheThemeButtonSwitchesEveryTwinAndIsRemembered) {
    StartScene();
    OpenSettings();
    EXPECT_TRUE(ui->settings.SettingTxt_d->sceneObject()->activeFlag());
    EXPECT_FALSE(ui->settings.SettingTxt->sceneObject()->activeFlag());
    // The scene opened in day with the theme following the hour, so this first press picks night
    // and marks the theme as chosen by hand.
    Tap(Setting("Theme"));
    EXPECT_EQ(GameGlobal::instance().sceneType, 0);
    EXPECT_TRUE(GameGlobal::instance().chgThemeByHand);
    EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::SceneType), 0);
    EXPECT_TRUE(ui->settings.SettingTxt->sceneObject()->activeFlag());
    EXPECT_FALSE(ui->settings.SettingTxt_d->sceneObject()->activeFlag());
    EXPECT_EQ(SpritePath(ui->settings.musicBtnImg), "Sprites/icon/n_soundon");
    EXPECT_EQ(SpritePath(ui->settings.backBtnImg), "Sprites/icon/n_back");
    const engine::Color bg = ui->backGround->color;
    // Colour channels run from 0 to 1. The tolerance of 1e-4 is far below one step of 1/255, about
    // 0.004, so a neighbouring shade would fail.
    EXPECT_NEAR(bg.r, 50 / 255.0f, 1e-4);
    EXPECT_NEAR(bg.b, 77 / 255.0f, 1e-4);
    // The start panel takes its night variant when it is shown again.
    Tap(Setting("Back"), 30);
    EXPECT_TRUE(At(PanelObject(DisplayPanel::StartPanel), "Panel_n")->activeFlag());
    EXPECT_FALSE(At(PanelObject(DisplayPanel::StartPanel), "Panel_d")->activeFlag());

    // The hour no longer changes the theme once the player chose one.
    UIManager::MyGameTimer* timer = UIManager::MyGameTimer::instance;
    ASSERT_NE(timer, nullptr);
    // Noon would give day, so a theme still at 0 after the check shows that the choice by hand
    // wins. clockHour is a static member: setting it through the pointer sets it for the class.
    timer->clockHour = [] { return 12; };
    timer->CheckGameTheme();
    EXPECT_EQ(GameGlobal::instance().sceneType, 0);
}

TEST_F(ScreensTheme, AThemeChosenByHandIsKeptAcrossLaunchesUntilTheHourIsFollowedAgain) {
    // The game started again on the same data folder: the process's records and its
    // persistent timer go, the preferences stay.
    auto relaunch = [&] {
        world.Destroy(UIManager::MyGameTimer::instance->sceneObject());
        world.Step();
        ConstDataParameter::ResetForTests();
        GameGlobal::ResetForTests();
        LoadDataManager::LoadFileManager::ResetForTests();
        engine::Preferences::Reload();
        StartScene();
    };
    // Joins the day and night twins' texts with nothing between them, so one comparison covers
    // both; that is why the expected text below appears twice in a row.
    auto label = [&] {
        return ui->settings.settingLabels_d[UIManager::SettingsPanel::ThemeLabel]->text +
               ui->settings.settingLabels[UIManager::SettingsPanel::ThemeLabel]->text;
    };
    StartScene();  // at noon
    OpenSettings();
    EXPECT_EQ(label(), "Theme: by the hourTheme: by the hour");
    // night is the theme expected right after the relaunch at 21, label the text after the press.
    // The third row expects night because 21 is an evening hour, not because the player chose it.
    struct Step {
        bool night;
        std::string label;
    };
    // Each press, then a relaunch in the evening: the choice by hand holds, the hour's theme
    // comes back only once the player asks for it.
    const Step steps[] = {
        {true, "Theme: night"}, {false, "Theme: day"}, {true, "Theme: by the hour"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        UIManager::MyGameTimer::clockHour = [] { return 12; };
        OpenSettingsIfClosed();
        Tap(Setting("Theme"));
        // Set before the relaunch, because the theme is decided while the scene starts. With day
        // chosen by hand, 21 would otherwise turn the game to night, which the second row rules
        // out.
        UIManager::MyGameTimer::clockHour = [] { return 21; };
        relaunch();
        EXPECT_EQ(GameGlobal::instance().IsNight(), step.night);
        OpenSettings();
        EXPECT_EQ(ui->settings.settingLabels[UIManager::SettingsPanel::ThemeLabel]->text,
                  step.label);
        // The hour changes nothing while a choice by hand holds.
        UIManager::MyGameTimer::clockHour = [] { return 9; };
        UIManager::MyGameTimer::instance->CheckGameTheme();
        // At 9 the hour asks for day. Night by hand stays night, day by hand stays day, and by the
        // hour turns from night to day, so only the first row is still night.
        EXPECT_EQ(GameGlobal::instance().IsNight(), step.label == "Theme: night");
    }
}

TEST_F(ScreensTheme, TheHourPicksTheThemeUntilThePlayerDoes) {
    StartScene();
    UIManager::MyGameTimer* timer = UIManager::MyGameTimer::instance;
    ASSERT_NE(timer, nullptr);
    struct Case {
        int hour;
        int theme;
    };
    // Day runs from 6 to 17 inclusive. Both sides of each border are tried, and hour 0 checks that
    // night carries on past midnight.
    for (const Case c : {Case{5, 0}, Case{6, 1}, Case{17, 1}, Case{18, 0}, Case{0, 0}}) {
        timer->clockHour = [c] { return c.hour; };
        timer->CheckGameTheme();
        EXPECT_EQ(GameGlobal::instance().sceneType, c.theme) << c.hour;
        // The settings panel is not opened in this test, so this also shows that a theme change
        // repaints icons on a panel that is hidden.
        EXPECT_EQ(SpritePath(ui->settings.backBtnImg),
                  c.theme == 0 ? "Sprites/icon/n_back" : "Sprites/icon/d_back")
            << c.hour;
    }
    // The automatic theme is not stored.
    EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::SceneType), 1);
    // A check that finds the theme right raises nothing.
    int raised = 0;
    // Added behind the callbacks already in the list, so the game's own repainting still runs
    // while the changes are counted.
    timer->ChangeTheme.emplace_back([&] { ++raised; });
    // Hour 0 already made it night, so 3 changes nothing and the count stays 0; 9 then turns it to
    // day and raises the callbacks once.
    timer->clockHour = [] { return 3; };
    timer->CheckGameTheme();
    EXPECT_EQ(raised, 0);
    timer->clockHour = [] { return 9; };
    timer->CheckGameTheme();
    EXPECT_EQ(raised, 1);
}

TEST_F(ScreensTheme, TheGameOpensInTheThemeOfTheHourAndAChangeRepaintsTheMenuShown) {
    // Set before StartScene, so the very first theme decision already sees 22 and the game opens
    // in night.
    UIManager::MyGameTimer::clockHour = [] { return 22; };
    SetPref(ConstDataParameter::FillTeach, 1);
    StartScene();
    EXPECT_TRUE(GameGlobal::instance().IsNight()) << "decided at start, not a minute later";
    EXPECT_TRUE(At(PanelObject(DisplayPanel::StartPanel), "Panel_n")->activeFlag());

    // Dawn, then dusk, over each menu: the variant of the new theme is the one shown.
    auto check = [&](DisplayPanel panel, const std::string& where) {
        // Every round ends at 19, in night, so the 7 of the next round is again a real change. The
        // settings loop below keeps the same order, and the checks after it rely on that.
        for (int hour : {7, 19}) {
            UIManager::MyGameTimer::clockHour = [hour] { return hour; };
            UIManager::MyGameTimer::instance->CheckGameTheme();
            const bool night = hour == 19;
            // The first child is the night variant, the second the day one.
            EXPECT_EQ(PanelObject(panel)->GetChild(0)->activeFlag(), night) << where << hour;
            EXPECT_EQ(PanelObject(panel)->GetChild(1)->activeFlag(), !night) << where << hour;
        }
    };
    check(DisplayPanel::StartPanel, "start panel at ");
    // The settings panel is one tree of twin texts and themed icons.
    OpenSettings();
    for (int hour : {7, 19}) {
        UIManager::MyGameTimer::clockHour = [hour] { return hour; };
        UIManager::MyGameTimer::instance->CheckGameTheme();
        EXPECT_EQ(ui->settings.SettingTxt->sceneObject()->activeFlag(), hour == 19);
        EXPECT_EQ(SpritePath(ui->settings.backBtnImg),
                  hour == 19 ? "Sprites/icon/n_back" : "Sprites/icon/d_back");
    }
    Tap(Setting("Back"), 30);
    ui->selection.EnterFillMode();
    world.StepFrames(20);
    check(DisplayPanel::SelectPanel, "pack list at ");
    ui->selection.ClickSingleDifficultyBtn(Store().FillLevels[0], 0, DisplayPanel::SelectPanel);
    world.StepFrames(5);
    // The pack list and the level grid are both inside SelectPanel, so the panel is the same as
    // before and only its content differs.
    check(DisplayPanel::SelectPanel, "level grid at ");
    // The repaint must not throw the player back to the pack list: after two theme changes the
    // grid is still the active part of the shown variant.
    EXPECT_TRUE(At(Shown(DisplayPanel::SelectPanel), "LevelGrid")->activeFlag());
}

TEST_F(ScreensTheme, ChineseChangesTextsInBothTwinsAndTheLogo) {
    StartScene();
    OpenSettings();
    Tap(Setting("Language"));
    // The scene is in day, so the button opens the day twin of the pop-up and the night twin stays
    // closed.
    engine::SceneObject* popup = ui->settings.languageChangePanel_d.Get();
    ASSERT_TRUE(popup->activeWithParents());
    EXPECT_FALSE(ui->settings.languageChangePanel->activeFlag());
    EXPECT_TRUE(ui->settings.languageDotEn_d->activeFlag());
    EXPECT_FALSE(ui->settings.languageDotCn_d->activeFlag());
    Tap(At(popup, "Box/Chinese"));
    EXPECT_EQ(Const().Language, 1);
    EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::LanguageSave), 1);
    EXPECT_TRUE(ui->settings.languageDotCn_d->activeFlag());
    EXPECT_TRUE(popup->activeWithParents());  // the pop-up stays open
    // Hidden twins are translated along with the shown ones, so a later theme change needs no new
    // texts.
    for (const UIManager::TextRef& t : {ui->settings.SettingTxt, ui->settings.SettingTxt_d})
        EXPECT_EQ(t->text, "设置");
    EXPECT_EQ(ui->ModeLanguageArray[0]->text, "zave");
    EXPECT_EQ(ui->ModeLanguageArray_d[1]->text, "razi");
    EXPECT_EQ(ui->completion.NextLevelTxt->text, "下一关");
    EXPECT_EQ(ui->completion.NextLevelTxt_d->text, "下一关");
    EXPECT_EQ(SpritePath(ui->Logo_d), "Sprites/chinese/d_logo");
    EXPECT_TRUE(ui->completion.commentTextCH_d->activeFlag());
    EXPECT_FALSE(ui->completion.commentTextEN_d->activeFlag());
    EXPECT_EQ(ui->_difficultyName[7], "至尊");

    // Choosing the language already chosen reloads nothing.
    ui->settings.SettingTxt_d->text = "marker";
    // A reload would overwrite the marker written above. The press on English that follows does
    // overwrite it, which proves the marker can detect one.
    Tap(At(popup, "Box/Chinese"));
    EXPECT_EQ(ui->settings.SettingTxt_d->text, "marker");
    Tap(At(popup, "Box/English"));
    EXPECT_EQ(ui->settings.SettingTxt_d->text, "Settings");
    Tap(At(popup, "Box/Close"));
    EXPECT_FALSE(popup->activeWithParents());
}

TEST_F(ScreensTheme, TheSoundSwitchStopsMusicAndEffects) {
    // Stored before the scene starts, so the music is silent from the beginning and is not merely
    // stopped later.
    SetPref(ConstDataParameter::MusicType, 0);
    StartScene();
    UIManager::SoundController* sound = UIManager::SoundController::instance;
    UIManager::BgMusicController* music = UIManager::BgMusicController::instance;
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(music, nullptr);
    EXPECT_FALSE(music->playing());
    EXPECT_EQ(SpritePath(ui->settings.musicBtnImg), "Sprites/icon/d_soundoff");
    // Counts are compared with a value read here, not with zero, so sounds played earlier do not
    // matter.
    const int before = sound->playedCount();
    OpenSettings();  // a button press, but the sound is off
    EXPECT_EQ(sound->playedCount(), before);
    Tap(Setting("Music"));
    EXPECT_TRUE(music->playing());
    EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::MusicType), 1);
    EXPECT_EQ(GameGlobal::instance().soundOpen, 1);
    EXPECT_EQ(SpritePath(ui->settings.musicBtnImg), "Sprites/icon/d_soundon");
    // Read after the switch was pressed, so whether that press itself clicked makes no difference;
    // the next press must add exactly one.
    const int on = sound->playedCount();
    Tap(Setting("Comment"));  // any button now clicks
    EXPECT_EQ(sound->playedCount(), on + 1);
    auto* comment = Setting("Comment")->Get<engine::Button>();
    ASSERT_NE(comment, nullptr);
    comment->interactable = false;  // ... but one that cannot be pressed stays silent
    Tap(Setting("Comment"));
    EXPECT_EQ(sound->playedCount(), on + 1);
    comment->interactable = true;
    Tap(Setting("Music"));
    EXPECT_FALSE(music->playing());
    EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::MusicType), 0);
}

TEST_F(ScreensTheme, AThemeSwitchDuringAFillLevelRecoloursTheBoard) {
    SetPref(ConstDataParameter::FillTeach, 1);
    StartScene();
    // A reference, so the new OpenLevel lands in the store's own pack, the same object that is
    // handed to the pack button below.
    auto& easy = Store().FillLevels[0];
    easy.OpenLevel = 3;
    ui->selection.EnterFillMode();
    ui->selection.ClickSingleDifficultyBtn(easy, 0, DisplayPanel::SelectPanel);
    ui->SingleLevelBtn(3, 3, DisplayPanel::SelectPanel);
    world.StepFrames(40);
    engine::SceneObject* holes = world.FindIncludingInactive("TotalSquareManager");
    ASSERT_NE(holes, nullptr);
    ASSERT_GT(holes->ChildCount(), 0);
    ui->settings.ChangeSceneType();
    EXPECT_TRUE(At(PanelObject(DisplayPanel::GamePanel), "Panel_n")->activeFlag());
    EXPECT_FALSE(At(PanelObject(DisplayPanel::GamePanel), "Panel_d")->activeFlag());
    // Taken once and read again after the second switch, so the test expects the board's existing
    // sprites to be recoloured in place, not laid anew.
    const auto* hole = holes->GetChild(0)->GetInSubtree<engine::SpriteView>(true);
    // Night gives exactly 0, which a float holds without error; day gives 87/255, about 0.341, and
    // so needs a tolerance.
    EXPECT_EQ(hole->color.r, 0.0f);
    ui->settings.ChangeSceneType();
    EXPECT_NEAR(hole->color.r, 87 / 255.0f, 1e-4);
}

}  // namespace

#include "game/screens/share.h"
#include "platform/host/host_activity.h"

namespace {

// Overrides Share alone and takes the rest from NullHost. Each call becomes one string with bars
// between the fields, so an empty field stays visible.
class RecordingHost : public engine::NullHost {
  public:
    std::vector<std::string> shared;
    void Share(const std::string& title, const std::string& subject,
               const std::string& text) override {
        shared.push_back(title + "|" + subject + "|" + text);
    }
};

TEST_F(ScreensTheme, TheMenuKeySharesTheGamesTitleAndText) {
    RecordingHost host;
    // The host is in place and the log is being captured before the scene starts, because the
    // share component reports on its share class during the start.
    engine::HostActivity::SetCurrent(&host);
    test_support::LogCapture log;
    StartScene();
    EXPECT_TRUE(log.HasLine("sharePluginClass is not null"));
    EXPECT_FALSE(log.HasLine("sharePluginClass is null"));
    auto* share = world.FindFirstComponent<UIManager::Share>();
    ASSERT_NE(share, nullptr);
    share->title = "T";
    share->content = "C";
    share->MenuKeyReleased();
    engine::HostActivity::SetCurrent(nullptr);
    // One entry means one call. The two bars side by side are the empty subject between title T
    // and text C.
    EXPECT_EQ(host.shared, std::vector<std::string>{"T||C"});
    EXPECT_TRUE(log.HasLine("share call start"));
    EXPECT_TRUE(log.HasLine("share call end"));
}

TEST_F(ScreensTheme, WithoutAPhoneSideTheShareComponentSaysItHasNoShareClass) {
    // The current host is shared by the whole process, so it is cleared explicitly here and the
    // result does not depend on which test ran before.
    engine::HostActivity::SetCurrent(nullptr);
    test_support::LogCapture log;
    StartScene();
    EXPECT_TRUE(log.HasLine("sharePluginClass is null"));
}

}  // namespace
