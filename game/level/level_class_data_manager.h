#pragma once
// The progress record of one pack of one mode.
namespace DataManager::RuntimeData {

class LevelClassDataManager {
  public:
    LevelClassDataManager() = default;
    LevelClassDataManager(const LevelClassDataManager&) = default;
    LevelClassDataManager& operator=(const LevelClassDataManager&) = default;
    bool operator==(const LevelClassDataManager&) const = default;

    int TotalLevel = 200;
    int OpenLevel = 1;  // levels 1 to OpenLevel may be played
    int PassLevel = 0;  // levels passed, which is also the highest level passed
    int Star = 0;       // one per level passed
    bool Lock = false;
};

}  // namespace DataManager::RuntimeData
