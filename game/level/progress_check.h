#pragma once
// Progress records as read from a file the player (or an editor, or a crash) may have changed:
// each member must have its type and a value a pack can hold.
#include <string>
#include <string_view>
#include <vector>

#include "game/level/level_class_data_manager.h"

namespace LoadDataManager {

// Checks `records` (read from `text`) member by member: a member of another type takes its
// default, a number out of range is brought into range. What was wrong, for the log line, or
// empty when every record was sound.
std::string RepairProgress(std::string_view text,
                           std::vector<DataManager::RuntimeData::LevelClassDataManager>& records);

}  // namespace LoadDataManager
