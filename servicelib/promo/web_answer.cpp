/*
 * Tests the transfer error before the status, so a failed transfer reports its own text instead of
 * a status code.
 */
#include "servicelib/promo/web_answer.h"

namespace VantorLib {

std::optional<std::string> AnswerProblem(const engine::WebRequest& request) {
    if (!request.error().empty()) return request.error();
    if (request.responseCode() < 200 || request.responseCode() > 299)
        return "HTTP status " + std::to_string(request.responseCode());
    return std::nullopt;
}

}  // namespace VantorLib
