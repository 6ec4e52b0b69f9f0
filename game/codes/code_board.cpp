/*
 * Writes a decoded board into the code slot of the table for its mode, and encodes a stored level
 * of either mode on request; the tables index levels from 0 while the callers' numbers start at 1.
 */
#include "game/codes/code_board.h"

namespace Codes {

using LoadDataManager::LoadFileManager;
using Mode = DataManager::ConstData::ConstDataParameter::Mode;

void PlaceCodeBoard(const DataManager::RuntimeData::DecodedBoard& board) {
    auto& store = LoadFileManager::Instance();
    if (board.fill)
        store.FillDatas[kCodePack][kCodeLevel - 1] = board.fillData;
    else
        store.LineDatas[kCodePack][kCodeLevel - 1] = board.lineData;
}

std::string CodeOfLevel(Mode mode, int pack, int level) {
    // Checked before the casts below, since level 0 less 1 would turn into a huge unsigned index.
    if (pack < 0 || pack >= LoadFileManager::PackCount || level < 1 ||
        level > LoadFileManager::MaxLevels)
        return {};
    const auto& store = LoadFileManager::Instance();
    const auto p = static_cast<std::size_t>(pack), l = static_cast<std::size_t>(level - 1);
    return mode == Mode::Fill ? DataManager::RuntimeData::EncodeFillCode(store.FillDatas[p][l])
                              : DataManager::RuntimeData::EncodeLineCode(store.LineDatas[p][l]);
}

}  // namespace Codes
