// The real command against a hostile maker server the test starts: a more-games list of 40
// icons that never end, a distribution that redirects to itself, a configuration that drips a
// byte a second, and three promotion GIFs of 12 frames at 2048 x 2048. The game stays small
// and its frames run to the end.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/gif_writer.h"
#include "support/hostile_server.h"

namespace fs = std::filesystem;

namespace {
struct Outcome {
    int status = -1;
    long maxResidentKb = 0;
    double seconds = 0;
    std::string out;
};

Outcome RunCommand(const std::vector<std::string>& args, const std::string& server,
                   const fs::path& outFile) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::freopen(outFile.c_str(), "w", stdout);
        ::dup2(::fileno(stdout), 2);
        ::setenv("STRANDIX_CONFIG_SERVER", server.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(STRANDIX_BINARY)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(STRANDIX_BINARY, argv.data());
        ::_exit(127);
    }
    Outcome run;
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.maxResidentKb = usage.ru_maxrss;
    std::ifstream in(outFile);
    run.out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}
}  // namespace

TEST(HostileServer, EndlessIconsARedirectLoopADripAndHugeGifsKeepTheGameSmallAndRunning) {
    std::map<std::string, std::string> files;
    std::string list = "[";
    for (int k = 0; k < 40; ++k) {
        const std::string icon = "icon" + std::to_string(k) + ".png";
        files["/utilpro/more/" + icon] = "<endless>";
        list += std::string(k ? "," : "") + R"({"appid":"a)" + std::to_string(k) +
                R"(","titleen":"T","imgcn":")" + icon + R"("})";
    }
    files["/utilpro/more/moregame.json"] = list + "]";
    files["/client/configitem/strandix/googleplay"] = "<drip>";
    files["/client/versionitem/v2/strandix/googleplay/2-2-2"] = "<loop>";
    const auto gif = test_support::MakeTestGif(2048, 2048, std::vector<int>(12, 10), 0);
    for (int k = 1; k <= 3; ++k)
        files["/utilpro/gif/promo" + std::to_string(k) + ".gif"] =
            std::string(gif.begin(), gif.end());
    test_support::HostileServer server(files);

    const fs::path dir =
        fs::temp_directory_path() / ("strandix-hostile-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    // Enough frames that the downloads and decodes happen while the game runs.
    const Outcome run = RunCommand({"--headless", "--frames", "36000", "--simulate-play",
                                    "--consent", "allow", "--data-dir", (dir / "data").string()},
                                   server.Base(), dir / "out.txt");
    EXPECT_EQ(run.status, 0) << run.out.substr(run.out.size() > 4000 ? run.out.size() - 4000 : 0);
#if !defined(__SANITIZE_ADDRESS__)
    // (The address sanitizer's own bookkeeping takes several times the game's memory.)
    EXPECT_LT(run.maxResidentKb, 200 * 1024) << "resident at most " << run.maxResidentKb << " KB";
#endif
    EXPECT_NE(run.out.find("simulated play: "), std::string::npos) << "the frames ran to the end";
    EXPECT_NE(run.out.find("the answer is larger than 2097152 bytes"), std::string::npos);
    EXPECT_LE(server.redirects.load(), 6);
    std::printf("hostile server run: %.1f s, %ld KB resident at most, %d redirects\n", run.seconds,
                run.maxResidentKb, server.redirects.load());
    fs::remove_all(dir);
}
