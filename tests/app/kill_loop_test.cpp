// Progress saves survive kills: the real command plays a level to its end again and again and
// is killed at random moments, many of them in the second of celebration after the board is
// solved. After every kill the data folder's files read whole, no pass whose completion was
// shown ("over" printed) is lost, and the next start leaves no temporary file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "platform/io/file_io.h"
#include "platform/io/json.h"
#include "support/run_binary.h"

namespace fs = std::filesystem;

namespace {
// The door opens a level that is still locked, and each pass of it counts one more level passed
// until the pack's count reaches it: the count on file is the number of passes saved.
constexpr const char* kLevel = "fill:easy:200";
constexpr int kLevelNumber = 200;

// Runs the command to its end: the exit status, and what it printed into `out` when given.
int RunCommand(const std::vector<std::string>& args, std::string* out = nullptr) {
    test_support::RunningBinary run(STRANDIX_BINARY, args);
    const int status = run.Wait();
    if (out) *out = run.output();
    return status;
}

int PassedLevels(const fs::path& progress) {
    const auto doc = engine::json::Parse(engine::io::ReadFile(progress).value_or(""));
    return doc ? (*doc)["Items"][0]["PassLevel"].get<int>() : -1;
}
}  // namespace

TEST(KillLoop, NoSaveAcknowledgedIsLostAndNoFileIsLeftHalfWritten) {
    const fs::path dir =
        fs::temp_directory_path() / ("strandix-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const std::vector<std::string> common = {"--headless", "--mute", "--data-dir", dir.string()};
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), common.begin(), common.end());
        return more;
    };

    // The board as laid out gives the solution's touches.
    fs::create_directories(dir);
    const fs::path script =
        dir.parent_path() / ("strandix-kill-script-" + std::to_string(::getpid()));
    ASSERT_TRUE(engine::io::WriteFileAtomic(script, "wait 1\n"));
    std::string dump;
    ASSERT_EQ(
        RunCommand(with({"--play", kLevel, "--touch-script", script.string(), "--dump-board"}),
                   &dump),
        0);
    const auto board = engine::json::Parse(dump.substr(0, dump.find('\n')));
    ASSERT_TRUE(board && board->contains("cells")) << dump.substr(0, 200);
    ASSERT_TRUE(engine::io::WriteFileAtomic(script, test_support::FillSolutionScript(*board)));
    const auto play = with({"--play", kLevel, "--touch-script", script.string()});

    // One whole run: it passes the level, and shows how long a run takes and when in it the
    // board is solved.
    const auto started = std::chrono::steady_clock::now();
    std::chrono::microseconds overAt{0};
    {
        test_support::RunningBinary run(STRANDIX_BINARY, play);
        ASSERT_TRUE(run.WaitForLine("over", std::chrono::seconds(30)));
        overAt = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - started);
        ASSERT_EQ(run.Wait(), 0);
    }
    const auto runTime = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    const fs::path progress = dir / "FillFileName.json";
    ASSERT_EQ(PassedLevels(progress), 1) << "the scripted run records its pass";

    // Half the kills anywhere in a run, half in what follows the completion (its second of
    // celebration is the script's last frames).
    std::mt19937 random(12345);
    // (A little short of the measured run: later runs go faster than the first.)
    std::uniform_int_distribution<long> anywhere(1, runTime.count() * 9 / 10);
    std::uniform_int_distribution<long> afterOver(
        0, std::max<long>(1, (runTime - overAt).count() * 8 / 10));
    // Since the progress file was last started afresh: completions shown and runs.
    int shown = 1, runs = 1;
    int kills = 0, killedAfterOver = 0, attempts = 0, totalShown = 1;
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::seconds(900);  // a sanitizer build runs far slower
    while (kills < 200 && std::chrono::steady_clock::now() < deadline) {
        if (PassedLevels(progress) >= kLevelNumber - 10) {
            fs::remove(progress);
            shown = runs = 0;
        }
        ++attempts;
        ++runs;
        test_support::RunningBinary run(STRANDIX_BINARY, play);
        if (attempts % 2)
            run.KillAfter(std::chrono::microseconds(anywhere(random)));
        else if (run.WaitForLine("over", std::chrono::seconds(30)))
            run.KillAfter(std::chrono::microseconds(afterOver(random)));
        const int status = run.Wait();
        const bool over = run.Printed("over");
        shown += over;
        totalShown += over;
        if (status != 0) {
            ++kills;
            killedAfterOver += over;
        }
        // Whatever the moment of the kill, each file is the old one or the new one, whole.
        for (const char* name :
             {"FillFileName.json", "LineFileName.json", "prefs.json", "StatsFileName.json"}) {
            if (!fs::exists(dir / name)) continue;
            EXPECT_TRUE(engine::json::Parse(engine::io::ReadFile(dir / name).value_or("")))
                << name << " after attempt " << attempts;
        }
        for (const auto& entry : fs::directory_iterator(dir))
            EXPECT_EQ(entry.path().string().find(".corrupt"), std::string::npos)
                << entry.path() << " after attempt " << attempts;
        const int passed = PassedLevels(progress);
        ASSERT_GE(passed, shown) << "a pass whose completion was shown is lost (attempt "
                                 << attempts << ", killed " << (status != 0) << ")";
        EXPECT_LE(passed, runs) << "after attempt " << attempts;
    }
    EXPECT_GE(kills, 200);
    EXPECT_GT(killedAfterOver, 50) << "too few kills fell after the completion to show anything";
    int leftovers = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        leftovers += entry.path().filename().string().find(".tmp.") != std::string::npos;
    std::cout << "a run takes " << runTime.count() << " us, solved at " << overAt.count() << " us; "
              << attempts << " runs, " << kills << " killed (" << killedAfterOver
              << " after the completion was shown), " << totalShown
              << " completions shown, none lost, " << leftovers
              << " temporary files left by kills\n";

    // The next start removes what the killed writes left behind.
    ASSERT_EQ(RunCommand(with({"--frames", "1"})), 0);
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos)
            << entry.path();
    fs::remove_all(dir);
    fs::remove(script);
}

