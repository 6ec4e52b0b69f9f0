// Rewards survive kills: the real command plays with a rewarded video offered every minute and
// is killed at random moments. The ledger reads whole after every kill, every grant is either
// open or credited (never credited twice), and the next start credits what was left open.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/io/file_io.h"
#include "platform/io/json.h"

namespace fs = std::filesystem;

namespace {
// Runs the command, killed after `killAfter` when that is set; the exit status, -1 if killed.
int RunCommand(const std::vector<std::string>& args, std::chrono::microseconds killAfter) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        std::vector<char*> argv{const_cast<char*>(STRANDIX_BINARY)};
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
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Ledger {
    bool whole = true;
    int granted = 0, credited = 0, open = 0;
};

Ledger ReadLedger(const fs::path& file) {
    Ledger l;
    if (!fs::exists(file)) return l;
    const auto doc = engine::json::Parse(engine::io::ReadFile(file).value_or(""));
    if (!doc || !doc->is_object()) {
        l.whole = false;
        return l;
    }
    l.granted = doc->value("granted", -1);
    l.credited = doc->value("credited", -1);
    l.open = static_cast<int>(doc->value("open", engine::json::Json::array()).size());
    return l;
}
}  // namespace

TEST(RewardLedgerKillLoop, NoRewardIsLostOrCreditedTwice) {
    const fs::path dir =
        fs::temp_directory_path() / ("strandix-ledger-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const fs::path ledger = dir / "RewardLedger.json";
    // The first video is taken when play resumes after the interstitial of the 60 s break
    // (at about 67 s, frame 4 030) and lasts 6 s.
    const std::vector<std::string> args = {"--headless", "--mute",     "--simulate-play",
                                           "--consent",  "allow",      "--frames",
                                           "4500",       "--data-dir", dir.string()};
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(RunCommand(args, {}), 0);
    const auto runTime = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - start);
    Ledger l = ReadLedger(ledger);
    ASSERT_GE(l.granted, 1) << "the run had its video rewarded";
    EXPECT_EQ(l.open, 0);

    std::mt19937 random(20270104);
    std::uniform_int_distribution<long> when(runTime.count() / 10, runTime.count() * 11 / 10);
    int kills = 0, leftOpen = 0;
    for (int k = 0; k < 100; ++k) {
        const Ledger before = ReadLedger(ledger);
        if (RunCommand(args, std::chrono::microseconds(when(random))) < 0) ++kills;
        l = ReadLedger(ledger);
        ASSERT_TRUE(l.whole) << "after run " << k;
        EXPECT_EQ(l.granted - l.credited, l.open) << "every grant open or credited once";
        EXPECT_LE(l.open, 1) << "the start credits what an earlier run left open";
        EXPECT_GE(l.credited, before.credited);
        leftOpen += l.open;
    }
    ASSERT_EQ(RunCommand(args, {}), 0);
    l = ReadLedger(ledger);
    EXPECT_EQ(l.open, 0);
    EXPECT_EQ(l.granted, l.credited);
    std::printf(
        "ledger kill loop: %d of 100 runs killed, %d grants left open at a kill, "
        "%d granted and credited in all\n",
        kills, leftOpen, l.granted);
    fs::remove_all(dir);
}
