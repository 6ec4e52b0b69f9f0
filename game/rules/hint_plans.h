#pragma once
// What each hint reveals, as plain data. A fill hint extends the revealed solution path by
// five cells (or by all that remain when fewer than five are left); a line hint numbers the
// nodes of the next edges of the stored solution (two on the first hint, three afterwards).
// Hint progress belongs to the board: undo and restart leave it alone.
#include <map>
#include <utility>
#include <vector>

#include "game/rules/fill_rules.h"
#include "game/rules/line_rules.h"

namespace CtrlManager {

struct FillHint {
    std::vector<int> revealed;                  // cells newly revealed, in solution order
    std::vector<std::pair<int, int>> segments;  // hint strokes (from, to) to grow, in order
    bool promptOver = false;                    // the whole solution is now shown
};

class FillHintPlan {
  public:
    // `cells` in layout order (row by row).
    FillHint FillPrompt(const FillCells& cells);
    // Reveals cells in solution order (see FillPrompt); returns their indices.
    std::vector<int> FindPromptWithOrderValue(const FillCells& cells, int showNodeCount,
                                              bool isOver);

    bool IsPrompt(int index) const;
    const std::vector<int>& promptCells() const { return _promptObjects; }

  private:
    std::vector<int> _promptObjects;  // revealed cells, in solution order
    std::vector<int> _isPrompt;       // revealed cells, any order
    int _lastOrderValue = 2;
    int _lastPromptIndex = 1;
};

// One number written on a node by a line hint.
struct NodeNumber {
    int logicIndex = 0;
    int value = 0;
    int delayIndex = 0;  // 0, 1, 2, ...: the effect starts delayIndex * 0.8 s after the hint
};

struct LineHint {
    bool shown = false;               // false: every edge was already revealed
    std::vector<NodeNumber> numbers;  // in the order they are written
    bool promptOver = false;
    // The number whose effect gives touches back (numbers.size() - 1 at most), or -1 when
    // touches come back at once.
    int releaseDelayIndex = -1;
};

// Whether `addValue` may be written on a node that carries `showList`: the node shared by
// two consecutive edges already carries the previous number and is skipped.
bool CanAdd(const std::vector<int>& showList, int addValue);

class LineHintPlan {
  public:
    // `edges` are the play copies in list order, turned as play has turned them.
    LineHint LinePrompt(const std::vector<LineEdge>& edges);
    const std::vector<int>& ShowList(int logicIndex) const;

  private:
    int _promptLineIndex = 0;
    int _promptOrderValue = 1;
    std::map<int, std::vector<int>> _showLists;
};

}  // namespace CtrlManager
