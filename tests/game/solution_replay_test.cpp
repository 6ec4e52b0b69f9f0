// Stored solutions played through the rules: accepted when sound, refused with a reason.
#include <gtest/gtest.h>

#include "game/rules/solution_replay.h"
#include "rule_fixtures.h"

using namespace CtrlManager;

// Rows are parsed into cell indices and order values. In "jump", order 2 is at index 1 and order 3
// at index 7, a diagonal step. In "wraps a row", orders 5 and 6 sit at indices 4 and 5, which
// differ by one but lie in different rows.
TEST(SolutionReplay, FillSolutionsAcceptedAndBrokenOnesRefused) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;  // on a 5-wide grid
        bool ok;
    } cases[] = {
        {"snake", {"1 2 3", "6 5 4", "7 8 ."}, true},
        {"jump", {"1 2 4", "6 5 3", "7 8 ."}, false},
        {"wraps a row", {"1 2 3 4 5", "6 7 . . ."}, false},
    };
    for (const Case& c : cases) {
        const FillLevel level = ParseFill(c.rows, 5);
        const ReplayResult r = ReplayFillSolution(level.width, level.indices, level.orderValues);
        EXPECT_EQ(r.ok, c.ok) << c.name << ": " << r.why;
    }
    // Cells 0 and 1 adjoin and are in order, yet on a grid 4 wide the replay is refused.
    EXPECT_FALSE(ReplayFillSolution(4, {0, 1}, {1, 2}).ok);
}

TEST(SolutionReplay, LineSolutionsFollowTheEdgeList) {
    const std::vector<LineNodeRule> plain = {{1, 0}, {2, 0}, {3, 0}};
    // Arriving at node 2 turns the one-way edge 2 to 3 around, so the stroke that plain nodes
    // allow is now against the arrow.
    const std::vector<LineNodeRule> reversing = {{1, 0}, {2, kReversingNode}, {3, 0}};
    struct Case {
        const char* name;
        std::vector<LineNodeRule> nodes;
        std::vector<LineEdge> edges;
        bool ok;
    } cases[] = {
        {"two-way chain", plain, {{1, 2, 0, false}, {2, 3, 0, false}}, true},
        {"one-way along the arrow", plain, {{1, 2, 0, false}, {2, 3, 1, false}}, true},
        {"one-way turned on arrival", reversing, {{1, 2, 0, false}, {2, 3, 1, false}}, false},
        {"no edges", plain, {}, false},
    };
    for (const Case& c : cases) {
        const ReplayResult r = ReplayLineSolution(c.nodes, c.edges);
        EXPECT_EQ(r.ok, c.ok) << c.name << ": " << r.why;
    }
}
