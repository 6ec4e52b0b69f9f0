// The fill touch as a move: the cell under the finger, and the shake of a refused step.
#include "game/board/board_holders.h"
#include "game/board/board_parts.h"
#include "game/play/click_manager.h"

namespace CtrlManager {

engine::SceneObject* ClickManager::AccordingIndexToGetObject(int index) const {
    return view_.Cell(index);
}

void ClickManager::FillClick(engine::SceneObject* clickObject, TouchState touchState) {
    const auto* cell = clickObject ? clickObject->Get<GameClass::AddFillNode>() : nullptr;
    if (!cell) return;
    MoveOnto(cell->CurrentIndex, clickObject, touchState);
}

void ClickManager::MarkFillHead() {
    // The path's head wears the looping mark, as the end of a line stroke does.
    const std::vector<int>& path = rules_.fill().TotalFillList;
    engine::SceneObject* head = path.size() < 2 ? nullptr : view_.Cell(path.back());
    if (head)
        view_.MarkEnd(head);
    else
        SetLoopAnimation();
}

void ClickManager::SetInstance(engine::SceneObject* poolObject,
                               engine::SceneObject* refObject) const {
    GameClass::DressAsEffectOf(poolObject, refObject);
}

bool ClickManager::IsFillOver() const {
    return rules_.fill().IsFillOver(view_.fillCells());
}

}  // namespace CtrlManager
