/*
 * Holds the state of one board, fill or line, and is the gate through which moves change it. Apply
 * refuses moves on a finished board, runs ApplyStep, and on a real change empties the redo list
 * and records the move. Undo turns what it takes back into moves on redo_, and Redo lays the
 * latest of them again. The mode is set once by the Fill or Line factory, and the stroke of the
 * other mode stays unused.
 */
#include "game/rules/board_rules.h"

#include <algorithm>
#include <utility>

namespace CtrlManager {

BoardRules BoardRules::Fill(FillCells cells) {
    BoardRules rules;
    rules.fillMode_ = true;
    rules.cells_ = std::move(cells);
    return rules;
}

BoardRules BoardRules::Line(LineStroke stroke) {
    BoardRules rules;
    rules.fillMode_ = false;
    rules.stroke_ = std::move(stroke);
    return rules;
}

// Translates the answer of the fill or line stroke into a BoardChange, without touching redo_,
// moves_ or stepsMade_. Redo depends on that.
BoardChange BoardRules::ApplyStep(BoardMove move) {
    BoardChange change;
    change.move = move;
    if (fillMode_) {
        FillTouchResult r = fill_.FillClick(cells_, move.index, move.begins);
        switch (r.step) {
            case FillStep::Ignored:
                return change;
            case FillStep::Started:
                change.kind = ChangeKind::Started;
                return change;
            case FillStep::CutBack:
                // Going down on the path's head again cuts nothing.
                if (r.removed.empty()) return change;
                change.kind = ChangeKind::CutBack;
                change.removed = std::move(r.removed);
                return change;
            case FillStep::Extended:
                change.kind = ChangeKind::Extended;
                change.previous = r.previous;
                change.added = r.added;
                change.over = r.over;
                return change;
        }
        return change;
    }
    LineTouchResult r = stroke_.OnTriggerNode(move.index, move.begins);
    switch (r.step) {
        case LineStep::Ignored:
            return change;
        case LineStep::Started:
            change.kind = ChangeKind::Started;
            return change;
        case LineStep::Drawn:
            change.kind = ChangeKind::Drawn;
            change.edge = r.edge;
            change.reversed = std::move(r.reversed);
            change.over = r.over;
            return change;
    }
    return change;
}

BoardChange BoardRules::Apply(BoardMove move) {
    // A finished board takes no more moves (a fast finger may still be moving over it).
    if (over()) return {};
    BoardChange change = ApplyStep(move);
    if (!change.changed()) return change;
    // Only a move that changed the board gets here, so an ignored touch leaves the undone steps
    // ready for redo.
    redo_.clear();
    moves_.push_back(move);
    // Starting and cutting back are recorded in moves_ but are not steps. Undo, Redo and Clear
    // leave both records as they are.
    if (change.kind == ChangeKind::Extended || change.kind == ChangeKind::Drawn) ++stepsMade_;
    return change;
}

// Tells beforehand whether a moving finger would lengthen the path, without changing anything. A
// fill cell already on the path does not count, and a line edge at position 0 is a valid find,
// hence the test against -1 by >= 0.
bool BoardRules::Steps(BoardMove move) const {
    if (move.begins || over()) return false;
    if (fillMode_) {
        if (fill_.TotalFillList.empty() || !cells_.Find(move.index)) return false;
        const auto& path = fill_.TotalFillList;
        return std::find(path.begin(), path.end(), move.index) == path.end() &&
               fill_.IfAdd(cells_, move.index);
    }
    return !stroke_.PointNodes.empty() &&
           stroke_.FindDrawableEdge(stroke_.PointNodes.back(), move.index) >= 0;
}

void BoardRules::EndStroke() {
    // One snapshot per stroke makes the whole stroke the unit of undo on a fill board. A line
    // board needs none, as it is undone edge by edge.
    if (fillMode_) fill_.TakeSnapshot();
    fill_.FillChangeSave = false;
}

namespace {
BoardMoves PathMoves(const std::vector<int>& path) {
    BoardMoves moves;
    for (std::size_t k = 0; k < path.size(); ++k) moves.push_back({path[k], k == 0});
    return moves;
}
}  // namespace

UndoChange BoardRules::Undo() {
    UndoChange undo;
    if (fillMode_) {
        if (fill_.SaveList.empty()) return undo;
        // Copied before GoBack, which takes the stroke back.
        BoardMoves taken = PathMoves(fill_.SaveList.back());
        const FillUndo r = fill_.GoBack();
        redo_.push_back(std::move(taken));
        undo.done = true;
        undo.emptied = r == FillUndo::Emptied;
        return undo;
    }
    if (stroke_.DrawLineIndex.empty()) return undo;
    BoardMoves again;
    // Read before GoBack too, since this node is where the redone edge must land.
    const int end = stroke_.PointNodes.back();
    const LineUndoResult r = stroke_.GoBack();
    if (r.forgot) {
        // The stroke's start went with its only edge: laying it again starts there first.
        const LineEdge& e = stroke_.Edges[static_cast<std::size_t>(r.edge)];
        // The start is the edge's other end, whichever way the edge now points. With 4 to 7 as the
        // only edge and the stroke ending on 7, the entry becomes 4 beginning, then 7 moving; with
        // edges remaining it is just 7 moving.
        again.push_back({e.StartIndex == end ? e.EndIndex : e.StartIndex, true});
    }
    again.push_back({end, false});
    redo_.push_back(std::move(again));
    undo.done = true;
    undo.emptied = r.forgot;
    undo.edge = r.edge;
    undo.restored = r.restored;
    return undo;
}

std::vector<BoardChange> BoardRules::Redo() {
    std::vector<BoardChange> changes;
    if (redo_.empty()) return changes;
    BoardMoves again = std::move(redo_.back());
    redo_.pop_back();
    if (fillMode_) {
        // A fill path is laid as a whole, not cell by cell, and its snapshot goes back on SaveList
        // so that Undo can take it again.
        fill_.TotalFillList.clear();
        for (const BoardMove& m : again) fill_.TotalFillList.push_back(m.index);
        fill_.SaveList.push_back(fill_.TotalFillList);
        fill_.FillChangeSave = false;
        BoardChange relaid;
        relaid.kind = ChangeKind::Relaid;
        relaid.over = fill_.IsFillOver(cells_);
        changes.push_back(std::move(relaid));
        return changes;
    }
    for (const BoardMove& m : again) {
        // ApplyStep rather than Apply, which would empty redo_ and lose the steps still waiting
        // there.
        BoardChange c = ApplyStep(m);
        if (c.changed()) changes.push_back(std::move(c));
    }
    return changes;
}

void BoardRules::Clear() {
    fill_.Clear();
    fill_.FillChangeSave = false;
    stroke_.Clear();
    redo_.clear();
}

// A board without cells or edges is never over; otherwise Apply would turn away moves on the
// strength of an empty list.
bool BoardRules::over() const {
    if (fillMode_) return cells_.size() > 0 && fill_.IsFillOver(cells_);
    return !stroke_.Edges.empty() && stroke_.IsPassLineLevel();
}

std::vector<int> BoardRules::Path() const {
    return fillMode_ ? fill_.TotalFillList : stroke_.PointNodes;
}

}  // namespace CtrlManager
