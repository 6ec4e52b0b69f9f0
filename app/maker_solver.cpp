#include "app/maker_solver.h"

#include "game/maker/draft_check.h"
#include "tools/levelgen/lib/fill_solver.h"

namespace app {

namespace {
// Enough for any board of side 12 the player can make; past it the answer says so.
constexpr std::int64_t kMakerBudget = 2'000'000;
}  // namespace

void InstallMakerSolver() {
    Maker::SetFillCounter([](const Maker::FillDraft& draft) {
        Maker::FillAnswer answer;
        const levelgen::FillBoard board(draft.side(), draft.Cells());
        const levelgen::FillCount count =
            levelgen::CountFillSolutions(board, draft.start(), 2, kMakerBudget);
        answer.solutions = count.count;
        answer.decided = count.decided;
        answer.path = count.first;
        return answer;
    });
}

}  // namespace app
