/*
 * Connects the board maker's checks to the level tools' solvers. Installing stores two callbacks;
 * when the maker calls one with a draft, it rebuilds the draft as the solver's own board, counts
 * its solutions within the same fixed budget, and copies the count, the verdict and the solver's
 * path or stroke into the maker's answer.
 */
#include "app/maker_solver.h"

#include "game/maker/draft_check.h"
#include "tools/levelgen/lib/fill_solver.h"
#include "tools/levelgen/lib/line_count.h"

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
    Maker::SetLineCounter([](const Maker::LineDraft& draft) {
        Maker::LineAnswer answer;
        const auto figure = draft.Figure();
        // A figure with no lines gets the default answer at once; there is no stroke to look for,
        // so the solver is not run.
        if (figure.Lines.empty()) return answer;
        levelgen::LineLevel level;
        for (const auto& n : figure.Nodes)
            level.nodes.push_back({n.LogicIndex(), n.IsSpecial(), n.OrderValue()});
        for (const auto& l : figure.Lines)
            level.edges.push_back({l.StartIndex(), l.EndIndex(), l.HaveDir()});
        const levelgen::LineAnalysis count = levelgen::CountLineStrokes(level, kMakerBudget);
        answer.strokes = count.solutions;
        answer.decided = count.decided;
        answer.stroke = count.solution;
        return answer;
    });
}

}  // namespace app
