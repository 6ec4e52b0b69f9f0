// The line rules as the board shows them: drawn edges, turned arrows, the marks on the nodes
// passed and completion.
#include <cmath>

#include "game/board/board_holders.h"
#include "game/board/board_parts.h"
#include "game/board/draw_line.h"
#include "game/play/click_manager.h"
#include "game/rules/line_lattice.h"
#include "platform/render/line_view.h"

namespace CtrlManager {

void ClickManager::SyncStroke() {
    if (auto* holder = view_.edgeHolder()) {
        auto& lines = holder->Get<GameClass::TotalLineLine>()->CurrentLevelLines;
        for (std::size_t k = 0; k < lines.size() && k < rules_.stroke().Edges.size(); ++k) {
            lines[k].SetStartIndex(rules_.stroke().Edges[k].StartIndex);
            lines[k].SetEndIndex(rules_.stroke().Edges[k].EndIndex);
            lines[k].SetIsConnect(rules_.stroke().Edges[k].IsConnect);
        }
    }
    if (DrawLine* record = drawLine()) {
        record->DrawLineIndex = rules_.stroke().DrawLineIndex;
        record->Points.clear();
        for (int n : rules_.stroke().PointNodes)
            if (engine::SceneObject* node = view_.Node(n))
                record->Points.push_back(node->position());
    }
}

void ClickManager::OnTriggerNode(engine::SceneObject* nodeObject, TouchState touchState) {
    const auto* node = nodeObject ? nodeObject->Get<GameClass::AddLineNode>() : nullptr;
    if (!node) return;
    MoveOnto(node->Node.LogicIndex(), nodeObject, touchState);
}

void ClickManager::MakeLineAndCheckReserve(engine::SceneObject* nodeObject, int /*edge*/,
                                           const std::vector<int>& reversed) {
    for (int k : reversed) GetReserveZ(k);
    SyncStroke();
    // A copy stays on every node passed until the board is removed.
    view_.LeaveCopyOn(nodeObject);
    Play(BoardSound::Link2);
    view_.MarkEnd(nodeObject);
    view_.SetRubberBand({}, {});
}

void ClickManager::GetReserveZ(int edge) {
    engine::SceneObject* lineObject = view_.Edge(edge);
    if (!lineObject || lineObject->ChildCount() == 0) return;
    auto* line = lineObject->Get<engine::LineView>();
    const auto* ends = lineObject->Get<GameClass::AddLine>();
    if (!line || !ends || ends->TwoPortList.size() < 2) return;
    engine::SceneObject* arrow = lineObject->GetChild(0);
    // The edge's points stay where it was laid out; the arrow points along its current
    // direction, whichever turns came before.
    const bool turned =
        rules_.stroke().Edges[static_cast<std::size_t>(edge)].StartIndex != ends->TwoPortList[0];
    const engine::Vec3 p0 = line->GetPosition(0), p1 = line->GetPosition(1);
    arrow->SetRotationInParent(turned ? ArrowAngle(p1, p0) : ArrowAngle(p0, p1));
}

}  // namespace CtrlManager
