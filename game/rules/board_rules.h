#pragma once
// The rules of one board as a value: the fill path or the line stroke, its undo and redo, and
// the moves that changed it. Every input reaches the rules through Apply(move); what changed
// comes back as a BoardChange that the view paints. Completion is reported in the change and
// kept (over()), so the caller raises it once its input is done.
#include <cstddef>
#include <vector>

#include "game/rules/board_move.h"
#include "game/rules/fill_rules.h"
#include "game/rules/line_rules.h"

namespace CtrlManager {

enum class ChangeKind {
    None,      // the move changed nothing
    Started,   // the stroke begins at the move's cell or node
    Extended,  // fill: one cell appended (previous -> added)
    CutBack,   // fill: the cells after the touched one removed
    Drawn,     // line: one edge drawn onto the move's node
    Relaid,    // fill: the whole path replaced (undo, redo): repaint it
};

struct BoardChange {
    ChangeKind kind = ChangeKind::None;
    BoardMove move;
    std::vector<int> removed;   // CutBack: the removed cells, in path order
    int previous = -1;          // Extended: the cell before the new end
    int added = -1;             // Extended: the new end
    int edge = -1;              // Drawn: the edge drawn
    std::vector<int> reversed;  // Drawn: one-way edges a reversing node turned round
    bool over = false;          // the board is complete
    bool changed() const { return kind != ChangeKind::None; }
};

// What an undo took back (line: the edge; fill: the path now shows the earlier snapshot).
struct UndoChange {
    bool done = false;
    bool emptied = false;       // fill: nothing drawn any more; line: the start is forgotten
    int edge = -1;              // line: the edge taken back
    std::vector<int> restored;  // line: one-way edges turned back
};

class BoardRules {
  public:
    BoardRules() = default;
    static BoardRules Fill(FillCells cells);
    static BoardRules Line(LineStroke stroke);

    bool isFill() const { return fillMode_; }
    const FillCells& cells() const { return cells_; }
    const FillPath& fill() const { return fill_; }
    FillPath& fill() { return fill_; }
    const LineStroke& stroke() const { return stroke_; }
    LineStroke& stroke() { return stroke_; }

    // The one way a move reaches the board. A move that changes it clears the redo list.
    BoardChange Apply(BoardMove move);
    // Whether Apply(move) would step forward (fill: onto a free neighbour of the head; line:
    // along an undrawn edge from the stroke's end), without applying it.
    bool Steps(BoardMove move) const;
    // The finger was lifted: the fill path's undo snapshot is taken.
    void EndStroke();

    UndoChange Undo();
    bool CanRedo() const { return !redo_.empty(); }
    // Lays the last step taken back again; the changes in order (none when nothing to redo).
    std::vector<BoardChange> Redo();
    // A new attempt: nothing drawn, no undo or redo; the turned edges back as laid out.
    void Clear();

    bool over() const;
    // The board's path: fill cells, or line nodes, in order.
    std::vector<int> Path() const;
    // The moves that changed the board, in order (as Apply saw them; undo, redo and restart
    // are not moves).
    const BoardMoves& moves() const { return moves_; }
    // Steps forward the player made (a cell or edge added); the start, a step taken back and
    // a redo are not counted.
    int stepsMade() const { return stepsMade_; }

  private:
    BoardChange ApplyStep(BoardMove move);

    bool fillMode_ = true;
    FillCells cells_;
    FillPath fill_;
    LineStroke stroke_;
    // What was taken back, newest last. Fill: the snapshot's path as moves; line: the moves
    // that lay the edge again (its start first when the undo forgot the start).
    std::vector<BoardMoves> redo_;
    BoardMoves moves_;
    int stepsMade_ = 0;
};

}  // namespace CtrlManager
