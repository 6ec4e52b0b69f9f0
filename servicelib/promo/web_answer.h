#pragma once
// Whether a finished web request brought an answer worth reading: no transfer error and, for
// HTTP, a success status. Files read through "file://" answer 200.
#include <optional>
#include <string>

#include "platform/io/web_request.h"

namespace VantorLib {

// Nothing for a good answer; otherwise what went wrong, for the log.
std::optional<std::string> AnswerProblem(const engine::WebRequest& request);

}  // namespace VantorLib
