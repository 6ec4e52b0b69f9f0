// Undo of the fill path: a snapshot of the whole path after every touch that changed it.
#include <algorithm>

#include "game/rules/fill_rules.h"

namespace CtrlManager {

// Order is ignored: {4, 7, 9} matches {9, 4, 7}. The size check turns the one-way search into set
// equality, as long as neither list repeats a value.
bool CompareTwoList(const std::vector<int>& lastList, const std::vector<int>& currList) {
    if (lastList.size() != currList.size()) return false;
    return std::all_of(lastList.begin(), lastList.end(), [&](int v) {
        return std::find(currList.begin(), currList.end(), v) != currList.end();
    });
}

void FillPath::TakeSnapshot() {
    if (FillChangeSave && !TotalFillList.empty()) {
        if (SaveList.empty() || !CompareTwoList(SaveList.back(), TotalFillList))
            SaveList.push_back(TotalFillList);
    }
    FillChangeSave = false;
}

FillUndo FillPath::GoBack() {
    if (SaveList.empty()) return FillUndo::Nothing;
    // The newest snapshot is the path as it stands, so a lone one has only the empty path before
    // it, which TakeSnapshot never stores.
    if (SaveList.size() == 1) {
        TotalFillList.clear();
        SaveList.clear();
        return FillUndo::Emptied;
    }
    TotalFillList = SaveList[SaveList.size() - 2];
    SaveList.pop_back();
    return FillUndo::Restored;
}

void FillPath::Clear() {
    TotalFillList.clear();
    SaveList.clear();
}

}  // namespace CtrlManager
