// The interface script: its lines, the objects a press names, and whole runs of the game as the
// command starts it (headless, drawn offscreen), from the start panel into a line level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/scenes.h"
#include "app/ui_script.h"
#include "app/window_loop.h"
#include "game/level/const_data_parameter.h"
#include "game/level/game_global.h"
#include "game/level/load_file_manager.h"
#include "game/screens/screen_services.h"
#include "platform/core/world.h"
#include "platform/io/paths.h"
#include "platform/io/preferences.h"
#include "platform/io/resources.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_rect.h"
#include "servicelib/services/state/consent.h"
#include "support/log_capture.h"

namespace {

using app::UiCommand;

TEST(UiScriptLines, ParsesEachCommandAndNamesTheFaultyLine) {
    const auto commands = app::ParseUiScript(
        "# a tour\n\ntap 10 20.5\npress Modes/LineMode  # the mode\nkey Escape\nwait 3\n"
        "screenshot out dir/a.png\n",
        nullptr);
    ASSERT_TRUE(commands);
    ASSERT_EQ(commands->size(), 5u);
    EXPECT_EQ((*commands)[0].kind, UiCommand::Kind::Tap);
    EXPECT_FLOAT_EQ((*commands)[0].point.y, 20.5f);
    EXPECT_EQ((*commands)[1].text, "Modes/LineMode");
    EXPECT_EQ((*commands)[1].line, 4);
    EXPECT_EQ((*commands)[2].kind, UiCommand::Kind::Key);
    EXPECT_EQ((*commands)[3].frames, 3);
    // A screenshot takes the rest of its line as the path, spaces included, whereas a press with
    // two words is refused below.
    EXPECT_EQ((*commands)[4].text, "out dir/a.png");

    const char* faulty[] = {"tap 10", "tap a b",    "press",         "press A B", "wait -1",
                            "wait x", "screenshot", "swipe 1 2 3 4", "key"};
    for (const char* line : faulty) {
        std::string why;
        EXPECT_FALSE(app::ParseUiScript(std::string("wait 1\n") + line, &why)) << line;
        // rfind from position 0 matches only at the start, so this checks the prefix and leaves
        // the rest of the message free.
        EXPECT_EQ(why.rfind("line 2: ", 0), 0u) << line << " -> " << why;
    }
}

// Two objects share the name Play, and the one under the hidden parent is created first: a search
// that took the first match without looking at visibility would return the wrong one.
TEST(UiScriptLines, APressFindsTheShownObjectByNameOrPath) {
    engine::World world;
    auto add = [&](const char* name, engine::SceneObject* parent) {
        engine::SceneObject* o = world.CreateObject(name, parent);
        o->Attach<engine::LayoutRect>();
        return o;
    };
    engine::SceneObject* canvas = world.CreateObject("Canvas");
    canvas->Attach<engine::Canvas>();
    engine::SceneObject* night = add("Night", canvas);
    engine::SceneObject* day = add("Day", canvas);
    add("Play", night);
    engine::SceneObject* dayPlay = add("Play", day);
    // Only the parent is switched off. Night/Play keeps its own flag and still has to count as
    // hidden.
    night->SetActiveFlag(false);
    std::string why;
    EXPECT_EQ(app::FindPressTarget(world, "Play", &why), dayPlay) << why;
    EXPECT_EQ(app::FindPressTarget(world, "Day/Play", &why), dayPlay) << why;
    EXPECT_EQ(app::FindPressTarget(world, "Night/Play", &why), nullptr);
    EXPECT_EQ(why, "Night/Play is hidden");
    EXPECT_EQ(app::FindPressTarget(world, "Missing", &why), nullptr);
    EXPECT_EQ(why, "no interface object named Missing");
}

// A fresh private data folder, the shipped data, and fresh game records for each run.
class UiScriptRun : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char pattern[] = "/tmp/strandix-ui-script-XXXXXX";
        dir_ = mkdtemp(pattern);
        // The paths are set before the preferences are reloaded and written, so that both work on
        // this test's folder.
        engine::paths::Configure(dir_.string(), std::string(STRANDIX_SOURCE_DIR) + "/assets");
        engine::Preferences::Reload();
        // A player who has passed both tutorials: line mode opens its packs.
        engine::Preferences::WriteInt(DataManager::ConstData::ConstDataParameter::LineTeach, 1);
        engine::Preferences::WriteInt(DataManager::ConstData::ConstDataParameter::FillTeach, 1);
        // These records are shared by the whole process, and without the resets a level or mode
        // chosen in one test would carry over into the next.
        DataManager::ConstData::ConstDataParameter::ResetForTests();
        DataManager::ConstData::GameGlobal::ResetForTests();
        LoadDataManager::LoadFileManager::ResetForTests();
        UIManager::ScreenServices::Instance() = {};
        VantorLib::Consent::Reset();
        VantorLib::Consent::AnswerForRun({true, true});  // as `--consent allow` does
        engine::Resources::ClearCache();
    }
    void TearDown() override {
        UIManager::ScreenServices::Instance() = {};
        engine::Resources::ClearCache();
        // With an error code the removal reports a failure instead of throwing out of the
        // teardown.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Plays a script through the real window loop and returns its status: 0 when the script runs
    // to its end, 2 when a press finds no target. The script must parse, since the result is
    // dereferenced at once. Keys add up in keys_ over all runs of one test.
    int Run(const std::string& script) {
        std::string why;
        app::LoopOptions loop;
        loop.headless = true;
        loop.sound = false;
        loop.uiScript = std::make_shared<app::UiScript>(*app::ParseUiScript(script, &why),
                                                        loop.width, loop.height);
        loop.onKey = [this](engine::World&, const std::string& key) { keys_ += key + ";"; };
        return app::RunWindowLoop(loop, app::GameScene());
    }
    std::filesystem::path dir_;
    std::string keys_;
};

