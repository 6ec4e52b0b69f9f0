/*
 * Grows and cuts a path over the cells of a fill board. FromLevel prepares the cells with their
 * neighbour lists; FillClick then takes each touch, starts the path itself and leaves extending
 * and cutting back to CheckAddOrDelete. The path lives in FillPath while the cells are passed in,
 * so one path must be used with the same cells throughout.
 */
#include "game/rules/fill_rules.h"

#include <algorithm>

#include "game/rules/fill_geometry.h"

namespace CtrlManager {

FillCells FillCells::FromLevel(const std::vector<int>& indices, const std::vector<int>& orderValues,
                               int width) {
    // Cells are made row by row whatever the file order is, as the board lays them out.
    std::vector<std::size_t> order(indices.size());
    // Positions are sorted instead of the indices, so each index keeps its order value: indices 7,
    // 2 with values 1, 2 give cell 2 with value 2, then cell 7 with value 1.
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return indices[a] < indices[b]; });
    std::vector<FillCellRule> cells;
    cells.reserve(indices.size());
    // A cell without an order value gets 0, so it cannot be taken for the start cell.
    for (std::size_t k : order)
        cells.push_back({indices[k], k < orderValues.size() ? orderValues[k] : 0,
                         FillNeighborList(indices[k], indices, width)});
    return FillCells(std::move(cells));
}

// The pointer leads into this object's own list and is valid only while that list stays unchanged.
const FillCellRule* FillCells::Find(int index) const {
    for (const FillCellRule& c : cells_)
        if (c.CurrentIndex == index) return &c;
    return nullptr;
}

const FillCellRule* FillCells::StartCell() const {
    for (const FillCellRule& c : cells_)
        if (c.OrderValue == 1) return &c;
    return nullptr;
}

FillTouchResult FillPath::FillClick(const FillCells& cells, int index, bool began) {
    const FillCellRule* cell = cells.Find(index);
    if (cell == nullptr) return {};
    if (!began) {
        // A moving finger cannot start a path, and while it rests on the end cell its repeated
        // touches change nothing.
        if (TotalFillList.empty() || TotalFillList.back() == index) return {};
        return CheckAddOrDelete(cells, index);
    }
    if (!TotalFillList.empty()) return CheckAddOrDelete(cells, index);
    if (cell->OrderValue != 1) return {};
    // Starting does not set FillChangeSave, so a start alone does not count as a change of the
    // path.
    TotalFillList.push_back(index);
    FillTouchResult result;
    result.step = FillStep::Started;
    return result;
}

FillTouchResult FillPath::CheckAddOrDelete(const FillCells& cells, int index) {
    FillTouchResult result;
    const auto at = std::find(TotalFillList.begin(), TotalFillList.end(), index);
    if (at != TotalFillList.end()) {
        result.step = FillStep::CutBack;
        // Copied before the erase, which destroys these entries. Touching 4 on the path 3, 4, 9, 8
        // reports 9, 8 and leaves 3, 4.
        result.removed.assign(at + 1, TotalFillList.end());
        TotalFillList.erase(at + 1, TotalFillList.end());
        FillChangeSave = true;
        return result;
    }
    if (!IfAdd(cells, index)) return result;
    result.step = FillStep::Extended;
    // Read before the push, while the old end is still last.
    result.previous = TotalFillList.back();
    result.added = index;
    TotalFillList.push_back(index);
    FillChangeSave = true;
    result.over = IsFillOver(cells);
    return result;
}

// Only the end of the path can grow; a touch on a cell further away is ignored, not joined up.
bool FillPath::IfAdd(const FillCells& cells, int index) const {
    if (TotalFillList.empty()) return false;
    const FillCellRule* last = cells.Find(TotalFillList.back());
    if (last == nullptr) return false;
    return std::find(last->NeighborList.begin(), last->NeighborList.end(), index) !=
           last->NeighborList.end();
}

bool FillPath::IsFillOver(const FillCells& cells) const {
    // Comparing counts is enough because CheckAddOrDelete cuts back on a cell already in the path
    // instead of adding it twice.
    return TotalFillList.size() == cells.size();
}

}  // namespace CtrlManager
