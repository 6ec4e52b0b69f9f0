// strandix-solve FILE [--limit N]: counts the solutions of one fill board (see
// tools/levelgen/lib/fill_board_text.h for the file) from its start cell, up to the limit, and
// prints the count as the last word of its output.
//
// The tool is run once per board, so its start-up is most of what a small board costs: it
// reads its short command line itself (the other level tools' reader brings streams and their
// locale set-up into every start), reads the file in one read and prints with stdio alone. It
// answers as they do: --help and --version on standard output with exit 0, a usage error as
// one line "strandix-solve: what is wrong" with exit 2.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "tools/levelgen/lib/fill_board_text.h"
#include "tools/levelgen/lib/fill_solver.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kMaxLimit = 1'000'000'000;

constexpr const char* kHelp =
    "Counts the solutions of a fill board from its start cell\n"
    "Usage: strandix-solve FILE [--limit N]\n"
    "\n"
    "Positionals:\n"
    "  FILE        Board text: a line with the rows and columns, then one line per row of\n"
    "              '.' (cell), '#' (hole) and one 'S' (start)\n"
    "\n"
    "Options:\n"
    "  -h,--help   Print this help message and exit\n"
    "  --version   Display program version information and exit\n"
    "  --limit N   Count solutions up to this many (default 2)\n";

int UsageError(const std::string& why) {
    std::fprintf(stderr, "strandix-solve: %s\n", why.substr(0, why.find('\n')).c_str());
    return kUsageError;
}

// Plain decimal digits only (no sign, 0x or spaces), so that a typo is never read as a number;
// leading zeros are allowed. Nothing, with the reason in why, for anything else.
std::optional<int> ReadLimit(std::string_view text, std::string& why) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) {
        why = "--limit: \"" + std::string(text) + "\" is not a number (plain decimal digits)";
        return std::nullopt;
    }
    long long value = 0;
    for (const char c : text) value = std::min<long long>(value * 10 + (c - '0'), kMaxLimit + 1LL);
    if (value < 1 || value > kMaxLimit) {
        why = "--limit: " + std::string(text) + " is not in 1 to " + std::to_string(kMaxLimit);
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// The largest board file read: a board of the largest side with its line breaks fits many
// times over.
constexpr size_t kMaxFileBytes = 64 * 1024;

// The whole file in one read (no stream, no locale); nothing when it cannot be read or is
// larger than any board.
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
    std::string file, why;
    bool haveFile = false, onlyFiles = false;
    int limit = 2;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (!onlyFiles && (arg == "-h" || arg == "--help")) {
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (!onlyFiles && arg == "--version") {
            std::puts("strandix-solve " STRANDIX_VERSION);
            return 0;
        }
        if (!onlyFiles && (arg == "--limit" || arg.starts_with("--limit="))) {
            std::string_view value;
            if (arg != "--limit") {
                value = arg.substr(8);
            } else if (i + 1 < argc) {
                value = argv[++i];
            } else {
                return UsageError("--limit needs a number (see --help)");
            }
            const auto read = ReadLimit(value, why);
            if (!read) return UsageError(why + " (see --help)");
            limit = *read;
            continue;
        }
        if (!onlyFiles && arg == "--") {
            onlyFiles = true;
            continue;
        }
        if (!onlyFiles && arg.size() > 1 && arg[0] == '-')
            return UsageError("unknown option " + std::string(arg) + " (see --help)");
        if (haveFile)
            return UsageError("one board file only, not also " + std::string(arg) +
                              " (see --help)");
        file = arg;
        haveFile = true;
    }
    if (!haveFile) return UsageError("FILE is required (see --help)");
    const auto text = ReadBoardFile(file, why);
    if (!text) return UsageError(why);
    const auto board = levelgen::ParseFillBoardText(*text, why);
    if (!board) return UsageError(file + ": " + why);
    auto count = levelgen::CountFillSolutions(board->board, board->startPos, limit);
    // Past the usual budget (and the frontier count, where the board is narrow enough) the
    // search from both ends goes on without a bound: it is complete, so it settles every
    // board in the end.
    if (!count.decided)
        count = levelgen::CountFillSolutions(board->board, board->startPos, limit, 0, false);
    if (!count.decided) {
        std::fprintf(stderr, "strandix-solve: the count of %s was not decided\n", file.c_str());
        return 1;
    }
    std::printf("solutions (up to %d): %d\n", limit, count.count);
    return 0;
}
