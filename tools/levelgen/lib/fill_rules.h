#pragma once
// The fill mode's rules as the game plays them: a cell's neighbours are its orthogonally
// adjacent cells (never across a row end), the path starts on the start cell, each step
// goes to a neighbour of the path's end that is not yet on the path, and the board is
// complete when every cell is on the path. Kept apart so it can be compared with the game.

#include <array>
#include <string>
#include <vector>

#include "tools/levelgen/lib/level_records.h"

namespace levelgen {

// A board as a set of cells in a width x width index space, with compact cell numbers.
class FillBoard {
  public:
    FillBoard() = default;
    FillBoard(int width, const std::vector<int>& cellIndices);

    int Width() const { return _width; }
    int CellCount() const { return static_cast<int>(_cells.size()); }
    // Compact number of the cell at index space position pos, or -1 for a hole.
    int CellAt(int pos) const { return pos >= 0 && pos < _width * _width ? _cellOf[pos] : -1; }
    int PositionOf(int cell) const { return _cells[cell]; }
    // Neighbours of a cell (compact numbers), at most four.
    const std::array<int, 4>& Neighbours(int cell) const { return _neighbours[cell]; }
    int Degree(int cell) const { return _degree[cell]; }
    // Colour of the cell in the chessboard colouring (grid graphs are bipartite).
    int Colour(int cell) const { return _colour[static_cast<size_t>(cell)]; }

  private:
    int _width = 0;
    std::vector<int> _cells;
    std::vector<int> _cellOf;
    std::vector<std::array<int, 4>> _neighbours;
    std::vector<int> _degree;
    std::vector<int> _colour;
};

// Plays a path (index space positions, in order) through the rules. Returns an empty string
// when the path starts on start, every step is accepted and the board ends complete, else
// the first reason it fails.
std::string ReplayFillPath(const FillBoard& board, int startPos, const std::vector<int>& path);

// The board and start position of a stored level.
FillBoard BoardOf(const FillLevel& level);
int StartOf(const FillLevel& level);
// Positions in order-value order (the stored solution).
std::vector<int> StoredPath(const FillLevel& level);

}  // namespace levelgen
