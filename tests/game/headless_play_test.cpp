// The headless play command: its arguments, touch scripts, the board dump and the exit status.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/headless_play.h"
#include "app/scripted_play.h"
#include "board_scene_fixture.h"
#include "platform/io/file_io.h"

using namespace board_test;
using CtrlManager::ParsePlayTarget;
using CtrlManager::ParseTouchScript;
using CtrlManager::TouchEvent;

// A target reads mode:pack:level. The pack is a name or a number from 0 to 7 (easy is 0, master 6,
// supreme 7), the level runs from 1 to 200, and capitals do not matter. The bad cases sit just
// outside these limits or have a part missing, unknown or followed by stray text.
TEST(HeadlessPlay, PlayTargets) {
    struct Case {
        const char* text;
        bool ok;
        Mode mode;
        int pack, level;
    } cases[] = {
        {"fill:easy:12", true, Mode::Fill, 0, 12},  {"line:3:200", true, Mode::Line, 3, 200},
        {"Line:Supreme:1", true, Mode::Line, 7, 1}, {"fill:master:7", true, Mode::Fill, 6, 7},
        {"fill:easy:0", false, Mode::Fill, 0, 0},   {"fill:easy:201", false, Mode::Fill, 0, 0},
        {"fill:8:1", false, Mode::Fill, 0, 0},      {"dots:easy:1", false, Mode::Fill, 0, 0},
        {"fill:easy", false, Mode::Fill, 0, 0},     {"fill:easy:1x", false, Mode::Fill, 0, 0},
        {"fill:-1:3", false, Mode::Fill, 0, 0},     {"", false, Mode::Fill, 0, 0},
    };
    for (const Case& c : cases) {
        std::string why;
        const auto target = ParsePlayTarget(c.text, &why);
        // Fatal on purpose: the checks below read through `target`, which must not happen when it
        // is empty.
        ASSERT_EQ(target.has_value(), c.ok) << c.text;
        if (!c.ok) {
            // A refused target has to come with a reason for the user.
            EXPECT_FALSE(why.empty()) << c.text;
            continue;
        }
        EXPECT_EQ(target->mode, c.mode) << c.text;
        EXPECT_EQ(target->pack, c.pack) << c.text;
        EXPECT_EQ(target->level, c.level) << c.text;
    }
}

// Blank lines and comments give no event, so six lines of text become four events. The reason
// pointer may be null when the caller does not want the message.
TEST(HeadlessPlay, TouchScripts) {
    const auto events = ParseTouchScript(
        "# a comment\n\ndown 1.5 -2\nmove 2 -2.25   # trailing comment\nwait 3\nup\n", nullptr);
    ASSERT_TRUE(events);
    ASSERT_EQ(events->size(), 4u);
    EXPECT_EQ((*events)[0].kind, TouchEvent::Kind::Down);
    EXPECT_EQ((*events)[0].point, (engine::Vec2{1.5f, -2}));
    EXPECT_EQ((*events)[1].point, (engine::Vec2{2, -2.25f}));
    EXPECT_EQ((*events)[2].frames, 3);
    EXPECT_EQ((*events)[3].kind, TouchEvent::Kind::Up);
    // Several samples of one frame, and redo beside undo.
    const auto more = ParseTouchScript("moves 1 2 3 4 5.5 6\nundo\nredo\n", nullptr);
    ASSERT_TRUE(more);
    ASSERT_EQ(more->size(), 3u);
    EXPECT_EQ((*more)[0].kind, TouchEvent::Kind::Move);
    // The first sample of a `moves` line goes into `point` and the rest into `points`, so three
    // pairs give one point and a list of two.
    EXPECT_EQ((*more)[0].point, (engine::Vec2{1, 2}));
    EXPECT_EQ((*more)[0].points, (std::vector<engine::Vec2>{{3, 4}, {5.5f, 6}}));
    EXPECT_EQ((*more)[2].kind, TouchEvent::Kind::Redo);
    for (const char* bad : {"down 1", "jump 1 2", "wait -1", "move a b", "up 3", "wait 2.5",
                            "down 1 2 3", "moves", "moves 1 2 3", "moves 1 x", "redo 1"}) {
        std::string why;
        EXPECT_FALSE(ParseTouchScript(std::string("up\n") + bad + "\n", &why)) << bad;
        EXPECT_NE(why.find("line 2"), std::string::npos) << bad << ": " << why;
    }
}

