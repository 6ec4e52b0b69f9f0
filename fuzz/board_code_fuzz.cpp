// A puzzle code as a player might paste it: read, and every board read is written again and
// must read back the same.
#include <variant>

#include "fuzz_support.h"
#include "game/level/board_code.h"

using namespace DataManager::RuntimeData;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto read = DecodeBoardCode(fuzz::Text(data, size));
    const auto* board = std::get_if<DecodedBoard>(&read);
    if (!board) return 0;
    const std::string again =
        board->fill ? EncodeFillCode(board->fillData) : EncodeLineCode(board->lineData);
    if (again.empty()) __builtin_trap();
    const auto reread = DecodeBoardCode(again);
    const auto* second = std::get_if<DecodedBoard>(&reread);
    if (!second || second->fill != board->fill) __builtin_trap();
    if (board->fill ? !(second->fillData.Fills == board->fillData.Fills &&
                        second->fillData.Width == board->fillData.Width)
                    : !(second->lineData.Lines == board->lineData.Lines &&
                        second->lineData.Nodes == board->lineData.Nodes))
        __builtin_trap();
    return 0;
}
