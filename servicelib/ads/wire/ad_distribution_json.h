#pragma once
// Reads the distribution answer of the server: the wrapped text {"Items":[ <answer> ]} into
// distribution records. Members are matched by name, others ignored; a member of the wrong
// kind keeps its default, as the plain-record reader does.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "servicelib/ads/wire/version_ad.h"

namespace VantorLib {

// Nothing when the text is not an object whose "Items" is an array of objects (the reason
// goes to *error).
std::optional<std::vector<AdItem>> ReadAdItems(std::string_view wrapped, std::string* error);

}  // namespace VantorLib
