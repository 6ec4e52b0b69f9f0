#include "platform/io/paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/core/log.h"
#include "platform/io/file_io.h"

namespace engine::paths {

namespace {
std::filesystem::path g_data;
std::filesystem::path g_assets;
std::filesystem::path g_cache;
bool g_configured = false;
std::string g_problem;

// An unset variable and an empty one look the same to the callers, so both fall through to the
// next choice.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// The shipped data of an installed game lies beside its program: bin/strandix and
// share/strandix under one prefix. The build tree has the same shape (a share/strandix link to
// the checkout's assets beside app/ and tests/), so no folder is built into the program.
std::filesystem::path DefaultAssetsDir() {
#ifdef __EMSCRIPTEN__
    return STRANDIX_DEFAULT_ASSETS_DIR;
#else
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return "share/strandix";
    return (exe.parent_path().parent_path() / "share" / "strandix").lexically_normal();
#endif
}

std::filesystem::path DefaultCacheDir() {
    if (auto xdg = Env("XDG_CACHE_HOME"); !xdg.empty())
        return std::filesystem::path(xdg) / "strandix";
    if (auto home = Env("HOME"); !home.empty())
        return std::filesystem::path(home) / ".cache" / "strandix";
    return std::filesystem::temp_directory_path() / "strandix-cache";
}

std::filesystem::path DefaultDataDir() {
    if (auto xdg = Env("XDG_DATA_HOME"); !xdg.empty())
        return std::filesystem::path(xdg) / "strandix";
    if (auto home = Env("HOME"); !home.empty())
        return std::filesystem::path(home) / ".local" / "share" / "strandix";
    return std::filesystem::temp_directory_path() / "strandix";
}

// Creates the folder when needed and writes a file in it: only a write shows that it can be
// written (a read-only mount, a full disk, a file in its place).
std::string WriteProblem(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return ec.message();
    if (!std::filesystem::is_directory(folder, ec)) return "not a folder";
    const auto probe = folder / (".write-check." + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    const bool written = ::write(fd, "x", 1) == 1;
    const std::string reason = written ? std::string() : std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    if (!reason.empty()) return reason;
    // The folder's own files are JSON documents: one that a folder has taken the place of can
    // be neither read nor written, and is not the game's to move away.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 5 && name.front() != '.' && name.ends_with(".json") &&
            entry.is_directory(ec))
            return name + " is a folder, not a file";
    }
    return {};
}

void EnsureConfigured() {
    if (!g_configured) Configure("", "");
}
}  // namespace

void Configure(const std::string& dataDirFlag, const std::string& assetsDirFlag) {
    g_configured = true;
    // A data folder named by the flag or the environment keeps its downloads with it, so that
    // one run (a test, a second profile) never shares another's cache.
    const std::string named = !dataDirFlag.empty() ? dataDirFlag : Env("STRANDIX_DATA_DIR");
    if (!named.empty()) {
        g_data = named;
        g_cache = g_data / "cache";
    } else {
        g_data = DefaultDataDir();
        g_cache = DefaultCacheDir();
    }

    if (!assetsDirFlag.empty())
        g_assets = assetsDirFlag;
    else if (auto env = Env("STRANDIX_ASSETS_DIR"); !env.empty())
        g_assets = env;
    else
        g_assets = DefaultAssetsDir();

    // The caller reports a problem (main says it in one line, the start panel shows it).
    g_problem = WriteProblem(g_data);
    if (g_problem.empty()) io::RemoveLeftoverTempFiles(g_data);
}

const std::string& DataFolderProblem() {
    EnsureConfigured();
    return g_problem;
}

const std::filesystem::path& PrivateDataPath() {
    EnsureConfigured();
    return g_data;
}

const std::filesystem::path& CachePath() {
    EnsureConfigured();
    return g_cache;
}

const std::filesystem::path& ShippedDataPath() {
    EnsureConfigured();
    return g_assets;
}

}  // namespace engine::paths
