/*
 * Turns a list of positions into a numbered board with adjacency, and plays a path against it step
 * by step. A position is row * width + column, while compact cell numbers run from 0 without gaps
 * and index the per-cell tables. BoardOf, StartOf and StoredPath draw from a stored level the
 * three arguments ReplayFillPath takes.
 */
#include "tools/levelgen/lib/fill_rules.h"

#include <algorithm>

namespace levelgen {

FillBoard::FillBoard(int width, const std::vector<int>& cellIndices)
    : _width(width), _cellOf(static_cast<size_t>(width * width), -1) {
    // Numbers follow position order whatever the input order: with width 3, {4, 1, 1} gives cell 0
    // at position 1 and cell 1 at position 4.
    std::vector<int> sorted = cellIndices;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    for (int pos : sorted) {
        if (pos < 0 || pos >= width * width) continue;
        _cellOf[pos] = static_cast<int>(_cells.size());
        _cells.push_back(pos);
    }
    _neighbours.assign(_cells.size(), {-1, -1, -1, -1});
    _degree.assign(_cells.size(), 0);
    _colour.assign(_cells.size(), 0);
    for (size_t c = 0; c < _cells.size(); ++c) {
        const int pos = _cells[c];
        _colour[c] = (pos / width + pos % width) & 1;
        const int col = pos % width;
        // Left and right need the column test, since with width 3 position 3 would otherwise touch
        // position 2 in the row above. Up and down need none: CellAt gives -1 outside the board.
        const int candidates[4] = {col > 0 ? pos - 1 : -1, col < width - 1 ? pos + 1 : -1,
                                   pos - width, pos + width};
        for (int cand : candidates) {
            const int n = CellAt(cand);
            // Slots fill from the front, so the first -1 ends a cell's list.
            if (n >= 0) _neighbours[c][static_cast<size_t>(_degree[c]++)] = n;
        }
    }
}

std::string ReplayFillPath(const FillBoard& board, int startPos, const std::vector<int>& path) {
    if (path.empty()) return "empty path";
    if (path.front() != startPos) return "path does not begin on the start cell";
    std::vector<char> visited(static_cast<size_t>(board.CellCount()), 0);
    int last = board.CellAt(path.front());
    if (last < 0) return "start is not a cell";
    visited[last] = 1;
    for (size_t k = 1; k < path.size(); ++k) {
        const int next = board.CellAt(path[k]);
        if (next < 0) return "step " + std::to_string(k) + " leaves the board";
        if (visited[next]) return "step " + std::to_string(k) + " revisits a cell";
        const auto& nb = board.Neighbours(last);
        if (std::find(nb.begin(), nb.end(), next) == nb.end())
            return "step " + std::to_string(k) + " is not to a neighbour";
        visited[next] = 1;
        last = next;
    }
    // No step left the board or repeated a cell, so equal sizes mean full coverage.
    if (static_cast<int>(path.size()) != board.CellCount()) return "path leaves cells unvisited";
    return {};
}

FillBoard BoardOf(const FillLevel& level) {
    std::vector<int> cells;
    cells.reserve(level.cells.size());
    for (const auto& c : level.cells) cells.push_back(c.index);
    return FillBoard(level.width, cells);
}

int StartOf(const FillLevel& level) {
    for (const auto& c : level.cells)
        if (c.order == 1) return c.index;
    // CellAt maps -1 to a hole, so it can't pass for a real start.
    return -1;
}

std::vector<int> StoredPath(const FillLevel& level) {
    std::vector<FillCell> cells = level.cells;
    std::sort(cells.begin(), cells.end(),
              [](const FillCell& x, const FillCell& y) { return x.order < y.order; });
    std::vector<int> path;
    for (const auto& c : cells) path.push_back(c.index);
    return path;
}

}  // namespace levelgen
