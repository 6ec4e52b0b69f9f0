#pragma once
// Records the pass of a level in a pack's progress and unlocks the next pack at half way.
#include <string>

#include "game/level/load_file_manager.h"

namespace LoadDataManager {

class ChangeOrCheckDataManager {
  public:
    // Records the pass of level ConstDataParameter::CurrentLevel in pack i and writes the array
    // to fileName (merged with what another game on the folder wrote, LoadFileManager::
    // SaveProgress). A level passed before changes nothing and writes nothing: false then, and
    // when the write failed.
    static bool SaveChangeData(int i, PackProgress& levelClassDataManagers,
                               const std::string& fileName);
    // The pack has just reached half of its levels passed.
    static bool IsNextOpen(const LevelClassDataManager& levelClassData);
};

}  // namespace LoadDataManager
