#pragma once
// One move on a board, as every input produces it (a finger, the keys, a resumed board, a
// hint followed, the lesson's hand): the cell or node it lands on and whether a stroke begins
// with it. The rules (board_rules.h) apply it; what changed is handed back for the view.
#include <vector>

namespace CtrlManager {

struct BoardMove {
    int index = -1;       // fill: the cell index; line: the node's lattice index
    bool begins = false;  // the finger went down here (a stroke begins or resumes)
    bool operator==(const BoardMove&) const = default;
};

using BoardMoves = std::vector<BoardMove>;

}  // namespace CtrlManager
