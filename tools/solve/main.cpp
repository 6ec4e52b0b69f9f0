// strandix-solve FILE [--limit N]: counts the solutions of one fill board (see
// tools/levelgen/lib/fill_board_text.h for the file) from its start cell, up to the limit, and
// prints the count as the last word of its output.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <string>

#include "tools/levelgen/lib/fill_board_text.h"
#include "tools/levelgen/lib/fill_solver.h"
#include "tools/levelgen/lib/level_json.h"

namespace {

constexpr int kUsageError = 2;

int UsageError(const std::string& why) {
    std::fprintf(stderr, "strandix-solve: %s\n", why.substr(0, why.find('\n')).c_str());
    return kUsageError;
}

// Plain decimal digits only (no sign, 0x or spaces), so that a typo is never read as a number;
// handed on without leading zeros, which the parser's own reading would take for octal.
const CLI::Validator kPlainDecimal(
    [](std::string& text) -> std::string {
        if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
            return "\"" + text + "\" is not a number (plain decimal digits)";
        text.erase(0, std::min(text.find_first_not_of('0'), text.size() - 1));
        return {};
    },
    "DIGITS");

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Counts the solutions of a fill board from its start cell"};
    app.set_version_flag("--version", "strandix-solve " STRANDIX_VERSION);
    std::string file;
    int limit = 2;
    app.add_option("FILE", file,
                   "Board text: a line with the rows and columns, then one line per row of "
                   "'.' (cell), '#' (hole) and one 'S' (start)")
        ->required();
    app.add_option("--limit", limit, "Count solutions up to this many (default 2)")
        ->transform(kPlainDecimal)
        ->check(CLI::Range(1, 1'000'000'000));
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::printf("%s", app.help().c_str());
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::printf("%s\n", app.version().c_str());
        return 0;
    } catch (const CLI::ParseError& e) {
        return UsageError(std::string(e.what()) + " (see --help)");
    }
    const auto text = levelgen::ReadWholeFile(file);
    if (!text) return UsageError("cannot read " + file);
    std::string error;
    const auto board = levelgen::ParseFillBoardText(*text, error);
    if (!board) return UsageError(file + ": " + error);
    const auto count = levelgen::CountFillSolutions(board->board, board->startPos, limit);
    if (!count.decided) {
        std::fprintf(stderr, "strandix-solve: the count of %s was not decided\n", file.c_str());
        return 1;
    }
    std::printf("solutions (up to %d): %d\n", limit, count.count);
    return 0;
}