// An interface script that ends five frames after the move that solves the board (well inside
// the second of celebration) ends the run there: the pass is on file all the same.
TEST(KillLoop, AnInterfaceScriptEndingJustAfterTheSolvingMoveKeepsThePass) {
    const fs::path dir =
        fs::temp_directory_path() / ("strandix-ui-end-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_TRUE(engine::io::WriteFileAtomic(dir / "prefs.json", R"({"resumeBoard": 0})"));
    const fs::path wait = dir.string() + ".wait", keys = dir.string() + ".keys";
    ASSERT_TRUE(engine::io::WriteFileAtomic(wait, "wait 1\n"));
    const std::vector<std::string> common = {"--headless", "--mute", "--data-dir",
                                             dir.string(), "--play", "fill:easy:3"};
    std::vector<std::string> dumpArgs = common;
    for (const char* a : {"--touch-script", wait.c_str(), "--dump-board"}) dumpArgs.push_back(a);
    std::string dump;
    ASSERT_EQ(RunCommand(dumpArgs, &dump), 0);
    const auto board = engine::json::Parse(dump.substr(0, dump.find('\n')));
    ASSERT_TRUE(board && board->contains("cells"));
    // The solution as arrow keys, from each cell to the next.
    std::vector<engine::json::Json> cells((*board)["cells"].begin(), (*board)["cells"].end());
    std::sort(cells.begin(), cells.end(),
              [](const auto& a, const auto& b) { return a["order"] < b["order"]; });
    std::string script = "wait 40\n";
    for (std::size_t k = 1; k < cells.size(); ++k) {
        const double dx = cells[k]["x"].get<double>() - cells[k - 1]["x"].get<double>();
        const double dy = cells[k]["y"].get<double>() - cells[k - 1]["y"].get<double>();
        script += std::string("key ") +
                  (dx > 0   ? "Right"
                   : dx < 0 ? "Left"
                   : dy > 0 ? "Up"
                            : "Down") +
                  "\nwait 1\n";
    }
    ASSERT_TRUE(engine::io::WriteFileAtomic(keys, script + "wait 5\n"));
    std::vector<std::string> playArgs = common;
    for (const char* a : {"--ui-script", keys.c_str()}) playArgs.push_back(a);
    ASSERT_EQ(RunCommand(playArgs), 0);
    EXPECT_EQ(PassedLevels(dir / "FillFileName.json"), 1);
    fs::remove_all(dir);
    fs::remove(wait);
    fs::remove(keys);
}
