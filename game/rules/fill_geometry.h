#pragma once
// The geometry of a fill board as plain numbers: where the reference points of a W x W grid
// lie, which block the cells span, where the holes are and which cells neighbour each other.
// The board builder lays out scene objects from these; tests and the level validator use them
// without a window.
#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace CtrlManager {

// Columns (X) and rows (Y) spanned by a level's cells.
struct Lengths {
    int X = 0;
    int Y = 0;
};

// One column of the fill geometry table, chosen by the grid side.
struct FillGeometry {
    float startX = 0;
    float startY = 0;
    float spaceX = 0;
    float spaceY = 0;
    float scale = 0;
};

// The grid sides a fill level may have: 5 to 12.
inline constexpr int kFillSides[8] = {5, 6, 7, 8, 9, 10, 11, 12};

// The geometry of a grid side, or nothing when the side is not one of kFillSides.
std::optional<FillGeometry> FillGeometryForWidth(int width);

// The block spanned by the cell indices of a width x width index space; {0, 0} for no cells.
Lengths GetTwoLengths(const std::vector<int>& indices, int width);

// World position of the reference point at (row, column): the X x Y block is centred.
engine::Vec3 FillReferencePoint(const FillGeometry& geometry, int width, Lengths lengths, int row,
                                int column);

// Indices of the holes: positions of the top-left X x Y block that hold no cell, row by row.
std::vector<int> FillHoleIndices(const std::vector<int>& indices, int width, Lengths lengths);

// The cells a stroke may step to from `index`: orthogonal neighbours that are cells, never
// across the edge of a row. Listed in the order of `indices`.
std::vector<int> FillNeighborList(int index, const std::vector<int>& indices, int width);

}  // namespace CtrlManager
