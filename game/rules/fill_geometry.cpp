/*
 * Works out the layout of a fill board from cell indices, where an index is row * width + column.
 * The side picks a set of constants, GetTwoLengths measures the block the cells span, and that
 * measure feeds both the reference points and the hole search. The neighbour list needs only the
 * indices and the width. The functions share no state beyond constant tables.
 */
#include "game/rules/fill_geometry.h"

#include <algorithm>
#include <iterator>

namespace CtrlManager {

namespace {
// These four tables are read at the position of the side in kFillSides, so all five must keep the
// same order and length.
constexpr float kFillStartXs[8] = {-4.0f, -4.5f, -4.5f, -5.2f, -4.62f, -5.37f, -5.24f, -5.49f};
constexpr float kFillStartYs[8] = {5.0f, 6.0f, 6.0f, 6.5f, 6.5f, 6.7f, 6.7f, 6.8f};
constexpr float kSpaces[8] = {2.0f, 1.8f, 1.5f, 1.5f, 1.15f, 1.2f, 1.05f, 1.0f};
constexpr float kScales[8] = {0.8f, 0.8f, 0.7f, 0.7f, 0.5f, 0.5f, 0.44f, 0.4f};
}  // namespace

std::optional<FillGeometry> FillGeometryForWidth(int width) {
    const auto* it = std::find(std::begin(kFillSides), std::end(kFillSides), width);
    if (it == std::end(kFillSides)) return std::nullopt;
    // Side 7 is at position 2, which gives start (-4.5, 6.0), spacing 1.5 and scale 0.7.
    const auto l = static_cast<std::size_t>(it - std::begin(kFillSides));
    return FillGeometry{kFillStartXs[l], kFillStartYs[l], kSpaces[l], kSpaces[l], kScales[l]};
}

Lengths GetTwoLengths(const std::vector<int>& indices, int width) {
    // Guards front() on an empty list and the division by width below.
    if (indices.empty() || width <= 0) return {};
    int minRow = indices.front() / width, maxRow = minRow;
    int minColumn = indices.front() % width, maxColumn = minColumn;
    for (int index : indices) {
        minRow = std::min(minRow, index / width);
        maxRow = std::max(maxRow, index / width);
        minColumn = std::min(minColumn, index % width);
        maxColumn = std::max(maxColumn, index % width);
    }
    // With width 5, cells 6, 7 and 12 span rows 1 to 2 and columns 1 to 2, which gives {2, 2}.
    return {maxColumn - minColumn + 1, maxRow - minRow + 1};
}

engine::Vec3 FillReferencePoint(const FillGeometry& g, int width, Lengths lengths, int row,
                                int column) {
    // Half the unused columns go to the left. With side 5, spacing 2 and a block 3 wide the shift
    // is 2, so columns 0 to 2 lie at -2, 0 and 2. Rows are subtracted because they run downwards
    // while y grows upwards.
    const float shiftX =
        lengths.X != width ? g.spaceX * static_cast<float>(width - lengths.X) * 0.5f : 0.0f;
    const float shiftY =
        lengths.Y != width ? g.spaceY * static_cast<float>(width - lengths.Y) * 0.5f : 0.0f;
    return {g.startX + shiftX + g.spaceX * static_cast<float>(column),
            g.startY - shiftY - g.spaceY * static_cast<float>(row), 0.0f};
}

std::vector<int> FillHoleIndices(const std::vector<int>& indices, int width, Lengths lengths) {
    std::vector<int> holes;
    for (int k = 0; k < lengths.Y; ++k)
        for (int m = 0; m < lengths.X; ++m) {
            // The stride is the full width, not the block's: width 5 and a 3 x 2 block visit 0, 1,
            // 2, 5, 6, 7.
            const int idx = m + width * k;
            if (std::find(indices.begin(), indices.end(), idx) == indices.end())
                holes.push_back(idx);
        }
    return holes;
}

std::vector<int> FillNeighborList(int index, const std::vector<int>& indices, int width) {
    std::vector<int> neighbours;
    for (int other : indices) {
        // The column tests stop a step across a row's edge: with width 5, cells 4 and 5 differ by
        // one but are not neighbours. Steps up and down need no such test, as an index off the
        // grid matches no cell.
        if (other == index - 1 && index % width != 0) neighbours.push_back(other);
        if (other == index + 1 && index % width != width - 1) neighbours.push_back(other);
        if (other == index - width) neighbours.push_back(other);
        if (other == index + width) neighbours.push_back(other);
    }
    return neighbours;
}

}  // namespace CtrlManager
