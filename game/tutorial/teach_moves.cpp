// The moves a tutorial board accepts, and how the board shows them: the scripted fill path and
// the demonstrated edge of the line board.
#include <algorithm>

#include "game/board/board_parts.h"
#include "game/board/draw_line.h"
#include "game/tutorial/teach_manager.h"
#include "platform/core/world.h"

namespace CtrlManager {

void TeachManager::Fill(engine::SceneObject* fillObject, TouchState touchState) {
    const auto* cell = fillObject ? fillObject->Get<GameClass::AddFillNode>() : nullptr;
    if (!cell || _isPass) return;
    // Read before Touch, which appends to the same path: with cell 0 visited and cell 1 touched,
    // previous is 0 and the new segment runs from 0 to 1. A step that merely starts the path draws
    // nothing here.
    const int previous = fill_.visited().empty() ? -1 : fill_.visited().back();
    const TeachFillStep step = fill_.Touch(view_.fillCells(), context().level, cell->CurrentIndex,
                                           touchState == TouchState::OnBegan);
    if (step == TeachFillStep::Added) CheckAdd(fillObject, previous);
}

void TeachManager::CheckAdd(engine::SceneObject* clickObject, int previous) {
    view_.PlayStepEffect(clickObject);
    view_.ShowVisited(clickObject);
    if (previous >= 0) view_.AddSegment(previous, fill_.visited().back());
    Play(BoardSound::Link1);
    if (!fill_.IsFillPass(_currFillCount)) return;
    if (engine::SceneObject* pool = world().FindIncludingInactive("PoolManager"))
        for (engine::SceneObject* copy : pool->children())
            if (copy->ChildCount() > 0) copy->GetChild(0)->SetActiveFlag(false);
    // Set before RaiseOver, so that a touch arriving while listeners run, or later, is refused and
    // cannot raise Over again.
    _isPass = true;
    RaiseOver();
}

// A coarse filter: an undrawn edge at the node is enough, even one not being demonstrated;
// IfCanSureZevAziz decides on the edge itself.
bool TeachManager::IfThisNodeCanClick(int logicIndex) const {
    const auto* lines = view_.Lines();
    if (!lines) return false;
    return std::any_of(lines->begin(), lines->end(), [logicIndex](const auto& l) {
        return !l.IsConnect() && (l.StartIndex() == logicIndex || l.EndIndex() == logicIndex);
    });
}

bool TeachManager::IsPassLineLevel() const {
    const auto* lines = view_.Lines();
    return lines && FirstUndrawnEdge(*lines) < 0;
}

// A touch down sets the start, or moves it while the stroke has a single point, so tapping one
// node and then another draws nothing, while dragging between them can. With two points or more, a
// touch down can extend the stroke from its last point.
void TeachManager::OnTriggerNode(engine::SceneObject* nodeObject, TouchState touchState) {
    const auto* node = nodeObject ? nodeObject->Get<GameClass::AddLineNode>() : nullptr;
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

void TeachManager::IfNodeCanAdd(engine::SceneObject* nodeObject, int logicIndex) {
    const DrawLine* stroke = drawLine();
    if (!stroke || stroke->Points.empty()) return;
    const engine::Vec3 last = stroke->Points.back();
    // A finger still moving over the last node must not join it to itself.
    if (nodeObject->position() != last && IfCanSureZevAziz(logicIndex, last))
        MakeLineAndCheckReserve(nodeObject);
}

// More than a test: on true the edge is already marked drawn, painted and recorded, and the caller
// must add the point. currLine_ keeps naming the drawn edge until SetAnimation runs again, so one
// drag draws at most one edge.
bool TeachManager::IfCanSureZevAziz(int logicIndex, engine::Vec3 pos) {
    std::vector<DataManager::RuntimeData::Line>* lines = view_.Lines();
    DrawLine* stroke = drawLine();
    if (!lines || !stroke || currLine_ < 0 || static_cast<std::size_t>(currLine_) >= lines->size())
        return false;
    DataManager::RuntimeData::Line& edge = (*lines)[static_cast<std::size_t>(currLine_)];
    if (!TeachEdgeAccepts(edge, FromPostionToGetIndex(pos), logicIndex)) return false;
    edge.SetIsConnect(true);
    AssignColor(view_.Edge(currLine_));
    stroke->DrawLineIndex.push_back(currLine_);
    return true;
}

void TeachManager::MakeLineAndCheckReserve(engine::SceneObject* nodeObject) {
    if (DrawLine* stroke = drawLine()) stroke->Points.push_back(nodeObject->position());
    view_.LeaveCopyOn(nodeObject);
    Play(BoardSound::Link2);
    view_.MarkEnd(nodeObject);
    view_.SetRubberBand({}, {});
    // Relies on IfCanSureZevAziz having marked the new edge as drawn.
    if (!IsPassLineLevel()) return;
    _isPass = true;
    if (engine::SceneObject* band = view_.rubberBand()) band->SetActiveFlag(false);
    RaiseOver();
}

}  // namespace CtrlManager