namespace {
// Runs the real command inside the test process. The usual pattern is a first run with an idle
// script to dump the board, a script built from that dump, and a second run that plays it and is
// judged by its exit status.
class HeadlessCommand : public BoardScene {
  protected:
    std::string WriteScript(const std::string& name, const std::string& text) {
        const std::string path = dataDir_ + "/" + name;
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the command opens the file.
        std::ofstream(path) << text;
        return path;
    }
    // Runs the command and returns its exit status; its standard output goes to *out.
    int Run(const std::string& play, const std::string& script, bool exitOnOver, bool dump,
            std::string* out) {
        // The singletons are reset before a run and not after it. Runs within one test do not
        // share what these hold, yet a test can still look at the state its last run left behind.
        LoadDataManager::LoadFileManager::ResetForTests();
        ConstDataParameter::ResetForTests();
        GameGlobal::ResetForTests();
        testing::internal::CaptureStdout();
        const int status = app::RunScriptedPlay({play, script, exitOnOver, dump});
        // The tests' log goes to standard output too (the command's goes to standard error).
        std::istringstream captured(testing::internal::GetCapturedStdout());
        out->clear();
        // Drops the log lines, which begin with "[", so `out` holds just what the command printed:
        // the board dump, "over", or nothing.
        for (std::string line; std::getline(captured, line);)
            if (!line.starts_with("[")) *out += line + "\n";
        return status;
    }
    // The stored solution as a script, from the board dump.
    std::string SolutionScript(const engine::json::Json& board, std::size_t steps) {
        std::string script = "# solution\n";
        auto at = [](const engine::json::Json& p) {
            return std::to_string(p["x"].get<double>()) + " " +
                   std::to_string(p["y"].get<double>());
        };
        std::vector<engine::json::Json> points;
        if (board["mode"] == "fill") {
            std::vector<engine::json::Json> cells(board["cells"].begin(), board["cells"].end());
            // The dump's cells are put into solution order by their "order" value before they are
            // used as the path.
            std::sort(cells.begin(), cells.end(),
                      [](const auto& a, const auto& b) { return a["order"] < b["order"]; });
            points = cells;
        } else {
            // For a line board the path is the start of the first edge and then the end of each
            // edge. This relies on the dump listing edges in drawing order, each starting where
            // the one before ended: a-b, b-c, c-a gives a, b, c, a.
            std::map<int, engine::json::Json> nodes;
            for (const auto& n : board["nodes"]) nodes[n["index"].get<int>()] = n;
            points.push_back(nodes[board["edges"][0]["start"].get<int>()]);
            for (const auto& e : board["edges"]) points.push_back(nodes[e["end"].get<int>()]);
        }
        // `steps` counts points, not edges or moves: 3 gives one down and two moves, so two edges
        // on a line board. The tests pass 10000 to mean the whole path.
        for (std::size_t k = 0; k < points.size() && k < steps; ++k)
            script += (k == 0 ? "down " : "move ") + at(points[k]) + "\n";
        return script + "up\nwait 2\n";
    }
};
}  // namespace

