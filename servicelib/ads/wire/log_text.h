#pragma once
// Text that came from outside (a server's answer, a name in it) made fit for one log line:
// printable ASCII stays, anything else is written as an escape (\n, \t, \xNN), and text past
// `shown` characters is cut with its full length said, so a hostile answer can neither break
// the log into lines nor flood it.
#include <cstddef>
#include <string>
#include <string_view>

namespace VantorLib {

inline constexpr std::size_t kLogTextShown = 300;

// The text quoted, escaped and cut: "abc", "a\x01b", "abc..." (4000 bytes).
std::string TextForLog(std::string_view text, std::size_t shown = kLogTextShown);

}  // namespace VantorLib
