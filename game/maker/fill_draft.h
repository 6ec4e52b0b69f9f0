#pragma once
// A fill board being made by the player: a square grid of a chosen side where each cell is a
// cell or a hole, and one cell is the start. Plain data: the board maker's screen shows it,
// the solver reads it, and a board with exactly one solution becomes a level record.
#include <optional>
#include <vector>

#include "game/level/level_records.h"

namespace Maker {

inline constexpr int kMinSide = 5;
inline constexpr int kMaxSide = 12;

class FillDraft {
  public:
    explicit FillDraft(int side = 6);

    int side() const { return side_; }
    int start() const { return start_; }
    bool IsHole(int index) const;
    // Cell indices (row * side + column) of the cells, in index order.
    std::vector<int> Cells() const;

    // A new empty grid of that side (kept in range), the start in the top-left corner.
    void Resize(int side);
    // A cell becomes a hole and a hole a cell; the start cell stays a cell.
    void ToggleHole(int index);
    // The start moves to that cell; a hole there becomes a cell first.
    void SetStart(int index);

    // The level record of the draft solved by `path` (cell indices from the start, each cell
    // once), moved to the top-left corner as levels are. Nothing when the path is not a
    // solution of this draft, or the draft has fewer than two cells.
    std::optional<DataManager::RuntimeData::ModeClassDataManager::FillData> ToLevel(
        const std::vector<int>& path) const;

    bool operator==(const FillDraft&) const = default;

  private:
    int side_;
    std::vector<bool> hole_;
    int start_ = 0;
};

}  // namespace Maker
