#pragma once
// Logging: one logger for the whole process, writing to standard error. Callers format with
// checked format strings; the finished line goes through one plain call, so the logging
// library itself is compiled in log.cpp alone.
#include <fmt/core.h>

#include <string_view>

namespace engine::log {

enum class Level { Debug, Info, Warn, Error };

// How much is written: warnings and errors only, the info lines as well (the player's and
// the maker's story: start-up, levels, saves, configuration applied, errors), or the debug
// lines too (the simulated phone host's and the services library's trace).
enum class Verbosity { Quiet, Normal, Verbose };

// Sends log lines to standard error (standard output stays for program answers), coloured
// only on a terminal and only when NO_COLOR is not set.
void Init(Verbosity verbosity);
inline void Init(bool verbose) {
    Init(verbose ? Verbosity::Verbose : Verbosity::Normal);
}
// Whether a line of this level would be written (formatting is skipped otherwise).
bool Enabled(Level level);
// Writes one finished line.
void Write(Level level, std::string_view line);

namespace detail {
void WriteFormatted(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Log(Level level, fmt::format_string<Args...> format, Args&... args) {
    if (Enabled(level)) WriteFormatted(level, format, fmt::make_format_args(args...));
}
}  // namespace detail

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    detail::Log<Args...>(Level::Debug, format, args...);
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    detail::Log<Args...>(Level::Info, format, args...);
}
template <class... Args>
void Warn(fmt::format_string<Args...> format, Args&&... args) {
    detail::Log<Args...>(Level::Warn, format, args...);
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    detail::Log<Args...>(Level::Error, format, args...);
}

}  // namespace engine::log
