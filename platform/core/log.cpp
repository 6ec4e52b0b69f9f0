#include "platform/core/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cstdlib>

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
    return spdlog::level::err;
}
}  // namespace

void Init(Verbosity verbosity) {
    const char* noColor = std::getenv("NO_COLOR");
    const bool colour = (noColor == nullptr || *noColor == '\0') && ::isatty(STDERR_FILENO) == 1;
    auto logger = spdlog::stderr_color_mt(
        "strandix", colour ? spdlog::color_mode::always : spdlog::color_mode::never);
    logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    spdlog::set_default_logger(logger);
    spdlog::set_level(verbosity == Verbosity::Verbose ? spdlog::level::debug
                      : verbosity == Verbosity::Quiet ? spdlog::level::warn
                                                      : spdlog::level::info);
}

bool Enabled(Level level) {
    return spdlog::default_logger_raw()->should_log(ToSpd(level));
}

void Write(Level level, std::string_view line) {
    spdlog::default_logger_raw()->log(ToSpd(level), line);
}

namespace detail {
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args) {
    const std::string line = fmt::vformat(format, args);
    Write(level, line);
}
}  // namespace detail

}  // namespace engine::log
