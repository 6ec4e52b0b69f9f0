#pragma once
// Run-time flags shared between screens, board and play. One per process.
#include <vector>

namespace DataManager::ConstData {

class GameGlobal {
  public:
    // The one record, created on first use from the preferences "musicType" and "sceneType".
    static GameGlobal& instance();
    static void ResetForTests();

    int soundOpen = 0;  // sounds play only while > 0
    int sceneType = 1;  // 1 day, 0 night
    bool IsNight() const { return sceneType == 0; }
    bool chgThemeByHand = false;
    bool isPromptOver = false;
    std::vector<bool> firstIntoLevel;  // one flag per level of the chosen pack

    // Sets every level's flag of the chosen pack (TotalLevel entries, all true).
    void RefillFirstIntoLevel();

  private:
    GameGlobal();
};

}  // namespace DataManager::ConstData
