#pragma once
// Common utilities of the services library that the game and the library share.
#include <string_view>

namespace VantorLib {

// 1 when the device's language is Chinese, else 0. On the desktop the process locale decides:
// the first of LC_ALL, LC_MESSAGES and LANG that is set, naming "zh..." (zh_CN.UTF-8, zh_TW, zh).
int isChineseLanguge();

// Whether a locale name such as "zh_CN.UTF-8" names Chinese.
bool IsChineseLocaleName(std::string_view locale);

}  // namespace VantorLib
