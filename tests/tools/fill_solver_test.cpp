// Fill rules, solution counting (search, exact fallback) and the difficulty measure.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tools/levelgen/lib/fill_board_text.h"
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

TEST(FillSolver, SearchAgreesWithExactMethodOnOpenBoards) {
    // Few holes leave few cells with one neighbour, so the far end is not known from the
    // board: every possible end is tried, and high caps make the search count subproblems it
    // meets again rather than stop at the second solution.
    std::mt19937 rng(4242);
    for (int trial = 0; trial < 120; ++trial) {
        const int w = 5 + static_cast<int>(rng() % 3);
        std::vector<int> cells;
        for (int p = 0; p < w * w; ++p)
            if (rng() % 100 < 92) cells.push_back(p);
        const FillBoard board(w, cells);
        const int start = cells[rng() % cells.size()];
        for (const int cap : {2, 50, 5000}) {
            const int exact = CountFillSolutionsExact(board, start, cap);
            const FillCount search = CountFillSolutions(board, start, cap, 0, false);
            EXPECT_EQ(search.count, exact) << "trial " << trial << ", cap " << cap;
            if (search.count > 0) {
                EXPECT_EQ(ReplayFillPath(board, start, search.first), "") << "trial " << trial;
            }
        }
    }
}

// Boards of side n whose counts a plain enumeration settles, though their bounding box is
// n x n so the exact method's frontier is n slots wide.
std::vector<std::string> Blank(int n) {
    return std::vector<std::string>(static_cast<size_t>(n),
                                    std::string(static_cast<size_t>(n), '.'));
}
// The border of the square, started in a corner: round one way or the other.
std::vector<std::string> Ring(int n) {
    auto rows = Blank(n);
    for (int i = 0; i < n; ++i) {
        rows[0][static_cast<size_t>(i)] = rows[static_cast<size_t>(n - 1)][static_cast<size_t>(i)] =
            '#';
        rows[static_cast<size_t>(i)][0] = rows[static_cast<size_t>(i)][static_cast<size_t>(n - 1)] =
            '#';
    }
    rows[0][0] = 'S';
    return rows;
}
// Full rows joined at alternate ends by one cell: a single way through.
std::vector<std::string> Serpentine(int n) {
    auto rows = Blank(n);
    for (int r = 0; r < n; ++r) {
        if (r % 2 == 0)
            rows[static_cast<size_t>(r)] = std::string(static_cast<size_t>(n), '#');
        else
            rows[static_cast<size_t>(r)][static_cast<size_t>((r / 2) % 2 == 0 ? n - 1 : 0)] = '#';
    }
    rows[0][0] = 'S';
    return rows;
}
// A three-row block of up to twelve columns in the top left corner, reached by a one-cell
// tail from the bottom right corner along the bottom row and up the left side: the tail is
// forced, then any path of the block from its corner.
std::vector<std::string> BlockWithTail(int n) {
    auto rows = Blank(n);
    const int k = std::min(n, 12);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < k; ++c) rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = '#';
    for (int r = 3; r < n; ++r) rows[static_cast<size_t>(r)][0] = '#';
    rows[static_cast<size_t>(n - 1)] = std::string(static_cast<size_t>(n), '#');
    rows[static_cast<size_t>(n - 1)][static_cast<size_t>(n - 1)] = 'S';
    return rows;
}
std::vector<std::string> Square(int n) {
    auto rows =
        std::vector<std::string>(static_cast<size_t>(n), std::string(static_cast<size_t>(n), '#'));
    rows[0][0] = 'S';
    return rows;
}

TEST(FillSolver, CountsBoardsOfEverySideUpToTwenty) {
    struct Case {
        const char* name;
        std::vector<std::string> (*rows)(int);
        int fromSide, toSide;
        int known;  // the count by construction, or 0 where only enumeration gives it
    };
    const Case cases[] = {
        {"full square from a corner", Square, 4, 6, 0},
        {"ring", Ring, 4, 20, 2},
        {"serpentine", Serpentine, 4, 20, 1},
        {"block with a tail", BlockWithTail, 4, 20, 0},
    };
    constexpr int kCap = 1'000'000;
    for (const auto& c : cases)
        for (int n = c.fromSide; n <= c.toSide; ++n) {
            const auto d = Draw(c.rows(n));
            const int brute = BruteForceCount(d.board, d.start, kCap);
            const std::string what = std::string(c.name) + " of side " + std::to_string(n);
            ASSERT_GT(brute, 0) << what;
            ASSERT_LT(brute, kCap) << what;
            if (c.known > 0) {
                EXPECT_EQ(brute, c.known) << what;
            }
            EXPECT_EQ(CountFillSolutionsExact(d.board, d.start, kCap), brute) << what;
            EXPECT_EQ(CountFillSolutionsExact(d.board, d.start, 2), std::min(brute, 2)) << what;
            // The search, and the search that runs out of budget and falls back.
            EXPECT_EQ(CountFillSolutions(d.board, d.start, 2, 0, false).count, std::min(brute, 2))
                << what;
            const FillCount settled = CountFillSolutions(d.board, d.start, 3, 1, true);
            EXPECT_TRUE(settled.decided) << what;
            EXPECT_EQ(settled.count, std::min(brute, 3)) << what;
        }
}

