#pragma once
// A fill board as plain text: a first line with the number of rows and columns, then one line
// per row of '.' (a cell), '#' (a hole) and 'S' (the start cell, exactly one). The board's
// index space is side max(rows, columns), position row x side + column.
#include <optional>
#include <string>

#include "tools/levelgen/lib/fill_rules.h"

namespace levelgen {

// The largest side a board text may have.
constexpr int kMaxBoardTextSide = 64;

struct TextBoard {
    int rows = 0;
    int columns = 0;
    FillBoard board;
    int startPos = 0;
};

// Reads a board text; on a fault, nothing, with the reason (one line) in error.
std::optional<TextBoard> ParseFillBoardText(const std::string& text, std::string& error);

// Writes a board and its start as board text (rows and columns: the used bounding box).
std::string FillBoardText(const FillBoard& board, int startPos);

}  // namespace levelgen
