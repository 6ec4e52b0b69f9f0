/*
 * Holds a square grid as a flat list of hole flags and turns a solved one into a level record.
 * Indices depend on the current side, so a new side resets the flags and the start. Both edits
 * keep the start a cell, which ToLevel relies on when it checks a solver's path.
 */
#include "game/maker/fill_draft.h"

#include <algorithm>
#include <cstdlib>

namespace Maker {

FillDraft::FillDraft(int side) : side_(0) {
    Resize(side);
}

bool FillDraft::IsHole(int index) const {
    return index < 0 || index >= side_ * side_ || hole_[static_cast<std::size_t>(index)];
}

std::vector<int> FillDraft::Cells() const {
    std::vector<int> cells;
    for (int i = 0; i < side_ * side_; ++i)
        if (!IsHole(i)) cells.push_back(i);
    return cells;
}

void FillDraft::Resize(int side) {
    side_ = std::clamp(side, kMinSide, kMaxSide);
    hole_.assign(static_cast<std::size_t>(side_ * side_), false);
    start_ = 0;
}

void FillDraft::ToggleHole(int index) {
    if (index < 0 || index >= side_ * side_ || index == start_) return;
    hole_[static_cast<std::size_t>(index)] = !hole_[static_cast<std::size_t>(index)];
}

void FillDraft::SetStart(int index) {
    if (index < 0 || index >= side_ * side_) return;
    hole_[static_cast<std::size_t>(index)] = false;
    start_ = index;
}

std::optional<DataManager::RuntimeData::ModeClassDataManager::FillData> FillDraft::ToLevel(
    const std::vector<int>& path) const {
    const std::vector<int> cells = Cells();
    // Equal counts here and the no-repeat test below together mean that the path covers every
    // cell.
    if (path.size() != cells.size() || path.size() < 2 || path.front() != start_)
        return std::nullopt;
    // A board is laid out from the top-left corner of its index space: the draft's empty
    // rows above and columns to the left are dropped.
    int top = side_, left = side_;
    for (int c : cells) top = std::min(top, c / side_), left = std::min(left, c % side_);
    std::vector<bool> seen(static_cast<std::size_t>(side_ * side_), false);
    DataManager::RuntimeData::ModeClassDataManager::FillData level;
    for (std::size_t k = 0; k < path.size(); ++k) {
        const int at = path[k];
        // IsHole also rejects indices off the grid, so it must run before the lookup in seen.
        if (IsHole(at) || seen[static_cast<std::size_t>(at)]) return std::nullopt;
        if (k > 0) {
            const int from = path[k - 1];
            // A difference of 1 is not enough: with side 6, cells 5 and 6 differ by 1 but lie in
            // rows 0 and 1.
            const bool sameRow = at / side_ == from / side_ && std::abs(at - from) == 1;
            const bool sameColumn = std::abs(at - from) == side_;
            if (!sameRow && !sameColumn) return std::nullopt;
        }
        seen[static_cast<std::size_t>(at)] = true;
        // With side 6, top 1 and left 2, cell 8 becomes 0 and cell 15 becomes 7; orders count from
        // 1.
        level.Fills.emplace_back(at - top * side_ - left, static_cast<int>(k) + 1);
    }
    level.Width = side_;
    return level;
}

}  // namespace Maker
