#pragma once
// The two folders the game reads and writes: the private data folder (preferences, progress)
// and the shipped data folder (level files, sprites, sounds).
//
// Private data: --data-dir, else $STRANDIX_DATA_DIR, else $XDG_DATA_HOME/strandix,
//               else ~/.local/share/strandix.
// Shipped data: --assets-dir, else $STRANDIX_ASSETS_DIR, else the assets folder of the build.
#include <filesystem>
#include <string>

namespace engine::paths {

// Resolves both folders from the flags (empty: not given) and the environment; creates the
// private data folder, checks that it can be written and removes the temporary files of
// writes cut short there. Called once at start and by tests.
void Configure(const std::string& dataDirFlag, const std::string& assetsDirFlag);

// Why the private data folder cannot be written (as found by the last Configure), or empty
// when it can: nothing the player does will then be kept.
const std::string& DataFolderProblem();

const std::filesystem::path& PersistentDataPath();
const std::filesystem::path& StreamingAssetsPath();

}  // namespace engine::paths
