/*
 * Judges a finished request: a transfer error wins over the status, and without one a 404 becomes
 * "HTTP status 404".
 */
#include "servicelib/promo/web_answer.h"

namespace VantorLib {

std::optional<std::string> AnswerProblem(const engine::WebRequest& request) {
    if (!request.error().empty()) return request.error();
    if (request.httpStatus() < 200 || request.httpStatus() > 299)
        return "HTTP status " + std::to_string(request.httpStatus());
    return std::nullopt;
}

}  // namespace VantorLib
