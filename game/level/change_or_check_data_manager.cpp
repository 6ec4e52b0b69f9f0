/*
 * Moves a pack's counters on after a finished level, opens the next pack when due, and hands the
 * whole array to LoadFileManager for writing. The level comes from the shared constants record, so
 * CurrentLevel must be set before the call.
 */
#include "game/level/change_or_check_data_manager.h"

#include "game/level/const_data_parameter.h"
#include "platform/core/log.h"

namespace LoadDataManager {

using DataManager::ConstData::ConstDataParameter;

bool ChangeOrCheckDataManager::SaveChangeData(int i, PackProgress& levelClassDataManagers,
                                              const std::string& fileName) {
    if (i < 0 || i >= LoadFileManager::PackCount) {
        engine::log::Error("no pack {} to record a pass in", i);
        return false;
    }
    auto& r = levelClassDataManagers[static_cast<std::size_t>(i)];
    const int level = ConstDataParameter::Instance().CurrentLevel;
    // CurrentLevel is 1-based: with PassLevel 5, levels 1 to 5 stop here and level 6 goes on.
    if (level - 1 < r.PassLevel) return false;  // passed before

    r.Star += 1;
    const int before = r.PassLevel;
    r.PassLevel = before + 1;
    if (before < r.TotalLevel) r.OpenLevel += 1;
    if (i + 1 != LoadFileManager::PackCount && IsNextOpen(r))
        levelClassDataManagers[static_cast<std::size_t>(i) + 1].Lock = false;
    return LoadFileManager::SaveProgress(levelClassDataManagers, fileName);
}

bool ChangeOrCheckDataManager::IsNextOpen(const LevelClassDataManager& levelClassData) {
    // Tested for equality on the count already raised, so of 200 levels only the 100th pass gives
    // true.
    return levelClassData.PassLevel == levelClassData.TotalLevel / 2;
}

}  // namespace LoadDataManager
