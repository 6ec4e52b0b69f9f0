#pragma once
// Numbers sent as decimal text by the configuration server. Surrounding white space and a
// leading sign are allowed; anything else (letters, a fraction for an integer, an overflow,
// NaN or infinity) is not a number.
#include <optional>
#include <string_view>

namespace VantorLib {

std::optional<int> ParseIntText(std::string_view text);
std::optional<float> ParseFloatText(std::string_view text);

}  // namespace VantorLib
