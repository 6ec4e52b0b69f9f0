#include "servicelib/services/state/common_utility.h"

#include <cstdlib>

namespace VantorLib {

bool IsChineseLocaleName(std::string_view locale) {
    if (locale.size() < 2) return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(locale[0]) != 'z' || lower(locale[1]) != 'h') return false;
    // "zh" alone or followed by a territory, codeset or modifier; not another language like "zhx".
    return locale.size() == 2 || locale[2] == '_' || locale[2] == '-' || locale[2] == '.' ||
           locale[2] == '@';
}

int isChineseLanguge() {
    // The same precedence as the C library: the first variable that is set and not empty.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return IsChineseLocaleName(value) ? 1 : 0;
    }
    return 0;
}

}  // namespace VantorLib