// Covers the three exit statuses: 0 when the board was completed, or when completion was not asked
// for; 1 when it was asked for and the script ended short of it; 2 when the target or the script
// cannot be used.
TEST_F(HeadlessCommand, PlaysAStoredSolutionAndReportsOver) {
    if (!std::filesystem::exists(engine::paths::ShippedDataPath() / "fill-easy.json"))
        GTEST_SKIP() << "no shipped levels";
    for (const char* play : {"fill:normal:4", "line:hard:17"}) {
        std::string out;
        // One idle frame is all the dump needs; nothing is drawn, and the JSON is the first line
        // of the output.
        const std::string empty = WriteScript("empty.txt", "wait 1\n");
        ASSERT_EQ(Run(play, empty, false, true, &out), 0) << play;
        const auto board = engine::json::Parse(out.substr(0, out.find('\n')));
        ASSERT_TRUE(board) << out;
        EXPECT_FALSE((*board)[std::string(play).starts_with("fill") ? "cells" : "edges"].empty());

        const std::string whole = WriteScript("whole.txt", SolutionScript(*board, 10000));
        EXPECT_EQ(Run(play, whole, true, false, &out), 0) << play;
        EXPECT_EQ(out, "over\n") << play;
        // --exit-on-over ends the run the moment the board completes: its pass is on file.
        const bool fill = std::string(play).starts_with("fill");
        const auto progress = engine::json::Parse(
            engine::io::ReadFile(dataDir_ + (fill ? "/FillFileName.json" : "/LineFileName.json"))
                .value_or(""));
        ASSERT_TRUE(progress) << play;
        // Items is indexed by pack, normal being 1 and hard 4. The levels played are 4 and 17, so
        // the 1 found here is not the level's number.
        EXPECT_EQ((*progress)["Items"][fill ? 1 : 4]["PassLevel"], 1) << play;
        // Three points cannot finish the board. The same script then fails or succeeds depending
        // only on whether completion was asked for.
        const std::string part = WriteScript("part.txt", SolutionScript(*board, 3));
        EXPECT_EQ(Run(play, part, true, false, &out), 1) << play;
        EXPECT_EQ(out, "") << play;
        EXPECT_EQ(Run(play, part, false, false, &out), 0) << play;
    }
    std::string out;
    // The first call fails on the level number, which is above 200; the second has a good target
    // and fails on the script file.
    EXPECT_EQ(Run("fill:easy:999", "none", true, false, &out), 2);
    EXPECT_EQ(Run("fill:easy:3", dataDir_ + "/missing.txt", true, false, &out), 2);
}

TEST_F(HeadlessCommand, TheLevelOpensThroughTheScreensAndItsPassIsRecorded) {
    if (!std::filesystem::exists(engine::paths::ShippedDataPath() / "fill-easy.json"))
        GTEST_SKIP() << "no shipped levels";
    std::string out;
    // A locked level of a locked pack: the command is the tester's door.
    const std::string play = "line:medium:7";
    ASSERT_EQ(Run(play, WriteScript("empty.txt", "wait 1\n"), false, true, &out), 0);
    const auto board = engine::json::Parse(out.substr(0, out.find('\n')));
    ASSERT_TRUE(board) << out;
    // The view maps world units to the 450 x 800 frame: at least the default 37.5 pixels a
    // unit (the widest boards' half-width of 6 across the width), closer for a small figure,
    // and every node lands inside the play area between the top and bottom buttons.
    const auto& view = (*board)["view"];
    const double scale = view["scale"].get<double>();
    EXPECT_GE(scale, 450.0 / 12 - 0.01);
    for (const auto& n : (*board)["nodes"]) {
        const double px = view["x"].get<double>() + scale * n["x"].get<double>();
        // World y grows upward and pixel y downward, hence the minus here and the plus for x.
        const double py = view["y"].get<double>() - scale * n["y"].get<double>();
        EXPECT_TRUE(px > 20 && px < 430 && py > 100 && py < 605)
            << "node " << n["index"] << " at pixel " << px << ", " << py;
    }
    // Both reads use the same default of 3, so the difference of one holds even if no count has
    // been stored yet.
    const int hintsBefore = engine::Preferences::ReadInt(ConstDataParameter::Prompt, 3);
    ASSERT_EQ(Run(play, WriteScript("hint.txt", "hint\nwait 5\n"), false, false, &out), 0);
    EXPECT_EQ(engine::Preferences::ReadInt(ConstDataParameter::Prompt, 3), hintsBefore - 1)
        << "the hint line pressed the game panel's hint button";
    const std::string solve = SolutionScript(*board, 10000);
    // Run without exit-on-over and with a long wait at the end, so the game carries on past
    // completion and has time to bring up the panel checked below.
    ASSERT_EQ(Run(play, WriteScript("solve.txt", solve + "wait 90\n"), false, false, &out), 0);
    EXPECT_EQ(out, "over\n");
    // Index 2 is the medium pack. This is the instance the command itself used, since Run resets
    // only at its start.
    const auto& medium = LoadDataManager::LoadFileManager::Instance().LineLevels[2];
    EXPECT_GT(medium.PassLevel, 0) << "the pass is recorded as from the menus";
    EXPECT_EQ(ConstDataParameter::Instance().ShowPanel,
              ConstDataParameter::DisplayPanel::OverPanel);

    // A stroke taken back with restart, then the whole stroke: the restart button was pressed.
    const std::string firstEdges = SolutionScript(*board, 3);
    EXPECT_EQ(Run(play, WriteScript("retry.txt", firstEdges + "restart\nwait 2\n" + solve), true,
                  false, &out),
              0);
    EXPECT_EQ(Run(play, WriteScript("noretry.txt", firstEdges + solve), true, false, &out), 1)
        << "without restart the drawn edges stay drawn";
}

