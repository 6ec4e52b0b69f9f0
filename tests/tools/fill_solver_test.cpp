// Fill rules, solution counting (search, exact fallback) and the difficulty measure.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tools/levelgen/lib/fill_rules.h"
#include "tools/levelgen/lib/fill_solver.h"

namespace levelgen {
namespace {

// A board drawn in characters: 'S' the start cell, '#' a cell, '.' a hole; rows of equal
// length, padded to a square index space.
struct DrawnBoard {
    FillBoard board;
    int start = -1;
};

DrawnBoard Draw(const std::vector<std::string>& rows) {
    const int w = static_cast<int>(std::max(rows.size(), rows[0].size()));
    std::vector<int> cells;
    DrawnBoard d;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[static_cast<size_t>(r)].size()); ++c) {
            const char ch = rows[static_cast<size_t>(r)][static_cast<size_t>(c)];
            if (ch == '.') continue;
            cells.push_back(r * w + c);
            if (ch == 'S') d.start = r * w + c;
        }
    d.board = FillBoard(w, cells);
    return d;
}

// Plain enumeration of every path from the start, as a reference.
int BruteForceCount(const FillBoard& b, int startPos, int cap) {
    std::vector<char> seen(static_cast<size_t>(b.CellCount()), 0);
    int count = 0;
    std::function<void(int, int)> go = [&](int cell, int depth) {
        if (count >= cap) return;
        if (depth == b.CellCount()) {
            ++count;
            return;
        }
        for (int v : b.Neighbours(cell)) {
            if (v < 0 || seen[static_cast<size_t>(v)]) continue;
            seen[static_cast<size_t>(v)] = 1;
            go(v, depth + 1);
            seen[static_cast<size_t>(v)] = 0;
        }
    };
    const int s = b.CellAt(startPos);
    seen[static_cast<size_t>(s)] = 1;
    go(s, 1);
    return count;
}

TEST(FillSolver, CountsMatchHandCountedBoards) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        int solutions;  // capped at 5
    };
    const Case cases[] = {
        {"straight row", {"S####"}, 1},
        {"tutorial two", {"S##..", "..###"}, 1},
        {"2x2 from a corner", {"S#", "##"}, 2},
        {"3x3 from a corner", {"S##", "###", "###"}, 5},
        {"3x3 from an edge middle has none", {"#S#", "###", "###"}, 0},
        {"two pendants have none", {"#S#"}, 0},
        {"a spur forces the end", {"S##", "###", "..#"}, 1},
        {"colours do not balance", {"S##", "###", ".#."}, 0},
        {"split board", {"S#.#"}, 0},
    };
    for (const auto& c : cases) {
        const auto d = Draw(c.rows);
        const int brute = BruteForceCount(d.board, d.start, 5);
        EXPECT_EQ(brute, c.solutions) << c.name;
        EXPECT_EQ(CountFillSolutions(d.board, d.start, 5, 0, false).count, brute) << c.name;
        EXPECT_EQ(CountFillSolutionsExact(d.board, d.start, 5), brute) << c.name;
    }
}

TEST(FillSolver, SearchAgreesWithExactMethodOnRandomBoards) {
    std::mt19937 rng(12345);
    for (int trial = 0; trial < 300; ++trial) {
        const int w = 4 + static_cast<int>(rng() % 3);
        std::vector<int> cells;
        for (int p = 0; p < w * w; ++p)
            if (rng() % 100 < 78) cells.push_back(p);
        if (cells.empty()) continue;
        const FillBoard board(w, cells);
        const int start = cells[rng() % cells.size()];
        const int brute = BruteForceCount(board, start, 3);
        EXPECT_EQ(CountFillSolutions(board, start, 3, 0, false).count, brute) << "trial " << trial;
        EXPECT_EQ(CountFillSolutionsExact(board, start, 3), brute) << "trial " << trial;
    }
}

TEST(FillSolver, TwoEndedSearchAgreesWithExactMethodOnLargerBoards) {
    // Boards with exactly one pendant cell take the two-ended search with edge forcing.
    std::mt19937 rng(777);
    int checked = 0;
    for (int trial = 0; checked < 150 && trial < 5000; ++trial) {
        const int w = 6 + static_cast<int>(rng() % 3);
        std::vector<int> cells;
        for (int p = 0; p < w * w; ++p)
            if (rng() % 100 < 72) cells.push_back(p);
        if (cells.size() < 2) continue;
        const FillBoard board(w, cells);
        const int start = cells[rng() % cells.size()];
        int pendants = 0;
        for (int c = 0; c < board.CellCount(); ++c)
            pendants += board.PositionOf(c) != start && board.Degree(c) == 1;
        if (pendants != 1) continue;
        ++checked;
        const int exact = CountFillSolutionsExact(board, start, 3);
        const FillCount search = CountFillSolutions(board, start, 3, 0, false);
        EXPECT_EQ(search.count, exact) << "trial " << trial;
        if (search.count > 0) {
            EXPECT_EQ(ReplayFillPath(board, start, search.first), "") << "trial " << trial;
        }
    }
    EXPECT_EQ(checked, 150);
}

TEST(FillSolver, ExhaustedBudgetFallsBackToTheExactMethod) {
    const auto d = Draw({"S#####", "######", "######", "######", "######", "######"});
    const FillCount limited = CountFillSolutions(d.board, d.start, 2, 3, false);
    EXPECT_FALSE(limited.decided);
    const FillCount settled = CountFillSolutions(d.board, d.start, 2, 3, true);
    EXPECT_TRUE(settled.decided);
    EXPECT_TRUE(settled.usedExact);
    EXPECT_EQ(settled.count, 2);
}

TEST(FillSolver, ReturnsTheSolutionOfAUniqueBoard) {
    const auto d = Draw({"S##..", "..###"});
    const FillCount c = CountFillSolutions(d.board, d.start, 2);
    ASSERT_EQ(c.count, 1);
    EXPECT_EQ(c.first, (std::vector<int>{0, 1, 2, 7, 8, 9}));
}

TEST(FillRules, ReplayRefusesStepsTheGameRefuses) {
    // Width 5: the end of row 0 (index 4) and the start of row 1 (index 5) are not neighbours.
    const FillBoard board(5, {0, 1, 2, 3, 4, 5, 6});
    EXPECT_NE(ReplayFillPath(board, 0, {0, 1, 2, 3, 4, 5, 6}), "");
    EXPECT_NE(ReplayFillPath(board, 1, {0, 1, 2, 3, 4}), "");  // not from the start cell
    EXPECT_NE(ReplayFillPath(board, 0, {0, 1, 2, 1, 0}), "");  // revisits
    EXPECT_NE(ReplayFillPath(board, 0, {0, 1, 2}), "");        // leaves cells unvisited
    const FillBoard row(5, {0, 1, 2, 3, 4});
    EXPECT_EQ(ReplayFillPath(row, 0, {0, 1, 2, 3, 4}), "");
}

TEST(FillDifficulty, CorridorsHaveNoDecisionsAndOpenBoardsDo) {
    const auto corridor = Draw({"S####", "....#", "#####"});
    const FillCount c = CountFillSolutions(corridor.board, corridor.start, 2);
    ASSERT_EQ(c.count, 1);
    EXPECT_EQ(FillDecisionPoints(corridor.board, c.first), 0);

    // On an open square both first moves look fine.
    const auto open = Draw({"S###", "####", "####", "####"});
    const FillCount o = CountFillSolutions(open.board, open.start, 2);
    ASSERT_GE(o.count, 1);
    EXPECT_GT(FillDecisionPoints(open.board, o.first), 0);
}

}  // namespace
}  // namespace levelgen
