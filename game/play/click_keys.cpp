// The fill path moved by the arrow keys: the cell in the key's direction from the path's head,
// taken through the same rules as a finger moving onto it.
#include <cmath>

#include "game/play/click_manager.h"

namespace CtrlManager {

using DataManager::ConstData::ConstDataParameter;

bool ClickManager::KeyStep(engine::Vec2 direction) {
    if (!IsFillMode() || !ConstDataParameter::Instance().CanPress) return false;
    if (host && host->HoldsBoardTouches()) return false;
    const std::vector<int> before = fill_.TotalFillList;
    if (before.empty()) {
        const FillCellRule* start = view_.fillCells().StartCell();
        if (!start) return false;
        FillClick(view_.Cell(start->CurrentIndex), TouchState::OnBegan);
    }
    const int head = fill_.TotalFillList.back();
    const engine::SceneObject* headObject = view_.Cell(head);
    const FillCellRule* rule = view_.fillCells().Find(head);
    if (!headObject || !rule) return false;
    // The neighbour whose direction from the head is closest to the key's.
    engine::SceneObject* best = nullptr;
    float bestDot = 0.7f;
    for (int n : rule->NeighborList) {
        engine::SceneObject* cell = view_.Cell(n);
        if (!cell) continue;
        const engine::Vec3 d = cell->position() - headObject->position();
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        if (length <= 0) continue;
        const float dot = (d.x * direction.x + d.y * direction.y) / length;
        if (dot > bestDot) bestDot = dot, best = cell;
    }
    if (best) FillClick(best, TouchState::OnMove);
    // Each key is one stroke: one undo step.
    fill_.TakeSnapshot();
    fill_.FillChangeSave = false;
    return fill_.TotalFillList != before;
}

}  // namespace CtrlManager
