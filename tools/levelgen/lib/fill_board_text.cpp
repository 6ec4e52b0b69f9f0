#include "tools/levelgen/lib/fill_board_text.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace levelgen {

std::optional<TextBoard> ParseFillBoardText(const std::string& text, std::string& error) {
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line)) {
        error = "the board is empty";
        return std::nullopt;
    }
    std::istringstream head(line);
    TextBoard out;
    std::string rest;
    if (!(head >> out.rows >> out.columns) || (head >> rest)) {
        error = "the first line must hold the number of rows and of columns";
        return std::nullopt;
    }
    if (out.rows < 1 || out.columns < 1 || out.rows > kMaxBoardTextSide ||
        out.columns > kMaxBoardTextSide) {
        error = "rows and columns must be 1 to " + std::to_string(kMaxBoardTextSide);
        return std::nullopt;
    }
    const int side = std::max(out.rows, out.columns);
    std::vector<int> cells;
    int starts = 0;
    for (int r = 0; r < out.rows; ++r) {
        if (!std::getline(in, line)) {
            error = "the board has " + std::to_string(r) + " rows, not " + std::to_string(out.rows);
            return std::nullopt;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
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
            cells.push_back(r * side + c);
            if (ch == 'S') {
                ++starts;
                out.startPos = r * side + c;
            }
        }
    }
    while (std::getline(in, line))
        if (line.find_first_not_of(" \t\r") != std::string::npos) {
            error = "text after the last row";
            return std::nullopt;
        }
    if (starts != 1) {
        error = "the board needs exactly one start cell 'S', it has " + std::to_string(starts);
        return std::nullopt;
    }
    out.board = FillBoard(side, cells);
    return out;
}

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
            out += pos == startPos ? 'S' : board.CellAt(pos) >= 0 ? '.' : '#';
        }
        out += '\n';
    }
    return out;
}

}  // namespace levelgen
