// Undo, restart and the removal of the board.
#include <string>

#include "game/board/animation_manager.h"
#include "game/board/board_holders.h"
#include "game/board/board_parts.h"
#include "game/level/game_global.h"
#include "game/level/person_utlity.h"
#include "game/play/click_manager.h"
#include "game/play/draw_line.h"
#include "platform/core/world.h"
#include "platform/render/line_renderer.h"

namespace CtrlManager {

using DataManager::ConstData::GameGlobal;
using GameClass::PartSprite;
using GameClass::ShowPart;

engine::GameObject* ClickManager::AccordingPostionToGetObject(engine::Vec3 pos) const {
    engine::GameObject* holder = _totalLineNode.Get();
    if (!holder) return nullptr;
    for (engine::GameObject* child : holder->children())
        if (child->position() == pos) return child;
    return nullptr;
}

void ClickManager::GoBack() {
    if (IsFillMode()) {
        auto* segments = _totalFillLine.Get()
                             ? _totalFillLine.Get()->GetComponent<GameClass::TotalFillLine>()
                             : nullptr;
        const FillUndo undo = fill_.GoBack();
        if (undo == FillUndo::Nothing) return;
        if (segments) segments->DeleteAll();
        for (const FillCellRule& rule : fillCells_.all()) {
            if (rule.OrderValue == 1) continue;
            engine::GameObject* cell = AccordingIndexToGetObject(rule.CurrentIndex);
            if (!cell) continue;
            ShowPart(cell, 0, false);
            ShowPart(cell, 1, true);
            if (GameGlobal::instance().sceneType == 0)
                if (auto* s0 = PartSprite(cell, 0)) {
                    s0->color = engine::Color::White();
                    s0->sprite = resources_.circleImg[0];
                }
            if (auto* s1 = PartSprite(cell, 1)) s1->color = _emptyColor;
        }
        if (undo == FillUndo::Emptied) {
            MarkFillHead();
            return;
        }
        const std::vector<int>& path = fill_.TotalFillList;
        for (std::size_t k = 1; k < path.size(); ++k) {
            engine::GameObject* prev = AccordingIndexToGetObject(path[k - 1]);
            engine::GameObject* cur = AccordingIndexToGetObject(path[k]);
            if (!prev || !cur) continue;
            ShowVisited(cur);
            if (segments)
                segments->CreateLine(prev, cur, _lineColor,
                                     GameClass::SegmentName(path[k - 1], path[k]), false);
        }
        MarkFillHead();
        return;
    }
    const LineUndoResult undo = stroke_.GoBack();
    if (undo.edge < 0) return;
    for (int k : undo.restored) GetReserveZ(k);
    if (engine::GameObject* edge = EdgeObject(undo.edge))
        if (auto* line = edge->GetComponent<engine::LineRenderer>())
            Help::PersonUtlity::SetLineColor(line, _emptyColor);
    SyncStroke();
    const DrawLine* record = drawLine();
    if (!undo.forgot && record && !record->Points.empty()) {
        SetRubberBand(record->Points.back(), record->Points.back());
        if (engine::GameObject* mark = _recyleObject.Get())
            Tool::AnimationManager::RepeatAnimation(
                mark, AccordingPostionToGetObject(record->Points.back()));
    } else {
        SetRubberBand({}, {});
        Tool::AnimationManager::KillLoop();
        if (engine::GameObject* mark = _recyleObject.Get())
            if (mark->activeFlag()) mark->SetActive(false);
    }
}

void ClickManager::Clear() {
    if (IsFillMode()) {
        if (auto* segments = _totalFillLine.Get()
                                 ? _totalFillLine.Get()->GetComponent<GameClass::TotalFillLine>()
                                 : nullptr)
            segments->DeleteAll();
        fill_.Clear();
        for (const FillCellRule& rule : fillCells_.all()) {
            if (rule.OrderValue == 1) continue;
            engine::GameObject* cell = AccordingIndexToGetObject(rule.CurrentIndex);
            if (!cell) continue;
            if (auto* s0 = PartSprite(cell, 0)) {
                s0->color = _emptyColor;
                if (GameGlobal::instance().sceneType == 0) s0->sprite = resources_.circleImg[0];
            }
            if (auto* s1 = PartSprite(cell, 1)) s1->color = _emptyColor;
            ShowPart(cell, 0, false);
            ShowPart(cell, 1, true);
        }
        SetLoopAnimation();
        return;
    }
    stroke_.Clear();
    for (std::size_t k = 0; k < stroke_.Edges.size(); ++k) {
        if (engine::GameObject* edge = EdgeObject(static_cast<int>(k)))
            if (auto* line = edge->GetComponent<engine::LineRenderer>())
                Help::PersonUtlity::SetLineColor(line, _emptyColor);
        GetReserveZ(static_cast<int>(k));
    }
    SyncStroke();
    SetRubberBand({}, {});
    SetLoopAnimation();
}

void ClickManager::SetLoopAnimation() {
    Tool::AnimationManager::KillLoop();
    // The next step takes a new mark.
    if (_poolManager) _poolManager->RecycleShown(_recyleObject);
}

void ClickManager::DeleteManager() {
    if (IsFillMode()) {
        if (engine::GameObject* holes = world().FindIncludingInactive("TotalSquareManager"))
            if (auto* squares = holes->GetComponent<GameClass::TotalFillSquare>()) {
                squares->CancelInvokeMethod();
                world().Destroy(holes);
            }
        if (engine::GameObject* segments = _totalFillLine.Get()) world().Destroy(segments);
        if (engine::GameObject* cells = _totalFillNode.Get()) world().Destroy(cells);
    } else {
        if (engine::GameObject* nodes = _totalLineNode.Get()) {
            for (engine::GameObject* child : nodes->children())
                if (auto* node = child->GetComponent<GameClass::AddLineNode>()) node->Hide();
            world().Destroy(nodes);
        }
        if (engine::GameObject* edges = _totalLineLine.Get()) world().Destroy(edges);
        if (engine::GameObject* record = _drawLine.Get()) world().Destroy(record);
        Tool::AnimationManager::KillLoop();
    }
    if (_poolManager) _poolManager->DeletePool();
    world().Destroy(gameObject());
}

}  // namespace CtrlManager
