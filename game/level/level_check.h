#pragma once
// Whether a level read from a level file can be played: a fill level needs a grid side the
// board knows, at least two cells, each on the grid and on its own square, and a start cell; a
// line level needs nodes on the lattice and at least one edge, each between two of them. A
// level that fails is refused when its pack is read (the level list shows it locked).
#include <string>

#include "game/level/level_records.h"

namespace LoadDataManager {

// Why the level cannot be played, in a few words ("one cell", "no edges"); empty when it can.
std::string FillLevelFault(const DataManager::RuntimeData::FillData& level);
std::string LineLevelFault(const DataManager::RuntimeData::LineData& level);

}  // namespace LoadDataManager
