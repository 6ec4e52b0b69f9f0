/*
 * Overwrites the daily slot in the loaded level tables; kDailyLevel counts from 1, so its index is
 * one less.
 */
#include "game/daily/daily_level.h"

namespace Daily {

void PlaceDailyFill(const FillData& level) {
    LoadDataManager::LoadFileManager::Instance().FillDatas[kDailyPack][kDailyLevel - 1] = level;
}

void PlaceDailyLine(const LineData& level) {
    LoadDataManager::LoadFileManager::Instance().LineDatas[kDailyPack][kDailyLevel - 1] = level;
}

}  // namespace Daily
