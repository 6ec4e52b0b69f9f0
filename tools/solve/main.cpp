// strandix-solve FILE [--limit N]: counts the solutions of one fill board (see
// tools/levelgen/lib/fill_board_text.h for the file) from its start cell, up to the limit, and
// prints the count as the last word of its output.
#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "tools/levelgen/lib/fill_board_text.h"
#include "tools/levelgen/lib/fill_solver.h"
#include "tools/levelgen/lib/tool_arguments.h"

namespace {

int UsageError(const std::string& why) {
    return levelgen::ToolUsageError("strandix-solve", why);
}

// The largest board file read: a board of the largest side with its line breaks fits many
// times over.
constexpr size_t kMaxFileBytes = 64 * 1024;

// The whole file in one read (no stream, no locale: a run pays little for starting up);
// nothing when it cannot be read or is larger than any board.
std::optional<std::string> ReadBoardFile(const std::string& path, std::string& why) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        why = "cannot read " + path;
        return std::nullopt;
    }
    std::string text(kMaxFileBytes + 1, '\0');
    size_t size = 0;
    for (;;) {
        const ssize_t got = read(fd, text.data() + size, text.size() - size);
        if (got < 0) {
            close(fd);
            why = "cannot read " + path;
            return std::nullopt;
        }
        size += static_cast<size_t>(got);
        if (got == 0 || size == text.size()) break;
    }
    close(fd);
    if (size > kMaxFileBytes) {
        why = path + ": larger than " + std::to_string(kMaxFileBytes) + " bytes, not a board";
        return std::nullopt;
    }
    text.resize(size);
    return text;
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
    std::string error;
    const auto text = ReadBoardFile(file, error);
    if (!text) return UsageError(error);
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
