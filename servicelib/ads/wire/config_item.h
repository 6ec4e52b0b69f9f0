#pragma once
// One remote setting as the configuration server sends it, and the reader of its answer.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VantorLib {

struct ConfigItem {
    std::string conKey;
    std::string conValue;  // numbers come as decimal text
};

// Reads the answer, which must be JSON on its own: an array of objects. Nothing otherwise (the
// reason goes to *error). A member that is missing keeps an empty text; a number or
// true/false is taken as its text.
std::optional<std::vector<ConfigItem>> ReadConfigItems(std::string_view answer, std::string* error);

}  // namespace VantorLib
