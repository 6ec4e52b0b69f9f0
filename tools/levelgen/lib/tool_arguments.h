#pragma once
// The command line of the level tools strandix-levelgen and strandix-validate, read with CLI11
// as the game reads its own: --help and --version on standard output with exit 0, a usage error
// as one line "NAME: what is wrong" with exit 2. (strandix-solve reads its own short one, which
// starts faster.)
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <string>

namespace levelgen {

inline constexpr int kUsageError = 2;

// One line "NAME: why" on standard error; the exit status of a usage error.
inline int ToolUsageError(const char* name, const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", name, why.substr(0, why.find('\n')).c_str());
    return kUsageError;
}

// The command line's own answers; -1 when there is nothing to answer and the tool goes on.
inline int ParseToolArguments(CLI::App& app, const char* name, int argc, char** argv) {
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", app.help().c_str());
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::printf("%s\n", app.version().c_str());
        return 0;
    } catch (const CLI::ParseError& e) {
        return ToolUsageError(name, std::string(e.what()) + " (see --help)");
    }
    return -1;
}

// Plain decimal digits only (no sign, 0x or spaces), so that a typo is never read as a number;
// handed on without leading zeros, which the parser's own reading would take for octal.
inline const CLI::Validator& PlainDecimal() {
    static const CLI::Validator validator(
        [](std::string& text) -> std::string {
            if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
                return "\"" + text + "\" is not a number (plain decimal digits)";
            text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
            return {};
        },
        "DIGITS");
    return validator;
}

}  // namespace levelgen
