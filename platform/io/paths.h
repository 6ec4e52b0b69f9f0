#pragma once
// The folders the game reads and writes: the private data folder (preferences, progress), the
// cache folder (downloaded lists and icons) and the shipped data folder (level files, sprites,
// sounds).
//
// Private data: --data-dir, else $STRANDIX_DATA_DIR, else $XDG_DATA_HOME/strandix,
//               else ~/.local/share/strandix.
// Cache:        the private data folder's "cache" when that folder was named (flag or
//               variable), else $XDG_CACHE_HOME/strandix, else ~/.cache/strandix.
// Shipped data: --assets-dir, else $STRANDIX_ASSETS_DIR, else share/strandix beside the
//               program's bin/ (the build tree links it to the checkout's assets).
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

const std::filesystem::path& PrivateDataPath();
const std::filesystem::path& ShippedDataPath();
// Created by whoever writes there first; the game works without it.
const std::filesystem::path& CachePath();

}  // namespace engine::paths