// A serpentine with rooms: where a row of holes between two passes of the serpentine gets w
// cells (w even) under the passes, the two passes share a 3 x w block and can split it in
// w ways (the plain enumeration shows it for one room below); rooms between different pairs
// of passes do not meet, so the board's count is the product of its rooms'.
std::vector<std::string> SerpentineWithRooms(int n, const std::vector<std::array<int, 3>>& rooms) {
    auto rows = Serpentine(n);
    for (const auto& [pair, column, width] : rooms)
        for (int k = 0; k < width; ++k)
            rows[static_cast<size_t>(2 * pair + 1)][static_cast<size_t>(column + k)] = '#';
    return rows;
}

TEST(FillSolver, CountsASideThirtyBoardOfKnownCount) {
    for (const int width : {2, 4}) {
        const auto small = Draw(SerpentineWithRooms(7, {{0, 2, width}}));
        ASSERT_EQ(BruteForceCount(small.board, small.start, 1000), width) << "room of " << width;
    }
    // Rooms of 4, 2 and 4 ways between passes 0-1, 4-5 and 10-11 of a side-30 serpentine.
    const auto d = Draw(SerpentineWithRooms(30, {{0, 3, 4}, {4, 20, 2}, {10, 11, 4}}));
    ASSERT_EQ(d.board.CellCount(), 15 * 30 + 15 + 10);
    const FillCount all = CountFillSolutions(d.board, d.start, 1000);
    EXPECT_TRUE(all.decided);
    EXPECT_EQ(all.count, 4 * 2 * 4);
    EXPECT_EQ(ReplayFillPath(d.board, d.start, all.first), "");
    EXPECT_EQ(CountFillSolutions(d.board, d.start, 2).count, 2);
    // Without its rooms the serpentine has the one way through.
    const auto plain = Draw(Serpentine(30));
    EXPECT_EQ(CountFillSolutions(plain.board, plain.start, 2).count, 1);
}

