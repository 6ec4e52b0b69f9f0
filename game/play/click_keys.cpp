// The fill path moved by the arrow keys: the cell in the key's direction from the path's head,
// taken as a move onto it, as a finger moving onto it would be.
#include <cmath>

#include "game/play/click_manager.h"

namespace CtrlManager {

using DataManager::ConstData::ConstDataParameter;

bool ClickManager::KeyStep(engine::Vec2 direction) {
    if (!IsFillMode() || !ConstDataParameter::Instance().CanPress) return false;
    if (host && host->HoldsBoardTouches()) return false;
    const std::vector<int> before = rules_.fill().TotalFillList;
    if (before.empty()) {
        const FillCellRule* start = view_.fillCells().StartCell();
        if (!start) return false;
        Apply({start->CurrentIndex, true});
    }
    const int head = rules_.fill().TotalFillList.back();
    const engine::SceneObject* headObject = view_.Cell(head);
    const FillCellRule* rule = view_.fillCells().Find(head);
    if (!headObject || !rule) return false;
    // The neighbour whose direction from the head is closest to the key's.
    int best = -1;
    float bestDot = 0.7f;
    for (int n : rule->NeighborList) {
        const engine::SceneObject* cell = view_.Cell(n);
        if (!cell) continue;
        const engine::Vec3 d = cell->position() - headObject->position();
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        if (length <= 0) continue;
        const float dot = (d.x * direction.x + d.y * direction.y) / length;
        if (dot > bestDot) bestDot = dot, best = n;
    }
    if (best >= 0) Apply({best, false});
    // Each key is one stroke: one undo step.
    rules_.EndStroke();
    return rules_.fill().TotalFillList != before;
}

}  // namespace CtrlManager
