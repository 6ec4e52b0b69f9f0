// Progress saves survive kills: the real command plays a level to its end again and again and
// is killed at random moments. After every kill the data folder's files read whole, no run
// that ended (and so had its pass saved) is lost, and the next start leaves no temporary file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/file_io.h"
#include "platform/io/json.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kLevel = "fill:easy:60";

// Runs the command; stdout into `out` when given. Kills it after `killAfter` when that is set.
// The exit status, or -1 when it was killed.
int RunCommand(const std::vector<std::string>& args, std::string* out = nullptr,
               std::chrono::microseconds killAfter = std::chrono::microseconds::zero()) {
    const fs::path outFile =
        fs::temp_directory_path() / ("strandix-kill-out-" + std::to_string(::getpid()));
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::freopen(outFile.c_str(), "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(STRANDIX_BINARY));
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(STRANDIX_BINARY, argv.data());
        ::_exit(127);
    }
    if (killAfter.count() > 0) {
        std::this_thread::sleep_for(killAfter);
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (out) *out = engine::io::ReadFile(outFile).value_or("");
    fs::remove(outFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A touch script that draws the level's solution, then waits for the pass to be saved.
std::string SolutionScript(const engine::json::Json& board) {
    std::vector<std::pair<int, std::string>> cells;
    for (const auto& c : board["cells"])
        cells.emplace_back(c["order"].get<int>(), std::to_string(c["x"].get<double>()) + " " +
                                                      std::to_string(c["y"].get<double>()));
    std::sort(cells.begin(), cells.end());
    std::string script = "down " + cells.front().second + "\n";
    for (const auto& [order, at] : cells) script += "move " + at + "\n";
    return script + "up\nwait 90\n";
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
    ASSERT_TRUE(engine::io::WriteFileAtomic(script, SolutionScript(*board)));
    const auto play = with({"--play", kLevel, "--touch-script", script.string()});

    // One whole run: it passes the level, and shows how long a run takes.
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(RunCommand(play), 0);
    const auto runTime = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    const fs::path progress = dir / "FillFileName.json";
    ASSERT_EQ(PassedLevels(progress), 1) << "the scripted run records its pass";

    std::mt19937 random(12345);
    std::uniform_int_distribution<long> when(1, runTime.count() + runTime.count() / 4);
    int acknowledged = 1, kills = 0, attempts = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (attempts < 60 && kills < 40 && std::chrono::steady_clock::now() < deadline) {
        ++attempts;
        const int status = RunCommand(play, nullptr, std::chrono::microseconds(when(random)));
        if (status == 0)
            ++acknowledged;
        else
            ++kills;
        // Whatever the moment of the kill, each file is the old one or the new one, whole.
        for (const char* name : {"FillFileName.json", "LineFileName.json", "prefs.json"}) {
            if (!fs::exists(dir / name)) continue;
            EXPECT_TRUE(engine::json::Parse(engine::io::ReadFile(dir / name).value_or("")))
                << name << " after attempt " << attempts;
        }
        for (const auto& entry : fs::directory_iterator(dir))
            EXPECT_EQ(entry.path().string().find(".corrupt"), std::string::npos)
                << entry.path() << " after attempt " << attempts;
        const int passed = PassedLevels(progress);
        EXPECT_GE(passed, acknowledged) << "after attempt " << attempts;
        EXPECT_LE(passed, attempts + 1) << "after attempt " << attempts;
    }
    EXPECT_GT(kills, 0);
    int leftovers = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        leftovers += entry.path().filename().string().find(".tmp.") != std::string::npos;
    std::cout << attempts << " runs, " << kills << " killed, " << acknowledged
              << " passes acknowledged, " << leftovers << " temporary files left by kills\n";

    // The next start removes what the killed writes left behind.
    ASSERT_EQ(RunCommand(with({"--frames", "1"})), 0);
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".tmp."), std::string::npos)
            << entry.path();
    fs::remove_all(dir);
    fs::remove(script);
}
