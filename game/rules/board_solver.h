#pragma once
// Finishing a board from where the player has left it: the moves that complete it from the
// current path or stroke, or the answer that none do. The search is bounded; past its budget
// the answer is "unknown" rather than a guess.
#include <vector>

#include "game/rules/board_move.h"
#include "game/rules/board_rules.h"

namespace CtrlManager {

enum class Finish {
    Solved,   // `moves` complete the board from its current state
    Stuck,    // no sequence of moves completes it from here
    Unknown,  // the search ran out of its budget
};

struct FinishResult {
    Finish answer = Finish::Unknown;
    BoardMoves moves;  // Solved: from the current state to completion (a start move first when
                       // nothing is drawn yet)
};

// `solution` is the level's stored solution as a path (fill cells or line nodes, in order); it
// is tried first, so a player on its track gets its rest at once. `budget` bounds the steps
// the search may try.
FinishResult FinishBoard(const BoardRules& rules, const std::vector<int>& solution,
                         long budget = 400000);

// The same board with only the first `length` entries of its path, laid again through the
// rules from the laid-out board (line edges turned back as they were at the start).
BoardRules WithPathPrefix(const BoardRules& rules, std::size_t length);

// Where a path that cannot be finished first went wrong: the length of its longest prefix that
// can still be finished (0 when even its start cannot). The whole path's length when it can
// be finished, or when the search cannot tell.
std::size_t FinishablePrefix(const BoardRules& rules, const std::vector<int>& solution,
                             long budget = 400000);

}  // namespace CtrlManager
