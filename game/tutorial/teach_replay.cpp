// Replaying a tutorial level and removing its board.
#include "game/board/animation_manager.h"
#include "game/board/board_holders.h"
#include "game/board/board_parts.h"
#include "game/level/game_global.h"
#include "game/level/person_utlity.h"
#include "game/play/draw_line.h"
#include "game/tutorial/teach_manager.h"
#include "platform/core/world.h"
#include "platform/render/line_renderer.h"
#include "platform/tween/tweens.h"

namespace CtrlManager {

using DataManager::ConstData::GameGlobal;
using GameClass::PartSprite;
using GameClass::ShowPart;

void TeachManager::Clear() {
    if (IsFillMode()) {
        if (auto* segments = _totalFillLine.Get()
                                 ? _totalFillLine.Get()->GetComponent<GameClass::TotalFillLine>()
                                 : nullptr)
            segments->DeleteAll();
        fill_.Clear();
        for (const FillCellRule& rule : fillCells_.all()) {
            if (rule.OrderValue == 1) continue;
            if (auto* s0 = PartSprite(CellObject(rule.CurrentIndex), 0)) s0->color = _emptyColor;
        }
        return;
    }
    if (DrawLine* stroke = drawLine()) {
        stroke->Points.clear();
        stroke->DrawLineIndex.clear();
    }
    SetRubberBand({}, {});
    if (auto* lines = Lines())
        for (std::size_t k = 0; k < lines->size(); ++k) {
            (*lines)[k].SetIsConnect(false);
            if (engine::GameObject* edge = EdgeObject(static_cast<int>(k)))
                if (auto* line = edge->GetComponent<engine::LineRenderer>())
                    Help::PersonUtlity::SetLineColor(line, _emptyColor);
        }
    if (_recyleObject) SetLoopAnimation();
}

void TeachManager::SetLoopAnimation() {
    Tool::AnimationManager::KillLoop();
    // The next edge takes a new mark.
    if (_poolManager) _poolManager->RecycleShown(_recyleObject);
}

void TeachManager::Reset() {
    _isPass = false;
    _timing.ResetTiming();
    engine::TweenManager::Of(world()).Kill(MoveId);
    Clear();
    if (IsFillMode()) {
        const bool night = GameGlobal::instance().sceneType == 0;
        for (const FillCellRule& rule : fillCells_.all()) {
            if (rule.OrderValue == 1) continue;
            engine::GameObject* cell = CellObject(rule.CurrentIndex);
            if (!cell) continue;
            if (auto* s0 = PartSprite(cell, 0)) {
                s0->color = engine::Color::White();
                if (night) s0->sprite = resources_.circleImg[0];
            }
            if (auto* s1 = PartSprite(cell, 1)) s1->color = _emptyColor;
            ShowPart(cell, 0, false);
            ShowPart(cell, 1, true);
        }
    } else {
        currLine_ = -1;  // nothing is accepted until the hand shows the first edge again
        if (engine::GameObject* band = _zevAziz.Get()) band->SetActive(true);
    }
    PlaceHandAtStart();
    ShowHand(true);
    Invoke("RestartAnimation", _retryDelayTime, [this] { RestartAnimation(); });
}

void TeachManager::RestartAnimation() {
    // The first demonstration again from its beginning. It is made afresh: a hand movement that
    // ran to its end is gone and could not be restarted.
    if (IsFillMode())
        FillMoveAnimation();
    else
        SetAnimation();
}

void TeachManager::DeleteTeachManager() {
    CancelInvoke();
    if (IsFillMode()) {
        if (engine::GameObject* holes = world().FindIncludingInactive("TotalSquareManager")) {
            if (auto* squares = holes->GetComponent<GameClass::TotalFillSquare>())
                squares->CancelInvokeMethod();
            world().Destroy(holes);
        }
        if (engine::GameObject* segments = _totalFillLine.Get()) world().Destroy(segments);
        if (engine::GameObject* cells = _totalFillNode.Get()) world().Destroy(cells);
    } else {
        if (engine::GameObject* record = _drawLine.Get()) world().Destroy(record);
        if (engine::GameObject* band = _zevAziz.Get()) world().Destroy(band);
        if (engine::GameObject* edges = _totalLineLine.Get()) world().Destroy(edges);
        if (engine::GameObject* nodes = _totalLineNode.Get()) {
            for (engine::GameObject* child : nodes->children())
                if (auto* node = child->GetComponent<GameClass::AddLineNode>()) node->Hide();
            world().Destroy(nodes);
        }
        Tool::AnimationManager::KillLoop();
    }
    if (_poolManager) _poolManager->DeletePool();
    if (engine::GameObject* hand = _finger.Get()) world().Destroy(hand);
    world().Destroy(gameObject());
}

}  // namespace CtrlManager
