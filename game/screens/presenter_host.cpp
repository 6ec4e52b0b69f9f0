/*
 * Looks up the progress records and the panel variant afresh on each call, so a changed mode or
 * theme takes effect at once.
 */
#include "game/screens/presenter_host.h"

#include "game/level/game_global.h"

namespace UIManager {

// Returns the store's own records, so edits reach it; any mode but Fill gets the line records.
LoadDataManager::PackProgress& ModeRecords() {
    LoadDataManager::LoadFileManager& store = LoadDataManager::LoadFileManager::Instance();
    return Const::Instance().ModeChoose == Const::Mode::Fill ? store.FillLevels : store.LineLevels;
}

engine::GameObject* ThemeVariant(engine::GameObject* panel) {
    return panel ? panel->GetChild(DataManager::ConstData::GameGlobal::instance().IsNight() ? 0 : 1)
                 : nullptr;
}

}  // namespace UIManager
