// The one way onto the board: a move through the rules, and the board painted as they answer.
#include <algorithm>

#include "game/board/board_holders.h"
#include "game/board/board_parts.h"
#include "game/level/game_global.h"
#include "game/play/click_manager.h"

namespace CtrlManager {

using DataManager::ConstData::GameGlobal;

// Takes one move through the rules, then paints the answer and updates the redo button. Painting
// also runs for a refused move, where the None kind makes it do nothing. While the hints show in
// full, the drawn path must stay a prefix of hintRoute_: on route 3, 4, 5 the path 3, 4 keeps the
// flag, and 3, 8 drops it.
BoardChange ClickManager::Apply(BoardMove move) {
    BoardChange change = rules_.Apply(move);
    Paint(change);
    FollowRedo();
    if (change.changed() && GameGlobal::instance().isPromptOver) {
        // Off the way the hints showed in full: a hint can show a new way from here.
        const std::vector<int> path = rules_.Path();
        // The size test must come first: std::equal walks the whole of path and would read past a
        // shorter hintRoute_.
        if (path.size() > hintRoute_.size() ||
            !std::equal(path.begin(), path.end(), hintRoute_.begin()))
            GameGlobal::instance().isPromptOver = false;
    }
    return change;
}

// The host hears of redo only when its state flips, so this can be called after each operation
// that may alter the redo list.
void ClickManager::FollowRedo() {
    if (rules_.CanRedo() == redoShown_) return;
    redoShown_ = rules_.CanRedo();
    if (host) host->ShowRedo(redoShown_);
}

// Shows one change the rules have already made, and never asks them for another, which is why both
// Apply and Redo can use it.
void ClickManager::Paint(const BoardChange& change) {
    switch (change.kind) {
        case ChangeKind::None:
            return;
        case ChangeKind::Started:
            if (!IsFillMode()) SyncStroke();
            break;
        case ChangeKind::CutBack: {
            auto* segments = view_.segments();
            // The segment goes for each removed cell, but the cell with OrderValue 1 keeps its
            // look.
            for (int index : change.removed) {
                engine::SceneObject* removed = view_.Cell(index);
                if (!removed) continue;
                if (segments) segments->DeleteLine(removed);
                const auto* rule = view_.fillCells().Find(index);
                if (rule && rule->OrderValue != 1) view_.ShowUnvisited(removed);
            }
            Play(BoardSound::Link1);
            MarkFillHead();
            break;
        }
        case ChangeKind::Extended: {
            engine::SceneObject* cell = view_.Cell(change.added);
            if (cell) view_.ShowVisited(cell);
            view_.AddSegment(change.previous, change.added);
            Play(BoardSound::Link1);
            if (cell) view_.PlayStepEffect(cell);
            MarkFillHead();
            break;
        }
        case ChangeKind::Drawn:
            AssignColor(view_.Edge(change.edge));
            MakeLineAndCheckReserve(view_.Node(change.move.index), change.edge, change.reversed);
            break;
        case ChangeKind::Relaid:
            RepaintFillPath();
            break;
    }
    // Completion is only noted here and raised by RaiseQueuedOver, so the Over handlers do not run
    // in the middle of painting.
    if (change.over) overQueued_ = true;
}

// Rebuilds the fill view from the rules' path instead of patching it, for undo and redo, which may
// change many cells at once. Starting at 1 pairs each cell with the one before: a path of 3 cells
// gives 2 segments, and a path of 0 or 1 gives none.
void ClickManager::RepaintFillPath() {
    view_.ClearSegments();
    view_.ShowAllUnvisited();
    const std::vector<int>& path = rules_.fill().TotalFillList;
    for (std::size_t k = 1; k < path.size(); ++k) {
        engine::SceneObject* cur = view_.Cell(path[k]);
        if (!view_.Cell(path[k - 1]) || !cur) continue;
        view_.ShowVisited(cur);
        view_.AddSegment(path[k - 1], path[k]);
    }
    MarkFillHead();
}

void ClickManager::RaiseQueuedOver() {
    if (!overQueued_) return;
    // Lowered before the event, so a handler that gets back here does not raise it again.
    overQueued_ = false;
    RaiseOver();
}

}  // namespace CtrlManager
