#include "servicelib/ads/wire/number_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace VantorLib {

namespace {
std::string_view Trim(std::string_view s) {
    const char* ws = " \t\r\n";
    const auto first = s.find_first_not_of(ws);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(ws) - first + 1);
}
// from_chars takes no '+'; a sign followed by another sign is not a number.
std::string_view DropPlus(std::string_view s) {
    if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') return s.substr(1);
    return s;
}
}  // namespace

std::optional<int> ParseIntText(std::string_view text) {
    std::string_view s = DropPlus(Trim(text));
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseFloatText(std::string_view text) {
    std::string_view s = DropPlus(Trim(text));
    if (s.empty()) return std::nullopt;
    // strtof instead of from_chars: the float overload is not in every library we build with.
    const std::string copy(s);
    char* end = nullptr;
    const float value = std::strtof(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || !std::isfinite(value)) return std::nullopt;
    // strtof also reads hexadecimal and "inf"/"nan" spellings; only decimal text is a number.
    for (char c : copy)
        if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == 'e' ||
              c == 'E' || c == '+'))
            return std::nullopt;
    return value;
}

}  // namespace VantorLib
