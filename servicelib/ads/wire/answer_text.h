#pragma once
// Limits on the answers of the configuration and distribution servers: a real answer is a few
// kilobytes, so anything much larger is refused before it is parsed, stored or logged whole.
#include <cstddef>
#include <string>
#include <string_view>

#include "servicelib/ads/wire/log_text.h"

namespace VantorLib {

inline constexpr std::size_t kAnswerMaxBytes = 256 * 1024;

// The start of an answer for a log line: escaped, with its full size when it was cut.
inline std::string AnswerForLog(std::string_view body) {
    return TextForLog(body);
}

}  // namespace VantorLib
