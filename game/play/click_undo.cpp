// Undo, redo, restart and the removal of the board.
#include "game/board/board_holders.h"
#include "game/board/draw_line.h"
#include "game/play/click_manager.h"
#include "platform/core/world.h"

namespace CtrlManager {

engine::SceneObject* ClickManager::AccordingPostionToGetObject(engine::Vec3 pos) const {
    return view_.NodeAt(pos);
}

// Takes back one step and repaints by mode. Fill redraws the whole path; a line board repaints
// only the edge taken back and the edges whose turn was undone.
void ClickManager::GoBack() {
    const UndoChange undo = rules_.Undo();
    if (!undo.done) return;
    FollowRedo();
    if (IsFillMode()) {
        RepaintFillPath();
        return;
    }
    for (int k : undo.restored) GetReserveZ(k);
    view_.PaintEdgeUndrawn(view_.Edge(undo.edge));
    SyncStroke();
    const DrawLine* record = drawLine();
    // With points left, the band shrinks to zero length on the last one and the end mark returns
    // to that node. Once the stroke is emptied, both go.
    if (!undo.emptied && record && !record->Points.empty()) {
        view_.SetRubberBand(record->Points.back(), record->Points.back());
        view_.MoveEndMark(view_.NodeAt(record->Points.back()));
    } else {
        view_.SetRubberBand({}, {});
        view_.HideEndMark();
    }
}

void ClickManager::Redo() {
    // The rules have applied these changes already, so they go straight to Paint; sending them
    // through Apply would make them new moves and empty the redo list.
    for (const BoardChange& change : rules_.Redo()) Paint(change);
    FollowRedo();
}

void ClickManager::Clear() {
    rules_.Clear();
    FollowRedo();
    if (IsFillMode()) {
        view_.ClearSegments();
        view_.ShowAllUnvisited();
        view_.EmptyDiscs();
        SetLoopAnimation();
        return;
    }
    // The position in Edges is also the number the view knows an edge by. Every edge is handled,
    // drawn or not, since the rules have just reset them all.
    for (std::size_t k = 0; k < rules_.stroke().Edges.size(); ++k) {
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
    view_.Remove(world());
    world().Destroy(sceneObject());
}

}  // namespace CtrlManager
