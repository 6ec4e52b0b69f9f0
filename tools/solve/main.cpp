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
#include "tools/levelgen/lib/tool_arguments.h"

namespace {

int UsageError(const std::string& why) {
    return levelgen::ToolUsageError("strandix-solve", why);
}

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
        ->transform(levelgen::PlainDecimal())
        ->check(CLI::Range(1, 1'000'000'000));
    if (const int status = levelgen::ParseToolArguments(app, "strandix-solve", argc, argv);
        status >= 0)
        return status;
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
