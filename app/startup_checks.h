#pragma once
// What must hold before the game starts: its shipped data folder is there and complete.
#include <filesystem>
#include <string>

namespace app {

// Why the shipped data folder cannot be played from (missing, not a folder, a level file or
// the sprites or sounds missing), in words that follow its path; empty when it can.
std::string ShippedDataProblem(const std::filesystem::path& folder);

}  // namespace app
