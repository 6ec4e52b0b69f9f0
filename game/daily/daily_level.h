#pragma once
// Where the daily level of each mode lives while it is played: a level slot of the top pack
// beyond the levels the pack plays, so that the board, the rules and the hints read it as they
// read any stored level, and the pack's own levels and progress stay as they are.
#include "game/level/load_file_manager.h"

namespace Daily {

using DataManager::RuntimeData::FillData;
using DataManager::RuntimeData::LineData;

constexpr int kDailyPack = LoadDataManager::LoadFileManager::PackCount - 1;
// The last stored slot; a pack plays only its first 200.
constexpr int kDailyLevel = LoadDataManager::LoadFileManager::MaxLevels;

// Puts a generated level into the daily slot of its mode.
void PlaceDailyFill(const FillData& level);
void PlaceDailyLine(const LineData& level);

}  // namespace Daily
