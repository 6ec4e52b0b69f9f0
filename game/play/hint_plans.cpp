/*
 * Decides what each hint reveals, as plain data for the caller to show. Fill hints uncover cells
 * by rising OrderValue; line hints walk the edges in their stored order and number the nodes at
 * their ends. Both plans remember how far they got, so each call continues from the one before and
 * a plan serves a single board.
 */
#include "game/play/hint_plans.h"

#include <algorithm>
#include <cstdlib>

namespace CtrlManager {

bool FillHintPlan::IsPrompt(int index) const {
    return std::find(_isPrompt.begin(), _isPrompt.end(), index) != _isPrompt.end();
}

std::vector<int> FillHintPlan::FindPromptWithOrderValue(const FillCells& cells, int showNodeCount,
                                                        bool isOver) {
    std::vector<int> found;
    // showNodeCount has two roles. With isOver it is the number of cells left and counts down to
    // 0; otherwise it counts up from 0 through 4, which gives five cells. A gap in the order
    // values ends the search early.
    while (isOver ? showNodeCount > 0 : showNodeCount <= 4) {
        const FillCellRule* next = nullptr;
        for (const FillCellRule& c : cells.all())
            if (!IsPrompt(c.CurrentIndex) && c.OrderValue == _lastOrderValue) {
                next = &c;
                break;
            }
        if (next == nullptr) break;
        _isPrompt.push_back(next->CurrentIndex);
        _promptObjects.push_back(next->CurrentIndex);
        found.push_back(next->CurrentIndex);
        ++_lastOrderValue;
        showNodeCount += isOver ? -1 : 1;
    }
    return found;
}

FillHint FillHintPlan::FillPrompt(const FillCells& cells) {
    FillHint hint;
    if (const FillCellRule* start = cells.StartCell()) {
        if (std::find(_promptObjects.begin(), _promptObjects.end(), start->CurrentIndex) ==
            _promptObjects.end())
            _promptObjects.push_back(start->CurrentIndex);
        // The start cell counts as revealed from the first hint on, without being listed in
        // hint.revealed.
        if (!IsPrompt(start->CurrentIndex)) _isPrompt.push_back(start->CurrentIndex);
    }
    const int total = static_cast<int>(cells.size());
    const int revealed = static_cast<int>(
        std::count_if(cells.all().begin(), cells.all().end(),
                      [&](const FillCellRule& c) { return IsPrompt(c.CurrentIndex); }));
    const int remaining = total - revealed;
    // With 12 cells in unbroken order and only the start revealed, the hints uncover 5, 5 and 1
    // cells. The last has one remaining, so it takes the short branch, and 11 + 5 >= 12 sets
    // promptOver.
    hint.revealed = remaining < 5 ? FindPromptWithOrderValue(cells, remaining, true)
                                  : FindPromptWithOrderValue(cells, 0, false);
    hint.promptOver = revealed + 5 >= total;

    const int l = _lastPromptIndex;
    const int n = static_cast<int>(_promptObjects.size());
    // The first segment joins the last cell shown before to the first new one; with nothing
    // shown before (no start cell), the new cells are joined among themselves only.
    for (int k = std::max(1, 2 - l); l + k - 1 < n; ++k)
        hint.segments.emplace_back(_promptObjects[static_cast<std::size_t>(l + k - 2)],
                                   _promptObjects[static_cast<std::size_t>(l + k - 1)]);
    _lastPromptIndex = n - 1;
    return hint;
}

// Refuses a number next to one the node already has: 4 is refused beside 3 or 5.
bool CanAdd(const std::vector<int>& showList, int addValue) {
    return std::none_of(showList.begin(), showList.end(),
                        [&](int v) { return std::abs(v - addValue) == 1; });
}

const std::vector<int>& LineHintPlan::ShowList(int logicIndex) const {
    // A shared empty list lets the function return a reference for unnumbered nodes without adding
    // them to the map.
    static const std::vector<int> kNone;
    const auto it = _showLists.find(logicIndex);
    return it == _showLists.end() ? kNone : it->second;
}

LineHint LineHintPlan::LinePrompt(const std::vector<LineEdge>& edges) {
    LineHint hint;
    const int count = static_cast<int>(edges.size());
    if (_promptLineIndex >= count) {
        hint.promptOver = true;
        return hint;
    }
    hint.shown = true;
    // The first hint covers two edges and later ones up to three: seven edges are shown as 2, 3
    // and 2.
    const int end = std::min(_promptLineIndex + (_promptLineIndex == 0 ? 2 : 3), count);
    int value = _promptOrderValue;
    int delay = 0;
    auto number = [&](int logicIndex) {
        std::vector<int>& list = _showLists[logicIndex];
        // Chained edges name their common node twice. For A-B, B-C with value at 1, A gets 1 and B
        // gets 2; B then refuses 3, which goes to C.
        if (!CanAdd(list, value)) return;
        list.push_back(value);
        hint.numbers.push_back({logicIndex, value, delay});
        ++value;
        ++delay;
    };
    for (int k = _promptLineIndex; k < end; ++k) {
        number(edges[static_cast<std::size_t>(k)].StartIndex);
        number(edges[static_cast<std::size_t>(k)].EndIndex);
    }
    _promptLineIndex = end;
    _promptOrderValue = value;
    hint.promptOver = end >= count;
    // The index is capped at the last number given, so a hint with two numbers yields 1, not 2.
    if (!hint.promptOver && !hint.numbers.empty())
        hint.releaseDelayIndex = std::min(2, static_cast<int>(hint.numbers.size()) - 1);
    return hint;
}

}  // namespace CtrlManager
