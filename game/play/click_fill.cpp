// The fill rules as the board shows them: visited and unvisited cells, stroke segments, the
// step effect and completion.
#include <algorithm>
#include <string>

#include "game/board/animation_manager.h"
#include "game/board/board_holders.h"
#include "game/board/board_parts.h"
#include "game/level/game_global.h"
#include "game/level/person_utlity.h"
#include "game/play/click_manager.h"
#include "platform/core/physics2d.h"
#include "platform/core/world.h"

namespace CtrlManager {

using DataManager::ConstData::ConstDataParameter;
using DataManager::ConstData::GameGlobal;
using GameClass::PartSprite;
using GameClass::ShowPart;

engine::GameObject* ClickManager::AccordingIndexToGetObject(int index) const {
    const auto it = cellByIndex_.find(index);
    return it == cellByIndex_.end() ? nullptr : it->second.Get();
}

void ClickManager::ShowVisited(engine::GameObject* cell) const {
    ShowPart(cell, 0, false);
    if (GameGlobal::instance().IsNight()) {
        ShowPart(cell, 1, true);
        if (auto* s0 = PartSprite(cell, 0))
            s0->sprite = resources_.circleImg[ConstDataParameter::Instance().ColourSlot()];
    }
    if (auto* s1 = PartSprite(cell, 1)) s1->color = _clickColor;
}

void ClickManager::ShowUnvisited(engine::GameObject* cell) const {
    ShowPart(cell, 0, false);
    if (GameGlobal::instance().IsNight()) {
        ShowPart(cell, 1, true);
        if (auto* s0 = PartSprite(cell, 0)) s0->sprite = resources_.circleImg[0];
        if (auto* s1 = PartSprite(cell, 1)) s1->color = _emptyColor;
    } else if (auto* s1 = PartSprite(cell, 1)) {
        s1->color = _emptyColor;
    }
}

void ClickManager::FillClick(engine::GameObject* clickObject, TouchState touchState) {
    const auto* cell = clickObject ? clickObject->GetComponent<GameClass::AddFillNode>() : nullptr;
    if (!cell) return;
    const FillTouchResult r =
        fill_.FillClick(fillCells_, cell->CurrentIndex, touchState == TouchState::OnBegan);
    auto* segments = _totalFillLine.Get()
                         ? _totalFillLine.Get()->GetComponent<GameClass::TotalFillLine>()
                         : nullptr;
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
                engine::GameObject* removed = AccordingIndexToGetObject(index);
                if (!removed) continue;
                if (segments) segments->DeleteLine(removed);
                const auto* rule = fillCells_.Find(index);
                if (rule && rule->OrderValue != 1) ShowUnvisited(removed);
            }
            Play(BoardSound::Link1);
            MarkFillHead();
            return;
        case FillStep::Extended:
            break;
    }
    engine::GameObject* prev = AccordingIndexToGetObject(r.previous);
    ShowVisited(clickObject);
    if (segments)
        segments->CreateLine(prev, clickObject, _lineColor,
                             GameClass::SegmentName(r.previous, r.added), cell->IsPrompt);
    Play(BoardSound::Link1);
    if (_poolManager) {
        engine::GameObject* copy = _poolManager->UseInstance(clickObject->position());
        SetInstance(copy, clickObject);
        engine::Handle<ClickManager> self = HandleOf<ClickManager>();
        Tool::AnimationManager::FillClickAnimation(copy, [self](engine::GameObject* done) {
            if (ClickManager* controller = self.Get()) controller->FillComplete(done);
            Tool::AnimationManager::FillClickAnimationCallback(done, nullptr);
        });
    }
    MarkFillHead();
    if (r.over) RaiseOver();
}

void ClickManager::MarkFillHead() {
    // The path's head wears the looping mark, as the end of a line stroke does.
    engine::GameObject* head = fill_.TotalFillList.size() < 2
                                   ? nullptr
                                   : AccordingIndexToGetObject(fill_.TotalFillList.back());
    if (!head) {
        SetLoopAnimation();
        return;
    }
    if (!_poolManager) return;
    if (!_recyleObject) {
        engine::GameObject* mark = _poolManager->UseInstance(head->position());
        SetInstance(mark, head);
        _recyleObject = mark->GetHandle();
    }
    Tool::AnimationManager::RepeatAnimation(_recyleObject.Get(), head);
}

void ClickManager::FillComplete(engine::GameObject* poolObject) {
    if (_poolManager && poolObject) _poolManager->RecycleObject(poolObject);
}

void ClickManager::SetInstance(engine::GameObject* poolObject,
                               engine::GameObject* refObject) const {
    GameClass::DressAsEffectOf(poolObject, refObject);
}

bool ClickManager::IsFillOver() const {
    return fill_.IsFillOver(fillCells_);
}

}  // namespace CtrlManager
