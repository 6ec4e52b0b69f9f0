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
// Info lines that are trace on a desktop, shown with -v only: the services library's
// diagnostic lines ("--..."), the simulated phone host's, and the analytics SDK's lifecycle
// call. The player's and the maker's story (start-up, levels, saves, configuration, errors)
// stays.
// Set by Init: the program's own log; tests that capture lines see every line at its level.
bool g_traceAsDebug = false;

bool IsPhoneTrace(std::string_view line) {
    return line.starts_with("--") || line.starts_with("simulated host: ") || line == "onDestroy";
}
}  // namespace

void Init(Verbosity verbosity) {
    const char* noColor = std::getenv("NO_COLOR");
    const bool colour = (noColor == nullptr || *noColor == '\0') && ::isatty(STDERR_FILENO) == 1;
    auto logger = spdlog::stderr_color_mt(
        "strandix", colour ? spdlog::color_mode::always : spdlog::color_mode::never);
    logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    spdlog::set_default_logger(logger);
    g_traceAsDebug = true;
    spdlog::set_level(verbosity == Verbosity::Verbose ? spdlog::level::debug
                      : verbosity == Verbosity::Quiet ? spdlog::level::warn
                                                      : spdlog::level::info);
}

bool Enabled(Level level) {
    return spdlog::default_logger_raw()->should_log(ToSpd(level));
}

void Write(Level level, std::string_view line) {
    if (g_traceAsDebug && level == Level::Info && IsPhoneTrace(line)) level = Level::Debug;
    spdlog::default_logger_raw()->log(ToSpd(level), line);
}

namespace detail {
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args) {
    const std::string line = fmt::vformat(format, args);
    Write(level, line);
}
}  // namespace detail

}  // namespace engine::log
