#pragma once
// The fill path as plain data: which cell a touch extends the path to, where it cuts the path
// back, and when the board is covered. The undo snapshots of the path live here too (taken
// when the finger is lifted). The play controller shows what these operations report.
#include <utility>
#include <vector>

namespace CtrlManager {

// What the rules know of one cell: its index, its place in the solution and the cells a
// stroke may step to from it.
struct FillCellRule {
    int CurrentIndex = 0;
    int OrderValue = 0;
    std::vector<int> NeighborList;
};

// The cells of a board, in layout order (row by row).
class FillCells {
  public:
    FillCells() = default;
    explicit FillCells(std::vector<FillCellRule> cells) : cells_(std::move(cells)) {}
    // Cells with their neighbour lists from the cell indices and order values of a level.
    static FillCells FromLevel(const std::vector<int>& indices, const std::vector<int>& orderValues,
                               int width);

    const FillCellRule* Find(int index) const;
    const std::vector<FillCellRule>& all() const { return cells_; }
    std::size_t size() const { return cells_.size(); }
    // The start cell (order value 1), or nullptr.
    const FillCellRule* StartCell() const;

  private:
    std::vector<FillCellRule> cells_;
};

enum class FillStep {
    Ignored,   // no change
    Started,   // the path became [start cell]; no sound, no effect
    Extended,  // one cell appended
    CutBack,   // entries after the touched cell removed
};

struct FillTouchResult {
    FillStep step = FillStep::Ignored;
    std::vector<int> removed;  // CutBack: the removed entries, in path order
    int previous = -1;         // Extended: the cell before the new end
    int added = -1;            // Extended: the new end
    bool over = false;         // Extended onto the last free cell
};

enum class FillUndo {
    Nothing,   // no snapshot: nothing happens
    Emptied,   // one snapshot: the board is empty again
    Restored,  // the path is the snapshot before the last
};

// Whether two paths hold the same cells in the same number; the order is not compared.
bool CompareTwoList(const std::vector<int>& lastList, const std::vector<int>& currList);

class FillPath {
  public:
    std::vector<int> TotalFillList;          // cell indices in the order visited
    std::vector<std::vector<int>> SaveList;  // undo snapshots, oldest first
    bool FillChangeSave = false;             // the path changed during the current touch

    // A touch on cell `index`: on the way down (`began`) or while the finger moves.
    FillTouchResult FillClick(const FillCells& cells, int index, bool began);
    FillTouchResult CheckAddOrDelete(const FillCells& cells, int index);
    bool IfAdd(const FillCells& cells, int index) const;
    bool IsFillOver(const FillCells& cells) const;

    // Undo (fill_undo.cpp).
    void TakeSnapshot();  // when the finger is lifted; clears FillChangeSave
    FillUndo GoBack();
    void Clear();  // a new attempt: no path and no snapshots
};

}  // namespace CtrlManager
