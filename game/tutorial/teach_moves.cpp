// The moves a tutorial board accepts, and how the board shows them: the scripted fill path and
// the demonstrated edge of the line board.
#include <algorithm>

#include "game/board/animation_manager.h"
#include "game/board/board_holders.h"
#include "game/board/board_parts.h"
#include "game/level/game_global.h"
#include "game/level/person_utlity.h"
#include "game/play/draw_line.h"
#include "game/tutorial/teach_manager.h"
#include "platform/core/physics2d.h"
#include "platform/core/world.h"
#include "platform/render/line_renderer.h"

namespace CtrlManager {

using DataManager::ConstData::ConstDataParameter;
using DataManager::ConstData::GameGlobal;
using GameClass::PartSprite;
using GameClass::ShowPart;

void TeachManager::Fill(engine::GameObject* fillObject, TouchState touchState) {
    const auto* cell = fillObject ? fillObject->GetComponent<GameClass::AddFillNode>() : nullptr;
    if (!cell || _isPass) return;
    const int previous = fill_.visited().empty() ? -1 : fill_.visited().back();
    const TeachFillStep step =
        fill_.Touch(fillCells_, level_, cell->CurrentIndex, touchState == TouchState::OnBegan);
    if (step == TeachFillStep::Added) CheckAdd(fillObject, previous);
}

void TeachManager::CheckAdd(engine::GameObject* clickObject, int previous) {
    if (auto* s0 = PartSprite(clickObject, 0)) s0->color = _clickColor;
    if (_poolManager) {
        if (engine::GameObject* copy = _poolManager->UseInstance(clickObject->position())) {
            SetInstance(copy, clickObject);
            engine::Handle<TeachManager> self = HandleOf<TeachManager>();
            Tool::AnimationManager::FillClickAnimation(copy, [self](engine::GameObject* done) {
                if (TeachManager* t = self.Get()) t->FillComplete(done);
                Tool::AnimationManager::FillClickAnimationCallback(done, nullptr);
            });
        }
    }
    ShowVisited(clickObject);
    auto* segments = _totalFillLine.Get()
                         ? _totalFillLine.Get()->GetComponent<GameClass::TotalFillLine>()
                         : nullptr;
    const int added = fill_.visited().back();
    if (segments && previous >= 0)
        segments->CreateLine(CellObject(previous), clickObject, _clickColor,
                             GameClass::SegmentName(previous, added), false);
    Play(BoardSound::Link1);
    if (!fill_.IsFillPass(_currFillCount)) return;
    if (engine::GameObject* pool = world().FindIncludingInactive("PoolManager"))
        for (engine::GameObject* copy : pool->children())
            if (copy->ChildCount() > 0) copy->GetChild(0)->SetActive(false);
    _isPass = true;
    RaiseOver();
}

void TeachManager::ShowVisited(engine::GameObject* cell) const {
    ShowPart(cell, 0, false);
    if (GameGlobal::instance().IsNight()) {
        ShowPart(cell, 1, true);
        if (auto* s0 = PartSprite(cell, 0)) {
            s0->sprite = resources_.circleImg[ConstDataParameter::Instance().ColourSlot()];
            s0->color = engine::Color::White();
        }
    }
    if (auto* s1 = PartSprite(cell, 1)) s1->color = _clickColor;
}

void TeachManager::SetInstance(engine::GameObject* poolObject,
                               engine::GameObject* refObject) const {
    GameClass::DressAsEffectOf(poolObject, refObject);
}

void TeachManager::FillComplete(engine::GameObject* poolObject) {
    if (_poolManager && poolObject) _poolManager->RecycleObject(poolObject);
}

bool TeachManager::IfThisNodeCanClick(int logicIndex) const {
    const auto* lines = Lines();
    if (!lines) return false;
    return std::any_of(lines->begin(), lines->end(), [logicIndex](const auto& l) {
        return !l.IsConnect() && (l.StartIndex() == logicIndex || l.EndIndex() == logicIndex);
    });
}

bool TeachManager::IsPassLineLevel() const {
    const auto* lines = Lines();
    return lines && FirstUndrawnEdge(*lines) < 0;
}

void TeachManager::OnTriggerNode(engine::GameObject* nodeObject, TouchState touchState) {
    const auto* node = nodeObject ? nodeObject->GetComponent<GameClass::AddLineNode>() : nullptr;
    DrawLine* stroke = drawLine();
    if (!node || !stroke || _isPass) return;
    const int logicIndex = node->Node.LogicIndex();
    if (!IfThisNodeCanClick(logicIndex)) return;
    if (touchState == TouchState::OnBegan) {
        if (stroke->Points.empty())
            stroke->Points.push_back(nodeObject->position());
        else if (stroke->Points.size() == 1)
            stroke->Points.front() = nodeObject->position();  // the stroke starts here instead
        else
            IfNodeCanAdd(nodeObject, logicIndex);
        return;
    }
    if (!stroke->Points.empty()) IfNodeCanAdd(nodeObject, logicIndex);
}

void TeachManager::IfNodeCanAdd(engine::GameObject* nodeObject, int logicIndex) {
    const DrawLine* stroke = drawLine();
    if (!stroke || stroke->Points.empty()) return;
    const engine::Vec3 last = stroke->Points.back();
    if (nodeObject->position() != last && IfCanSureZevAziz(logicIndex, last))
        MakeLineAndCheckReserve(nodeObject);
}

bool TeachManager::IfCanSureZevAziz(int logicIndex, engine::Vec3 pos) {
    std::vector<DataManager::RuntimeData::Line>* lines = Lines();
    DrawLine* stroke = drawLine();
    if (!lines || !stroke || currLine_ < 0 || static_cast<std::size_t>(currLine_) >= lines->size())
        return false;
    DataManager::RuntimeData::Line& edge = (*lines)[static_cast<std::size_t>(currLine_)];
    if (!TeachEdgeAccepts(edge, FromPostionToGetIndex(pos), logicIndex)) return false;
    edge.SetIsConnect(true);
    AssignColor(EdgeObject(currLine_));
    stroke->DrawLineIndex.push_back(currLine_);
    return true;
}

void TeachManager::MakeLineAndCheckReserve(engine::GameObject* nodeObject) {
    if (DrawLine* stroke = drawLine()) stroke->Points.push_back(nodeObject->position());
    if (_poolManager) {
        SetInstance(_poolManager->UseInstance(nodeObject->position()), nodeObject);
        if (!_recyleObject) {
            engine::GameObject* mark = _poolManager->UseInstance(nodeObject->position());
            SetInstance(mark, nodeObject);
            if (mark) _recyleObject = mark->GetHandle();
        }
    }
    Play(BoardSound::Link2);
    Tool::AnimationManager::RepeatAnimation(_recyleObject.Get(), nodeObject);
    SetRubberBand({}, {});
    if (!IsPassLineLevel()) return;
    _isPass = true;
    if (engine::GameObject* band = _zevAziz.Get()) band->SetActive(false);
    RaiseOver();
}

void TeachManager::AssignColor(engine::GameObject* lineObject) const {
    auto* line = lineObject ? lineObject->GetComponent<engine::LineRenderer>() : nullptr;
    if (!line) return;
    Help::PersonUtlity::SetLineColor(line, _clickColor);
    for (int p = 0; p < 2; ++p) {
        engine::Vec3 v = line->GetPosition(p);
        v.z = 10;
        line->SetPosition(p, v);
    }
}

}  // namespace CtrlManager
