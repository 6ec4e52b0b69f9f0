// What the game's window holds in memory above an empty window of the same size and renderer
// (bench/empty_window.cpp), on three still screens: the start panel, a level grid and the
// densest line board (the last of the hardest pack). Both renderers: the one the game picks
// by itself (accelerated; under Xvfb, Mesa's software GL) and SDL's software renderer
// (SDL_RENDER_DRIVER=software). Each process runs on the display in DISPLAY until its screen
// has stood still for a while; then its resident memory (VmRSS) and proportional share
// (Pss, shared pages split among the processes that map them) are read from /proc and the
// process is told to quit. Each figure is the smallest of 3 runs. The game's screenshots of
// each screen are left in $STRANDIX_WINDOW_MEMORY_SHOTS (when set), to compare the picture
// before and after a change; $STRANDIX_WINDOW_MEMORY_APP names another build's game to measure
// (the one before a change). Target: under 40 MB above the empty window.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;
constexpr int kRepeats = 3;
constexpr double kSettleSeconds = 1.5;  // after the screen is reached, before reading

struct Memory {
    long rssKb = 0;
    long pssKb = 0;
};

long FieldKb(const fs::path& file, const std::string& field) {
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
    return 0;
}

// A child with its standard output in `out`, its standard error dropped.
pid_t Spawn(std::vector<std::string> args, const fs::path& out) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

// Runs the child until `ready` says its screen is reached (at most 60 s), lets it settle,
// reads its memory and tells it to quit. Zero figures: it failed or never got there.
template <class Ready>
Memory MeasureProcess(const std::vector<std::string>& args, const fs::path& out, Ready ready) {
    Memory m;
    const pid_t pid = Spawn(args, out);
    if (pid < 0) return m;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool reached = false;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        if (waitpid(pid, &status, WNOHANG) == pid) return m;  // it ended before its screen
        if ((reached = ready())) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (reached) {
        std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
        const fs::path proc = "/proc/" + std::to_string(pid);
        m.rssKb = FieldKb(proc / "status", "VmRSS");
        m.pssKb = FieldKb(proc / "smaps_rollup", "Pss");
    }
    kill(pid, SIGTERM);
    for (int i = 0; i < 200 && waitpid(pid, &status, WNOHANG) != pid; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (kill(pid, 0) == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    return m;
}

Memory Smallest(const Memory& a, const Memory& b) {
    if (a.rssKb == 0) return b;
    if (b.rssKb == 0) return a;
    return {std::min(a.rssKb, b.rssKb), std::min(a.pssKb, b.pssKb)};
}

bool FileHas(const fs::path& file, const std::string& text) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str().find(text) != std::string::npos;
}

struct Screen {
    const char* name;
    const char* script;              // up to the screen; its screenshot is taken there
    std::vector<std::string> extra;  // the game's own flags
};

const Screen kScreens[] = {
    {"start", "wait 90\n", {}},
    {"level_grid", "wait 40\npress FillMode\nwait 60\npress Back\nwait 60\n", {}},
    {"dense_line_board", "wait 120\npress OK\nwait 90\n", {"--play", "line:7:200"}},
};

void WindowMemory(benchmark::State& state, bool software, const Screen& screen) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display (run under Xvfb with DISPLAY set)");
        return;
    }
    // A window on that display, whatever the test environment asks for.
    if (const char* video = std::getenv("SDL_VIDEODRIVER");
        video && std::string(video) == "offscreen")
        unsetenv("SDL_VIDEODRIVER");
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // the sounds are loaded as with a device
    if (software)
        setenv("SDL_RENDER_DRIVER", "software", 1);
    else
        unsetenv("SDL_RENDER_DRIVER");
    char pattern[] = "/tmp/strandix-window-memory-XXXXXX";
    const fs::path dir = mkdtemp(pattern);
    const fs::path shot = dir / "screen.png";
    const fs::path script = dir / "script.txt";
    std::ofstream(script) << screen.script << "screenshot " << shot.string() << "\nwait 10000000\n";
    Memory game, empty;
    for (auto _ : state) {
        for (int rep = 0; rep < kRepeats; ++rep) {
            const char* other = std::getenv("STRANDIX_WINDOW_MEMORY_APP");
            std::vector<std::string> args = {other ? other : STRANDIX_BENCH_APP,
                                             "--data-dir",
                                             (dir / ("data" + std::to_string(rep))).string(),
                                             "--consent",
                                             "allow",
                                             "--ui-script",
                                             script.string()};
            args.insert(args.end(), screen.extra.begin(), screen.extra.end());
            fs::remove(shot);
            game = Smallest(
                game, MeasureProcess(args, dir / "game.out", [&] { return fs::exists(shot); }));
            const fs::path out = dir / "empty.out";
            empty = Smallest(empty, MeasureProcess({STRANDIX_BENCH_EMPTY_WINDOW}, out,
                                                   [&] { return FileHas(out, "ready"); }));
        }
    }
    if (const char* keep = std::getenv("STRANDIX_WINDOW_MEMORY_SHOTS"); keep && fs::exists(shot)) {
        fs::create_directories(keep);
        fs::copy_file(shot,
                      fs::path(keep) / (std::string(screen.name) +
                                        (software ? "-software.png" : "-accelerated.png")),
                      fs::copy_options::overwrite_existing);
    }
    fs::remove_all(dir);
    if (game.rssKb == 0 || empty.rssKb == 0) {
        state.SkipWithError("the game or the empty window did not reach its screen");
        return;
    }
    state.counters["game_rss_mb"] = static_cast<double>(game.rssKb) / 1024;
    state.counters["empty_rss_mb"] = static_cast<double>(empty.rssKb) / 1024;
    state.counters["above_rss_mb"] = static_cast<double>(game.rssKb - empty.rssKb) / 1024;
    state.counters["above_pss_mb"] = static_cast<double>(game.pssKb - empty.pssKb) / 1024;
}

const bool kRegistered = [] {
    for (const bool software : {false, true})
        for (const Screen& screen : kScreens)
            benchmark::RegisterBenchmark((std::string("WindowMemory/") +
                                          (software ? "software/" : "accelerated/") + screen.name)
                                             .c_str(),
                                         [software, &screen](benchmark::State& state) {
                                             WindowMemory(state, software, screen);
                                         })
                ->Iterations(1)
                ->Unit(benchmark::kSecond);
    return true;
}();
}  // namespace
