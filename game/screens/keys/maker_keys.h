#pragma once
// The keys of the board maker: the arrows move a cursor over the grid, Space or Return tap the
// cell under it, T switches the tool, + and - change the side, P plays, S saves, Escape
// closes. True when the maker took the key.
#include <string>

namespace UIManager {

bool HandleMakerKey(const std::string& key);

}  // namespace UIManager
