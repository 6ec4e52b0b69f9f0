#pragma once
// Shared by the fuzz targets: a scratch folder in memory (writes there are cheap), quiet logs,
// and the input as text.
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/io/paths.h"

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process under /dev/shm (or the temporary folder), made once.
inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path dir = [] {
        std::filesystem::path base = std::filesystem::exists("/dev/shm")
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        auto d = base / ("strandix-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

inline void Quiet() {
    spdlog::set_level(spdlog::level::off);
}

// The private data folder of a target that reads its input from a file there: pointed at a
// scratch folder of that name on the first call, and emptied on every call, so that each input
// starts from a clean folder.
inline std::filesystem::path EmptyDataFolder(const std::string& name) {
    static const bool ready = [&name] {
        Quiet();
        engine::paths::Configure((Scratch() / name).string(), "");
        return true;
    }();
    (void)ready;
    const std::filesystem::path folder = engine::paths::PrivateDataPath();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    return folder;
}

}  // namespace fuzz
