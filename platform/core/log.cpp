/*
 * Maps the engine's log levels to spdlog's and sends lines to the default logger, which Init
 * replaces and filters.
 */
#include "platform/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::log {

namespace {
spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
        case Level::Debug:
            return spdlog::level::debug;
        case Level::Info:
            return spdlog::level::info;
        case Level::Warn:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
    }
    // Reached only by a value outside the enum, which is then logged as an error.
    return spdlog::level::err;
}
}  // namespace

void Init(bool verbose) {
    // Registers the name with spdlog, which throws on a duplicate, so Init must run only once.
    auto logger = spdlog::stderr_color_mt("strandix");
    logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    spdlog::set_default_logger(logger);
    spdlog::set_level(verbose ? spdlog::level::debug : spdlog::level::info);
}

bool Enabled(Level level) {
    return spdlog::default_logger_raw()->should_log(ToSpd(level));
}

void Write(Level level, std::string_view line) {
    // The line is passed as finished text, so braces in it are not treated as placeholders.
    spdlog::default_logger_raw()->log(ToSpd(level), line);
}

namespace detail {
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args) {
    const std::string line = fmt::vformat(format, args);
    Write(level, line);
}
}  // namespace detail

}  // namespace engine::log
