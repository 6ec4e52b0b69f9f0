// Undo, restart and the removal of the board.
#include "game/board/board_holders.h"
#include "game/board/draw_line.h"
#include "game/play/click_manager.h"
#include "platform/core/world.h"

namespace CtrlManager {

engine::SceneObject* ClickManager::AccordingPostionToGetObject(engine::Vec3 pos) const {
    return view_.NodeAt(pos);
}

// Fill mode redraws the whole remaining path from the rules' state instead of erasing the last
// piece, since one undo can take back a stroke of several cells.
void ClickManager::GoBack() {
    if (IsFillMode()) {
        const FillUndo undo = fill_.GoBack();
        if (undo == FillUndo::Nothing) return;
        view_.ClearSegments();
        view_.ShowAllUnvisited();
        if (undo == FillUndo::Emptied) {
            MarkFillHead();
            return;
        }
        const std::vector<int>& path = fill_.TotalFillList;
        for (std::size_t k = 1; k < path.size(); ++k) {
            engine::SceneObject* cur = view_.Cell(path[k]);
            if (!view_.Cell(path[k - 1]) || !cur) continue;
            view_.ShowVisited(cur);
            view_.AddSegment(path[k - 1], path[k]);
        }
        MarkFillHead();
        return;
    }
    const LineUndoResult undo = stroke_.GoBack();
    if (undo.edge < 0) return;
    // GetReserveZ compares the edge's present StartIndex with its laid-out port, so the arrows can
    // be turned back only after stroke_.GoBack() has changed the edges.
    for (int k : undo.restored) GetReserveZ(k);
    view_.PaintEdgeUndrawn(view_.Edge(undo.edge));
    SyncStroke();
    // SyncStroke has just rebuilt Points from the stroke's nodes, so the last point is the new
    // end. Read any earlier, it would still be the node that was undone.
    const DrawLine* record = drawLine();
    if (!undo.forgot && record && !record->Points.empty()) {
        view_.SetRubberBand(record->Points.back(), record->Points.back());
        view_.MoveEndMark(view_.NodeAt(record->Points.back()));
    } else {
        view_.SetRubberBand({}, {});
        view_.HideEndMark();
    }
}

void ClickManager::Clear() {
    if (IsFillMode()) {
        view_.ClearSegments();
        fill_.Clear();
        view_.ShowAllUnvisited();
        view_.EmptyDiscs();
        SetLoopAnimation();
        return;
    }
    // The rules are cleared before the board is redrawn, because GetReserveZ and SyncStroke both
    // show whatever stroke_ holds at that moment.
    stroke_.Clear();
    for (std::size_t k = 0; k < stroke_.Edges.size(); ++k) {
        view_.PaintEdgeUndrawn(view_.Edge(static_cast<int>(k)));
        GetReserveZ(static_cast<int>(k));
    }
    SyncStroke();
    view_.SetRubberBand({}, {});
    SetLoopAnimation();
}

void ClickManager::SetLoopAnimation() {
    // The next step takes a new mark.
    view_.DropEndMark();
}

void ClickManager::DeleteManager() {
    // The view goes first, while the object this controller sits on still exists.
    view_.Remove(world());
    world().Destroy(sceneObject());
}

}  // namespace CtrlManager
