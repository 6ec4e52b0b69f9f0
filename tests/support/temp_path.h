#pragma once
// A path in the system's temporary folder that belongs to this test process: tests of one
// binary run as separate processes side by side (and a sanitizer run may go at the same time
// as a release run), so a fixed name would let one run write over or remove another's files.
// Whatever is left at the path is removed when the process ends.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace test_support {

namespace detail {
struct RemovedAtExit {
    std::vector<std::filesystem::path> paths;
    ~RemovedAtExit() {
        std::error_code ignored;
        for (const auto& path : paths) std::filesystem::remove_all(path, ignored);
    }
};
inline RemovedAtExit& removedAtExit() {
    static RemovedAtExit list;
    return list;
}
}  // namespace detail

// "name-<pid><extension>"
inline std::filesystem::path TempPath(std::string_view name, std::string_view extension = {}) {
    auto path = std::filesystem::temp_directory_path() /
                (std::string(name) + "-" + std::to_string(::getpid()) + std::string(extension));
    detail::removedAtExit().paths.push_back(path);
    return path;
}

}  // namespace test_support