// Arriving at a reversing node turns the one-way edges that meet there. Taking the stroke back
// must turn them back as well, or the stored solution would find an edge pointing the wrong way.
// Both ways of taking back are tried, each in its own run.
TEST_F(HeadlessCommand, AStrokeOntoAReversingNodeTakenBackLeavesTheLevelSolvable) {
    if (!std::filesystem::exists(engine::paths::ShippedDataPath() / "line-medium.json"))
        GTEST_SKIP() << "no shipped levels";
    const std::string play = "line:medium:92";
    std::string out;
    ASSERT_EQ(Run(play, WriteScript("empty.txt", "wait 1\n"), false, true, &out), 0);
    const auto board = engine::json::Parse(out.substr(0, out.find('\n')));
    ASSERT_TRUE(board) << out;
    std::map<int, engine::json::Json> nodes;
    int reversing = -1;
    for (const auto& n : (*board)["nodes"]) {
        nodes[n["index"].get<int>()] = n;
        if (n["kind"] == "reversing") reversing = n["index"].get<int>();
    }
    ASSERT_GE(reversing, 0) << "the level has a reversing node";
    // An edge that may be drawn onto the reversing node, from its other end.
    int from = -1;
    for (const auto& e : (*board)["edges"]) {
        const int start = e["start"].get<int>(), end = e["end"].get<int>();
        // An edge can be drawn from its start to its end, and the other way only if it is not
        // one-way. `from` becomes the end the finger has to set out from to arrive at the
        // reversing node.
        if (end == reversing) from = start;
        if (!e["oneWay"].get<bool>() && start == reversing) from = end;
        if (from >= 0) break;
    }
    ASSERT_GE(from, 0);
    auto at = [&](int index) {
        return std::to_string(nodes[index]["x"].get<double>()) + " " +
               std::to_string(nodes[index]["y"].get<double>()) + "\n";
    };
    const std::string onto = "down " + at(from) + "move " + at(reversing) + "up\nwait 2\n";
    const std::string solve = SolutionScript(*board, 10000);
    for (const char* takeBack : {"restart\n", "undo\n"}) {
        EXPECT_EQ(Run(play, WriteScript("back.txt", onto + takeBack + "wait 2\n" + solve), true,
                      false, &out),
                  0)
            << takeBack << "left the edges turned";
    }
}

