// The moves a tutorial board accepts, and how the board shows them: the scripted fill path and
// the demonstrated edge of the line board. Every input (the finger, the keys, the hand's own
// demonstration followed) reaches them as a BoardMove through Apply.
#include <algorithm>

#include "game/board/board_parts.h"
#include "game/board/draw_line.h"
#include "game/tutorial/teach_manager.h"
#include "platform/core/world.h"

namespace CtrlManager {

// Turns touches on fill cells and line nodes into BoardMoves and passes them to Apply, which
// either refuses a move or updates the board and records it. In fill mode the path object judges
// the move and CheckAdd shows it; in line mode IfNodeCanAdd tests the demonstrated edge against
// the stroke's last point, then extends the stroke. Both routes set _isPass and overQueued_ on the
// solving move, after which Apply refuses moves until _isPass is cleared. DemonstratedMoves reads
// the same state to list what would be accepted next, without changing it.
void TeachManager::Fill(engine::SceneObject* fillObject, TouchState touchState) {
    if (const auto* cell = fillObject ? fillObject->Get<GameClass::AddFillNode>() : nullptr)
        Apply({cell->CurrentIndex, touchState == TouchState::OnBegan});
}

// A refused move returns a change holding only the move itself, and it is not recorded in moves_.
BoardChange TeachManager::Apply(BoardMove move) {
    BoardChange change;
    change.move = move;
    if (_isPass) return change;
    if (IsFillMode()) {
        // Read before Touch, which may append to the path; afterwards back() would already be the
        // new cell.
        const int previous = fill_.visited().empty() ? -1 : fill_.visited().back();
        const TeachFillStep step =
            fill_.Touch(view_.fillCells(), context().level, move.index, move.begins);
        if (step == TeachFillStep::Ignored) return change;
        change.kind = step == TeachFillStep::Started ? ChangeKind::Started : ChangeKind::Extended;
        change.previous = previous;
        change.added = move.index;
        // Starting the path skips CheckAdd, so the first cell gets no segment or step effect here.
        if (step == TeachFillStep::Added)
            if (engine::SceneObject* cell = view_.Cell(move.index)) CheckAdd(cell, previous);
    } else {
        DrawLine* stroke = drawLine();
        engine::SceneObject* nodeObject = view_.Node(move.index);
        if (!stroke || !nodeObject || !IfThisNodeCanClick(move.index)) return change;
        // IfNodeCanAdd returns nothing, so acceptance shows as growth of this count: 2 before and
        // 3 after means an edge was drawn, 2 and 2 a refusal.
        const std::size_t drawn = stroke->DrawLineIndex.size();
        // Once the stroke has two points, a finger going down no longer restarts it; the move is
        // then treated as an extension from the stroke's end.
        if (move.begins && stroke->Points.size() < 2) {
            // Before an edge is drawn the stroke starts here, wherever it started before.
            if (stroke->Points.size() == 1 && stroke->Points[0] == nodeObject->position())
                return change;
            stroke->Points.assign(1, nodeObject->position());
            change.kind = ChangeKind::Started;
        } else if (!stroke->Points.empty()) {
            IfNodeCanAdd(nodeObject, move.index);
            if (stroke->DrawLineIndex.size() == drawn) return change;
            change.kind = ChangeKind::Drawn;
            change.edge = stroke->DrawLineIndex.back();
        } else {
            return change;
        }
    }
    // A solved board returned early above, so this is true only for the move that solves it.
    change.over = _isPass;
    moves_.push_back(move);
    return change;
}

BoardMoves TeachManager::DemonstratedMoves() const {
    BoardMoves moves;
    if (_isPass) return moves;
    if (IsFillMode()) {
        // The rest of the scripted path, as the hand runs it.
        const FillCells& cells = view_.fillCells();
        // The search runs on a copy, so the real path stays as the player left it.
        TeachFillPath trial = fill_;
        if (trial.visited().empty()) {
            const FillCellRule* start = cells.StartCell();
            if (!start) return moves;
            trial.Touch(cells, context().level, start->CurrentIndex, true);
            moves.push_back({start->CurrentIndex, true});
        }
        // Each pass tries the cells on a fresh copy and keeps the first one accepted. With five
        // cells and two visited, at most three moves are added before IsFillPass holds; a pass
        // that finds no cell also ends the loop.
        for (bool stepped = true; stepped && !trial.IsFillPass(_currFillCount);) {
            stepped = false;
            for (const FillCellRule& c : cells.all()) {
                TeachFillPath next = trial;
                if (next.Touch(cells, context().level, c.CurrentIndex, false) !=
                    TeachFillStep::Added)
                    continue;
                trial = next;
                moves.push_back({c.CurrentIndex, false});
                stepped = true;
                break;
            }
        }
        return moves;
    }
    // The edge the hand draws, from the stroke's end when it is one of its ends.
    const auto* lines = view_.Lines();
    const DrawLine* stroke = drawLine();
    if (!lines || !stroke || currLine_ < 0 || static_cast<std::size_t>(currLine_) >= lines->size())
        return moves;
    const auto& edge = (*lines)[static_cast<std::size_t>(currLine_)];
    const int end = stroke->Points.empty() ? -1 : FromPostionToGetIndex(stroke->Points.back());
    if (stroke->Points.size() >= 2 && (end == edge.StartIndex() || end == edge.EndIndex())) {
        // For an edge from 3 to 5, a stroke ending at 5 needs only the move to 3.
        moves.push_back({end == edge.StartIndex() ? edge.EndIndex() : edge.StartIndex(), false});
        return moves;
    }
    moves.push_back({edge.StartIndex(), true});
    moves.push_back({edge.EndIndex(), false});
    return moves;
}

// Runs after Touch has appended the cell, so visited().back() is the new cell and previous the one
// before it.
void TeachManager::CheckAdd(engine::SceneObject* clickObject, int previous) {
    view_.PlayStepEffect(clickObject);
    view_.ShowVisited(clickObject);
    if (previous >= 0) view_.AddSegment(previous, fill_.visited().back());
    Play(BoardSound::Link1);
    if (!fill_.IsFillPass(_currFillCount)) return;
    if (engine::SceneObject* pool = world().FindIncludingInactive("PoolManager"))
        for (engine::SceneObject* copy : pool->children())
            if (copy->ChildCount() > 0) copy->GetChild(0)->SetActiveFlag(false);
    _isPass = true;
    overQueued_ = true;
}

// A node stays usable while at least one undrawn edge touches it. This is only a first filter;
// IfCanSureZevAziz then insists on the demonstrated edge.
bool TeachManager::IfThisNodeCanClick(int logicIndex) const {
    const auto* lines = view_.Lines();
    if (!lines) return false;
    return std::any_of(lines->begin(), lines->end(), [logicIndex](const auto& l) {
        return !l.IsConnect() && (l.StartIndex() == logicIndex || l.EndIndex() == logicIndex);
    });
}

// A missing edge list does not count as solved.
bool TeachManager::IsPassLineLevel() const {
    const auto* lines = view_.Lines();
    return lines && FirstUndrawnEdge(*lines) < 0;
}

void TeachManager::OnTriggerNode(engine::SceneObject* nodeObject, TouchState touchState) {
    if (const auto* node = nodeObject ? nodeObject->Get<GameClass::AddLineNode>() : nullptr)
        Apply({node->Node.LogicIndex(), touchState == TouchState::OnBegan});
}

void TeachManager::IfNodeCanAdd(engine::SceneObject* nodeObject, int logicIndex) {
    const DrawLine* stroke = drawLine();
    if (!stroke || stroke->Points.empty()) return;
    const engine::Vec3 last = stroke->Points.back();
    // The order matters: the second test also marks the edge as drawn, so it must not run for the
    // node the stroke already ends on, and the new point must follow at once.
    if (nodeObject->position() != last && IfCanSureZevAziz(logicIndex, last))
        MakeLineAndCheckReserve(nodeObject);
}

// Despite reading as a test, this commits the edge when it succeeds. Every refusal returns before
// anything is changed.
bool TeachManager::IfCanSureZevAziz(int logicIndex, engine::Vec3 pos) {
    std::vector<DataManager::RuntimeData::Line>* lines = view_.Lines();
    DrawLine* stroke = drawLine();
    if (!lines || !stroke || currLine_ < 0 || static_cast<std::size_t>(currLine_) >= lines->size())
        return false;
    // A reference, so that SetIsConnect reaches the board's own list, which the pass check reads.
    DataManager::RuntimeData::Line& edge = (*lines)[static_cast<std::size_t>(currLine_)];
    if (!TeachEdgeAccepts(edge, FromPostionToGetIndex(pos), logicIndex)) return false;
    edge.SetIsConnect(true);
    AssignColor(view_.Edge(currLine_));
    // The matching point is pushed by MakeLineAndCheckReserve, so a first edge leaves two points
    // and one index.
    stroke->DrawLineIndex.push_back(currLine_);
    return true;
}

void TeachManager::MakeLineAndCheckReserve(engine::SceneObject* nodeObject) {
    if (DrawLine* stroke = drawLine()) stroke->Points.push_back(nodeObject->position());
    view_.LeaveCopyOn(nodeObject);
    Play(BoardSound::Link2);
    view_.MarkEnd(nodeObject);
    view_.SetRubberBand({}, {});
    // The edge just drawn is already marked connected, so the last one counts here.
    if (!IsPassLineLevel()) return;
    _isPass = true;
    // Reset turns the band on again for a replay.
    if (engine::SceneObject* band = view_.rubberBand()) band->SetActiveFlag(false);
    overQueued_ = true;
}

}  // namespace CtrlManager
