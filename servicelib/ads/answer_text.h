#pragma once
// Limits on the answers of the configuration and distribution servers: a real answer is a few
// kilobytes, so anything much larger is refused before it is parsed, stored or logged whole.
#include <cstddef>
#include <string>
#include <string_view>

namespace VantorLib {

inline constexpr std::size_t kAnswerMaxBytes = 256 * 1024;

// The start of an answer for a log line, with its full size when it was cut.
inline std::string AnswerForLog(std::string_view body) {
    constexpr std::size_t kShown = 300;
    if (body.size() <= kShown) return std::string(body);
    return std::string(body.substr(0, kShown)) + "... (" + std::to_string(body.size()) + " bytes)";
}

}  // namespace VantorLib