// Each press needs its target already shown, so waits stand between the panels: LineMode brings up
// the packs, Pack0 its levels, and Level_1 the board.
TEST_F(UiScriptRun, FromTheStartPanelIntoALineLevelAndAScreenshot) {
    const auto shot = dir_ / "level.png";
    EXPECT_EQ(Run("wait 40\npress LineMode\nwait 30\npress Pack0\nwait 30\npress Level_1\n"
                  "key U\nwait 30\nscreenshot " +
                  shot.string() + "\n"),
              0);
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_EQ(keys_, "U;");
    using Const = DataManager::ConstData::ConstDataParameter;
    // The instance outlives the loop, so the state the run ended in can still be read here.
    const Const& c = Const::Instance();
    EXPECT_EQ(c.ShowPanel, Const::DisplayPanel::GamePanel) << "the level was entered from its list";
    EXPECT_EQ(c.ModeChoose, Const::Mode::Line);
    EXPECT_EQ(c.CurrentLevel, 1);
}

TEST_F(UiScriptRun, AnUnknownOrHiddenNameStopsTheRunWithStatusTwoAndSaysWhich) {
    // The first name exists nowhere. The second belongs to a panel that opens only after LineMode
    // is pressed, which this script leaves out.
    struct Case {
        const char* script;
        const char* said;
    } cases[] = {
        {"wait 40\npress Nowhere\nscreenshot never.png\n", "no interface object named Nowhere"},
        {"wait 40\npress Pack0\n", "Pack0 is hidden"}};
    for (const Case& c : cases) {
        // A fresh capture for each case keeps one case's message from satisfying the other.
        test_support::LogCapture log;
        EXPECT_EQ(Run(c.script), 2) << c.script;
        EXPECT_TRUE(log.HasLineContaining(c.said)) << c.script;
    }
}

}  // namespace

TEST_F(UiScriptRun, TheStartPanelSaysSoWhenProgressCannotBeSaved) {
    const auto file = dir_ / "a-file";
    std::ofstream(file) << "x";
    struct Case {
        std::filesystem::path dataDir;
        // The press serves as the probe: its status tells whether the notice was on screen. The
        // first folder can be created and is the control; a plain file, or a path below one, can't
        // become a folder.
        int status;  // 0: the notice was there to press; 2: there was none
    } cases[] = {{dir_ / "data", 2}, {file, 0}, {file / "below", 0}, {dir_ / "folder-in-place", 0}};
    // A progress file that a folder has taken the place of can be neither read nor written.
    std::filesystem::create_directories(dir_ / "folder-in-place" / "FillFileName.json" / "x");
    for (const Case& c : cases) {
        engine::paths::Configure(c.dataDir.string(), std::string(STRANDIX_SOURCE_DIR) + "/assets");
        engine::Preferences::Reload();
        EXPECT_EQ(Run("wait 40\npress SaveNotice\n"), c.status) << c.dataDir;
    }
}