TEST_F(HeadlessCommand, AFastFillSwipeDrawsEveryCellItCrosses) {
    if (!std::filesystem::exists(engine::paths::ShippedDataPath() / "fill-easy.json"))
        GTEST_SKIP() << "no shipped levels";
    for (const char* play : {"fill:easy:13", "fill:medium:40", "fill:supreme:200"}) {
        std::string out;
        ASSERT_EQ(Run(play, WriteScript("empty.txt", "wait 1\n"), false, true, &out), 0);
        const auto board = engine::json::Parse(out.substr(0, out.find('\n')));
        ASSERT_TRUE(board) << out;
        std::vector<engine::json::Json> path((*board)["cells"].begin(), (*board)["cells"].end());
        std::sort(path.begin(), path.end(),
                  [](const auto& a, const auto& b) { return a["order"] < b["order"]; });
        // One sample a frame: the corners of the path, and every second cell of its straight
        // runs, so the finger jumps two cells a frame along the way the path goes.
        auto xy = [](const engine::json::Json& c) {
            return std::pair{c["x"].get<double>(), c["y"].get<double>()};
        };
        std::string script = "down " + std::to_string(xy(path[0]).first) + " " +
                             std::to_string(xy(path[0]).second) + "\n";
        // `sinceSample` counts the cells passed since the last sample. On a straight run of five
        // cells the finger goes down on the first and is sampled on the third and fifth, which
        // makes two jumps.
        int sinceSample = 0, jumps = 0;
        for (std::size_t k = 1; k < path.size(); ++k) {
            ++sinceSample;
            const bool last = k + 1 == path.size();
            bool corner = false;
            if (!last) {
                const auto [ax, ay] = xy(path[k - 1]);
                const auto [bx, by] = xy(path[k]);
                const auto [cx, cy] = xy(path[k + 1]);
                // The cross product of the steps into and out of the cell: 0 when they are in
                // line, and not 0 at a turn. Steps of (2, 0) and (2, 0) give 0, while (2, 0) and
                // (0, -2) give -4.
                corner = std::abs((bx - ax) * (cy - by) - (by - ay) * (cx - bx)) > 1e-3;
            }
            // Turns and the last cell are sampled even after a single step. Without a sample at
            // the turn, the finger's line would cut across it and cross other cells than the path
            // does.
            if (!last && !corner && sinceSample < 2) continue;
            if (sinceSample == 2) ++jumps;
            sinceSample = 0;
            script += "move " + std::to_string(xy(path[k]).first) + " " +
                      std::to_string(xy(path[k]).second) + "\n";
        }
        // If no sample skipped a cell, the run below would pass without testing the filling in
        // between.
        ASSERT_GE(jumps, 2) << play << ": the swipe skips cells between samples";
        EXPECT_EQ(Run(play, WriteScript("swipe.txt", script + "up\n"), true, false, &out), 0)
            << play;
    }
}

TEST_F(HeadlessCommand, MovesLinesAndRedoPlayThroughTheCommand) {
    if (!std::filesystem::exists(engine::paths::ShippedDataPath() / "fill-easy.json"))
        GTEST_SKIP() << "no shipped levels";
    for (const char* play : {"fill:medium:40", "line:hard:120"}) {
        std::string out;
        ASSERT_EQ(Run(play, WriteScript("empty.txt", "wait 1\n"), false, true, &out), 0);
        const auto board = engine::json::Parse(out.substr(0, out.find('\n')));
        ASSERT_TRUE(board) << out;
        // The solution's points, as the plain script lists them.
        std::vector<std::string> points;
        std::istringstream lines(SolutionScript(*board, 10000));
        for (std::string line; std::getline(lines, line);)
            if (line.rfind("down ", 0) == 0 || line.rfind("move ", 0) == 0)
                points.push_back(line.substr(5));
        ASSERT_GT(points.size(), 6u);
        // Four samples a frame.
        std::string fast = "down " + points[0] + "\n";
        // The last group may be shorter: ten points give moves lines of 4, 4 and 1 after the down.
        for (std::size_t k = 1; k < points.size(); k += 4) {
            fast += "moves";
            for (std::size_t s = k; s < std::min(points.size(), k + 4); ++s)
                fast += " " + points[s];
            fast += "\n";
        }
        EXPECT_EQ(Run(play, WriteScript("fast.txt", fast + "up\n"), true, false, &out), 0) << play;
        // Half the way, taken back and laid again by redo, then the rest from the head.
        const std::size_t half = points.size() / 2;
        std::string again = "down " + points[0] + "\n";
        for (std::size_t k = 1; k < half; ++k) again += "move " + points[k] + "\n";
        // As many redos as undos, so the first half should lie on the board again. The next stroke
        // goes down on its head, points[half - 1]: with 8 points the first four are drawn, the
        // finger returns to points[3] and moves on from points[4]. If redo left anything out, the
        // board could not complete and the status would not be 0.
        again += "up\nundo\nundo\nredo\nredo\ndown " + points[half - 1] + "\n";
        for (std::size_t k = half; k < points.size(); ++k) again += "move " + points[k] + "\n";
        EXPECT_EQ(Run(play, WriteScript("again.txt", again + "up\n"), true, false, &out), 0)
            << play << ": redo lays the half taken back";
    }
}
