#pragma once
// A path in the system's temporary folder that belongs to this test process: tests of one
// binary run as separate processes side by side (and a sanitizer run may go at the same time
// as a release run), so a fixed name would let one run write over or remove another's files.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace test_support {

// "name-<pid><extension>"
inline std::filesystem::path TempPath(std::string_view name, std::string_view extension = {}) {
    return std::filesystem::temp_directory_path() /
           (std::string(name) + "-" + std::to_string(::getpid()) + std::string(extension));
}

}  // namespace test_support