TEST(FillSolver, RefusesBoardsTooWideForTheExactMethod) {
    const int n = kMaxExactFillWidth + 1;
    const auto d = Draw(Ring(n));
    EXPECT_EQ(CountFillSolutionsExact(d.board, d.start, 2), -1);
    const FillCount settled = CountFillSolutions(d.board, d.start, 2, 1, true);
    EXPECT_FALSE(settled.decided);
    EXPECT_FALSE(settled.usedExact);
    // A board as long but narrow enough one way is counted.
    const auto strip = Draw({std::string(static_cast<size_t>(n), '#')});
    EXPECT_EQ(CountFillSolutionsExact(strip.board, 0, 2), 1);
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

// Boards of random sets (a path's cells, some with two cells of opposite colours taken out)
// that have paths (clingo finds two) where one search loses itself: fixing the far end first
// picks ends no path reaches and the search from both ends spent millions of nodes proving
// so, or a run from the start takes a wrong turn early and never recovers.
TEST(FillSolver, FindsThePathsOfBoardsOneSearchLosesItselfIn) {
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"open side 20 with a few holes",
         "20 20\n"
         "....................\n"
         "......S.............\n"
         "....................\n"
         "....................\n"
         "....................\n"
         "....................\n"
         ".......#............\n"
         "....................\n"
         "....................\n"
         "....................\n"
         "....................\n"
         "...#................\n"
         ".........####.......\n"
         ".........####.......\n"
         "......#############.\n"
         "......##...########.\n"
         "...........########.\n"
         "..........#######...\n"
         "..........#####.....\n"
         "....................\n"},
        // The start in a corridor between two parts: which part the path ends in decides it.
        {"side 16, two parts joined by a corridor",
         "16 16\n"
         ".......#########\n"
         ".......####..###\n"
         ".......##....###\n"
         ".......##.....##\n"
         "..............##\n"
         ".............###\n"
         "....##.......###\n"
         "..####....######\n"
         "..##############\n"
         "..S#############\n"
         ".....###########\n"
         ".....###########\n"
         "............##..\n"
         "................\n"
         "................\n"
         "................\n"},
        // The end must lie in the pocket at the right, behind a one-cell corridor; a run from
        // the start that cuts off a second part elsewhere is wrong at once.
        {"side 23, a pocket behind a corridor",
         "23 23\n"
         ".......................\n"
         ".......................\n"
         "#......................\n"
         ".......................\n"
         ".......................\n"
         ".......................\n"
         ".......................\n"
         ".......................\n"
         "..................S....\n"
         ".......................\n"
         ".................######\n"
         ".............##..######\n"
         ".............##########\n"
         ".............######..##\n"
         "..........#########..##\n"
         "..........##########...\n"
         "................####...\n"
         "................######.\n"
         "..................####.\n"
         ".......................\n"
         ".......................\n"
         ".......................\n"
         "...............#.......\n"},
        // 575 cells; clingo takes minutes to find two paths.
        {"side 27, 575 cells",
         "27 27\n"
         "S.....................#####\n"
         "......................#####\n"
         ".....................######\n"
         ".....................######\n"
         ".......................####\n"
         ".......................####\n"
         "..............#.......#####\n"
         "......................#####\n"
         "......................#####\n"
         "................##...######\n"
         "................##...######\n"
         "............###############\n"
         "............###############\n"
         "............###############\n"
         "............###############\n"
         "...............############\n"
         "...............##....######\n"
         "................#....######\n"
         "................##.....#...\n"
         "................##.........\n"
         "...........................\n"
         "...........................\n"
         "...........................\n"
         "...........................\n"
         "...........................\n"
         "...........................\n"
         "...........................\n"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto b = ParseFillBoardText(c.text, error);
        ASSERT_TRUE(b) << c.name << ": " << error;
        const FillCount count = CountFillSolutions(b->board, b->startPos, 2, 100'000, false);
        EXPECT_TRUE(count.decided) << c.name;
        EXPECT_EQ(count.count, 2) << c.name;
        EXPECT_EQ(ReplayFillPath(b->board, b->startPos, count.first), "") << c.name;
    }
}

TEST(FillBoardText, ReadsBoardsAndSaysWhatIsWrong) {
    std::string error;
    const auto ok = ParseFillBoardText("2 3\r\n.S#\r\n..#\r\n\n", error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(ok->rows, 2);
    EXPECT_EQ(ok->columns, 3);
    EXPECT_EQ(ok->board.Width(), 3);
    EXPECT_EQ(ok->startPos, 1);
    EXPECT_EQ(ok->board.CellCount(), 4);
    EXPECT_EQ(ok->board.CellAt(2), -1);
    // Written back as the used block; read again, the same board.
    EXPECT_EQ(FillBoardText(ok->board, ok->startPos), "2 2\n.S\n..\n");
    const auto tall = ParseFillBoardText("3 1\nS\n.\n.\n", error);
    ASSERT_TRUE(tall) << error;
    EXPECT_EQ(tall->board.Width(), 3);
    EXPECT_EQ(CountFillSolutions(tall->board, tall->startPos, 2).count, 1);

    struct Bad {
        const char* text;
        const char* says;
    };
    const Bad bad[] = {
        {"", "empty"},
        {"2\nS.\n..\n", "rows and of columns"},
        {"2 2 2\nS.\n..\n", "rows and of columns"},
        {"2x2\nS.\n..\n", "rows and of columns"},
        {"2 -2\nS.\n..\n", "rows and of columns"},
        {"0 2\n", "1 to 64"},
        {"65 1\n", "1 to 64"},
        {"2 2\nS.\n", "1 rows, not 2"},
        {"2 2\nS.\n...\n", "row 2 has 3 characters"},
        {"2 2\nSx\n..\n", "holds 'x'"},
        {"2 2\n..\n..\n", "it has 0"},
        {"2 2\nSS\n..\n", "it has 2"},
        {"1 2\nS.\nS.\n", "text after the last row"},
    };
    for (const auto& b : bad) {
        error.clear();
        EXPECT_FALSE(ParseFillBoardText(b.text, error)) << b.text;
        EXPECT_NE(error.find(b.says), std::string::npos) << b.text << ": " << error;
    }
}

}  // namespace
}  // namespace levelgen
