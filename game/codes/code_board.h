#pragma once
// Boards that came as a puzzle code: where such a board lives while it is played (a level slot
// of the top pack beyond the levels the pack plays, below the daily slot, so that the board, the
// rules and the hints read it as any stored level), and the code of any stored level.
#include <string>

#include "game/level/board_code.h"
#include "game/level/const_data_parameter.h"
#include "game/level/load_file_manager.h"

namespace Codes {

constexpr int kCodePack = LoadDataManager::LoadFileManager::PackCount - 1;
// The slot below the daily one; a pack plays only its first 200.
constexpr int kCodeLevel = LoadDataManager::LoadFileManager::MaxLevels - 1;

// Puts a board read from a code into the code slot of its mode.
void PlaceCodeBoard(const DataManager::RuntimeData::DecodedBoard& board);

// The code of the stored level of a mode, pack (0 to 7) and level number; empty when the slot
// holds no board a code can carry.
std::string CodeOfLevel(DataManager::ConstData::ConstDataParameter::Mode mode, int pack, int level);

}  // namespace Codes
