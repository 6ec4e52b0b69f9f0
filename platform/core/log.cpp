#include "platform/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine::log {

void Init(bool verbose) {
    auto logger = spdlog::stderr_color_mt("strandix");
    logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    spdlog::set_default_logger(logger);
    spdlog::set_level(verbose ? spdlog::level::debug : spdlog::level::info);
}

}  // namespace engine::log
