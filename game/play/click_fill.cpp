// The fill rules as the board shows them: visited and unvisited cells, stroke segments, the
// step effect and completion.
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
    const FillCells& cells = view_.fillCells();
    const FillTouchResult r =
        fill_.FillClick(cells, cell->CurrentIndex, touchState == TouchState::OnBegan);
    auto* segments = view_.segments();
    if (r.step != FillStep::Ignored) ForgetRefused();
    switch (r.step) {
        case FillStep::Ignored:
            // A move onto a cell the path cannot take (not next to its end, or taken).
            if (touchState == TouchState::OnMove && !fill_.TotalFillList.empty() &&
                fill_.TotalFillList.back() != cell->CurrentIndex)
                AnswerRefused(clickObject);
            return;
        case FillStep::Started:
            return;
        case FillStep::CutBack:
            for (int index : r.removed) {
                engine::SceneObject* removed = view_.Cell(index);
                if (!removed) continue;
                if (segments) segments->DeleteLine(removed);
                const auto* rule = cells.Find(index);
                if (rule && rule->OrderValue != 1) view_.ShowUnvisited(removed);
            }
            Play(BoardSound::Link1);
            MarkFillHead();
            return;
        case FillStep::Extended:
            break;
    }
    view_.ShowVisited(clickObject);
    view_.AddSegment(r.previous, r.added);
    Play(BoardSound::Link1);
    view_.PlayStepEffect(clickObject);
    MarkFillHead();
    if (r.over) RaiseOver();
}

void ClickManager::MarkFillHead() {
    // The path's head wears the looping mark, as the end of a line stroke does.
    engine::SceneObject* head =
        fill_.TotalFillList.size() < 2 ? nullptr : view_.Cell(fill_.TotalFillList.back());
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
    return fill_.IsFillOver(view_.fillCells());
}

}  // namespace CtrlManager
