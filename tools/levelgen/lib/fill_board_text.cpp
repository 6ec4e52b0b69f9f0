/*
 * Converts between board text and a FillBoard with its start position. Reading is strict and goes
 * top down: size line, exactly that many rows, then nothing but blank lines, and the first fault
 * ends it with a message. Writing works out the size from the cells in use, so a board read back
 * may have a smaller side and other position numbers.
 */
#include "tools/levelgen/lib/fill_board_text.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace levelgen {

namespace {

// The text's lines one by one, without the line break (and a '\r' before it).
class Lines {
  public:
    // Keeps a reference, and the views handed out point into the same string, so the text must
    // outlive both.
    explicit Lines(const std::string& text) : _text(text) {}
    bool Next(std::string_view& line) {
        if (_at >= _text.size()) return false;
        // Without a final line break find gives npos, which min turns into the text's end. A text
        // that does end in a break yields no extra empty line.
        const size_t end = std::min(_text.find('\n', _at), _text.size());
        line = std::string_view(_text).substr(_at, end - _at);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        _at = end + 1;
        return true;
    }

  private:
    const std::string& _text;
    size_t _at = 0;
};

bool Blank(char c) {
    return c == ' ' || c == '\t';
}

// A plain decimal number after any blanks, moving at past it; false if there is none.
bool ReadNumber(std::string_view line, size_t& at, int& value) {
    while (at < line.size() && Blank(line[at])) ++at;
    const size_t first = at;
    // The cap stops a long run of digits from overflowing the int; the capped value is still far
    // above the largest side, so the range check refuses it.
    value = 0;
    for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at)
        value = std::min(value * 10 + (line[at] - '0'), 1'000'000);
    return at > first;
}

}  // namespace

std::optional<TextBoard> ParseFillBoardText(const std::string& text, std::string& error) {
    Lines in(text);
    std::string_view line;
    if (!in.Next(line)) {
        error = "the board is empty";
        return std::nullopt;
    }
    TextBoard out;
    size_t at = 0;
    // The blank is required between the numbers, and the size test before it guards the index when
    // the line ends after the first.
    const bool numbers = ReadNumber(line, at, out.rows) && at < line.size() && Blank(line[at]) &&
                         ReadNumber(line, at, out.columns);
    while (at < line.size() && Blank(line[at])) ++at;
    if (!numbers || at != line.size()) {
        error = "the first line must hold the number of rows and of columns";
        return std::nullopt;
    }
    if (out.rows < 1 || out.columns < 1 || out.rows > kMaxBoardTextSide ||
        out.columns > kMaxBoardTextSide) {
        error = "rows and columns must be 1 to " + std::to_string(kMaxBoardTextSide);
        return std::nullopt;
    }
    // Positions use the longer side as row stride: for 2 rows and 5 columns the side is 5, and row
    // 1, column 3 is position 8.
    const int side = std::max(out.rows, out.columns);
    std::vector<int> cells;
    int starts = 0;
    for (int r = 0; r < out.rows; ++r) {
        if (!in.Next(line)) {
            error = "the board has " + std::to_string(r) + " rows, not " + std::to_string(out.rows);
            return std::nullopt;
        }
        if (static_cast<int>(line.size()) != out.columns) {
            error = "row " + std::to_string(r + 1) + " has " + std::to_string(line.size()) +
                    " characters, not " + std::to_string(out.columns);
            return std::nullopt;
        }
        for (int c = 0; c < out.columns; ++c) {
            const char ch = line[static_cast<size_t>(c)];
            if (ch == '#') continue;
            if (ch != '.' && ch != 'S') {
                error = "row " + std::to_string(r + 1) + " holds '" + std::string(1, ch) +
                        "': only '.', '#' and 'S' are allowed";
                return std::nullopt;
            }
            // The start is an ordinary cell too, so it joins the list before 'S' is looked at.
            cells.push_back(r * side + c);
            if (ch == 'S') {
                ++starts;
                out.startPos = r * side + c;
            }
        }
    }
    while (in.Next(line))
        if (line.find_first_not_of(" \t\r") != std::string_view::npos) {
            error = "text after the last row";
            return std::nullopt;
        }
    // A second 'S' overwrites startPos above, so the count is what refuses such a board.
    if (starts != 1) {
        error = "the board needs exactly one start cell 'S', it has " + std::to_string(starts);
        return std::nullopt;
    }
    out.board = FillBoard(side, cells);
    return out;
}

// Rows and columns are counted from position 0, so empty ones above or left of the cells stay as
// '#'. A board without cells gives "0 0", which the reader refuses.
std::string FillBoardText(const FillBoard& board, int startPos) {
    const int w = board.Width();
    int rows = 0, columns = 0;
    for (int c = 0; c < board.CellCount(); ++c) {
        rows = std::max(rows, board.PositionOf(c) / w + 1);
        columns = std::max(columns, board.PositionOf(c) % w + 1);
    }
    std::string out = std::to_string(rows) + " " + std::to_string(columns) + "\n";
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int pos = r * w + c;
            // The start is tested first, since as a cell it would otherwise come out as '.'.
            out += pos == startPos ? 'S' : board.CellAt(pos) >= 0 ? '.' : '#';
        }
        out += '\n';
    }
    return out;
}

}  // namespace levelgen
