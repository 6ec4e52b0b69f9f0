#include "platform/io/paths.h"

#include <cstdlib>
#include <system_error>

#include "platform/core/log.h"

namespace engine::paths {

namespace {
std::filesystem::path g_data;
std::filesystem::path g_assets;
bool g_configured = false;

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::filesystem::path DefaultDataDir() {
    if (auto xdg = Env("XDG_DATA_HOME"); !xdg.empty())
        return std::filesystem::path(xdg) / "strandix";
    if (auto home = Env("HOME"); !home.empty())
        return std::filesystem::path(home) / ".local" / "share" / "strandix";
    return std::filesystem::temp_directory_path() / "strandix";
}

void EnsureConfigured() {
    if (!g_configured) Configure("", "");
}
}  // namespace

void Configure(const std::string& dataDirFlag, const std::string& assetsDirFlag) {
    g_configured = true;
    if (!dataDirFlag.empty())
        g_data = dataDirFlag;
    else if (auto env = Env("STRANDIX_DATA_DIR"); !env.empty())
        g_data = env;
    else
        g_data = DefaultDataDir();

    if (!assetsDirFlag.empty())
        g_assets = assetsDirFlag;
    else if (auto env = Env("STRANDIX_ASSETS_DIR"); !env.empty())
        g_assets = env;
    else
        g_assets = STRANDIX_DEFAULT_ASSETS_DIR;

    std::error_code ec;
    std::filesystem::create_directories(g_data, ec);
    if (ec) log::Error("cannot create the data folder {}: {}", g_data.string(), ec.message());
}

const std::filesystem::path& PrivateDataPath() {
    EnsureConfigured();
    return g_data;
}

const std::filesystem::path& ShippedDataPath() {
    EnsureConfigured();
    return g_assets;
}

}  // namespace engine::paths
