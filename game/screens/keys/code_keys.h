#pragma once
// The keys of the code pop-up: letters and digits type, Backspace takes one back, Return opens,
// Ctrl+V pastes, Escape closes. True when the pop-up took the key.
#include <string>

namespace UIManager {

bool HandleCodeKey(const std::string& key);

}  // namespace UIManager
