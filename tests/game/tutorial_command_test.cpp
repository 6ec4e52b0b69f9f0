// The headless play command on the shipped tutorial levels: a script that waits out the hand's
// first demonstration and follows the guided stroke completes the level; one that does not wait
// is ignored. Its window size, and a press of a pop-up's button by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/headless_play.h"
#include "app/scripted_play.h"
#include "board_scene_fixture.h"

using namespace board_test;

namespace {

class TutorialCommand : public BoardScene {
  protected:
    std::string WriteScript(const std::string& text) {
        const std::string path = dataDir_ + "/script.txt";
        std::ofstream(path) << text;
        return path;
    }
    int Run(const std::string& play, const std::string& script, bool dump, std::string* out,
            int width = 450, int height = 800) {
        LoadDataManager::LoadFileManager::ResetForTests();
        ConstDataParameter::ResetForTests();
        GameGlobal::ResetForTests();
        testing::internal::CaptureStdout();
        const int status = app::RunScriptedPlay({play, script, true, dump}, width, height);
        // The tests' log goes to standard output too (the command's goes to standard error).
        std::istringstream captured(testing::internal::GetCapturedStdout());
        out->clear();
        for (std::string line; std::getline(captured, line);)
            if (!line.starts_with("[")) *out += line + "\n";
        return status;
    }
    // The guided stroke of a tutorial board: fill cells in order in one stroke, line edges in
    // list order, one stroke each.
    static std::string GuidedScript(const engine::json::Json& board, int waitFrames) {
        std::string script = "wait " + std::to_string(waitFrames) + "\n";
        auto at = [](const engine::json::Json& p) {
            return std::to_string(p["x"].get<double>()) + " " +
                   std::to_string(p["y"].get<double>()) + "\n";
        };
        if (board["mode"] == "fill") {
            std::vector<engine::json::Json> cells(board["cells"].begin(), board["cells"].end());
            std::sort(cells.begin(), cells.end(),
                      [](const auto& a, const auto& b) { return a["order"] < b["order"]; });
            for (std::size_t k = 0; k < cells.size(); ++k)
                script += (k == 0 ? "down " : "move ") + at(cells[k]);
            return script + "up\n";
        }
        std::map<int, engine::json::Json> nodes;
        for (const auto& n : board["nodes"]) nodes[n["index"].get<int>()] = n;
        for (const auto& e : board["edges"])
            script += "down " + at(nodes[e["start"].get<int>()]) + "move " +
                      at(nodes[e["end"].get<int>()]) + "up\n";
        return script;
    }
};

TEST_F(TutorialCommand, TheGuidedStrokeCompletesEachTutorialLevel) {
    if (!std::filesystem::exists(engine::paths::ShippedDataPath() / "fill-easy.json"))
        GTEST_SKIP() << "no shipped levels";
    for (const char* play : {"fill:easy:1", "fill:easy:2", "line:easy:1", "line:easy:2"}) {
        std::string out;
        ASSERT_EQ(Run(play, WriteScript("wait 1\n"), true, &out), 1) << play;
        const auto board = engine::json::Parse(out.substr(0, out.find('\n')));
        ASSERT_TRUE(board) << out;
        EXPECT_EQ(Run(play, WriteScript(GuidedScript(*board, 50)), false, &out), 0) << play;
        EXPECT_EQ(out, "over\n") << play;
        // Before the hand's first demonstration the board takes no touch.
        EXPECT_EQ(Run(play, WriteScript(GuidedScript(*board, 1)), false, &out), 1) << play;
        EXPECT_EQ(out, "") << play;
    }
}

}  // namespace

namespace {

TEST_F(TutorialCommand, TheScriptPlaysInTheWindowSizeGivenAndPressesButtonsByName) {
    if (!std::filesystem::exists(engine::paths::ShippedDataPath() / "line-medium.json"))
        GTEST_SKIP() << "no shipped levels";
    // The board's view follows the game area of the window: its middle and its scale.
    struct Shape {
        int width, height;
        double middleX;
    };
    for (const Shape shape :
         {Shape{450, 800, 225}, Shape{300, 900, 150}, Shape{1280, 720, 202.5}}) {
        std::string out;
        ASSERT_EQ(
            Run("fill:easy:1", WriteScript("wait 1\n"), true, &out, shape.width, shape.height), 1);
        const auto board = engine::json::Parse(out.substr(0, out.find('\n')));
        ASSERT_TRUE(board) << out;
        EXPECT_NEAR((*board)["view"]["x"].get<double>(), shape.middleX, 0.5) << shape.width;
        // The guided stroke, in the board's own coordinates, completes it at every size.
        EXPECT_EQ(Run("fill:easy:1", WriteScript(GuidedScript(*board, 50)), false, &out,
                      shape.width, shape.height),
                  0)
            << shape.width;
    }
    // The first level with a reversing node opens its lesson's pop-up: "press OK" closes it,
    // after which there is no OK to press.
    std::string out;
    const auto lessonToCome = [] {
        engine::Preferences::Forget(ConstDataParameter::ReverseTeach);
        engine::Preferences::Save();
    };
    lessonToCome();
    EXPECT_EQ(Run("line:medium:1", WriteScript("wait 5\npress OK\nwait 2\n"), false, &out), 1);
    lessonToCome();
    EXPECT_EQ(
        Run("line:medium:1", WriteScript("wait 5\npress OK\nwait 2\npress OK\n"), false, &out), 2);
    EXPECT_EQ(Run("line:medium:1", WriteScript("wait 5\npress NoSuchButton\n"), false, &out), 2);
}

}  // namespace
