// What fill and line hints reveal, and when they have shown the whole solution.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/play/hint_plans.h"
#include "rule_fixtures.h"

using namespace CtrlManager;

namespace {
// A level of n cells on one snake through a width-5 grid, solution in reading order.
FillLevel Snake(int n) {
    // Fills the two parallel arrays that the tests read back: entry k of indices is a cell, and
    // entry k of orderValues is its place in the solution, counted from 1.
    FillLevel level;
    level.width = 5;
    for (int k = 0; k < n; ++k) {
        // Odd rows run right to left, so consecutive cells touch. With k = 4 the cell is 4; with k
        // = 5 the row is 1 and the column 4, giving cell 9 straight below it; k = 6 gives cell 8.
        const int row = k / 5, column = row % 2 == 0 ? k % 5 : 4 - k % 5;
        level.indices.push_back(row * 5 + column);
        level.orderValues.push_back(k + 1);
    }
    return level;
}

// Turns revealed cell indices into their solution numbers, keeping the order of the cells, so a
// hint can be compared with a plain Range. A cell outside the level adds nothing and shows up as a
// shorter list.
std::vector<int> Orders(const FillLevel& level, const std::vector<int>& cells) {
    std::vector<int> out;
    for (int c : cells)
        for (std::size_t k = 0; k < level.indices.size(); ++k)
            if (level.indices[k] == c) out.push_back(level.orderValues[k]);
    return out;
}

// Both ends are included; a from above to gives an empty list.
std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int v = from; v <= to; ++v) out.push_back(v);
    return out;
}
}  // namespace

// Hints continue from where the plan stopped, so the rows of steps depend on their order. Number 1
// is the start and is not revealed, hence 2 to 6 with the five strokes 1-2 to 5-6. The second hint
// draws 5-6 again and then five new strokes, six in total. The last has four cells left, so 1 + 4
// = 5 strokes, and reaching 20 ends the prompting.
TEST(FillHints, TwentyCellsRevealFiveAtATime) {
    const FillLevel level = Snake(20);
    const FillCells cells = level.cells();
    FillHintPlan plan;
    struct Step {
        std::vector<int> orders;
        std::size_t segments;
        bool over;
    } steps[] = {
        {Range(2, 6), 5, false},
        {Range(7, 11), 6, false},  // the last stroke of the hint before is drawn again first
        {Range(12, 16), 6, false},
        {Range(17, 20), 5, true},
    };
    for (std::size_t k = 0; k < std::size(steps); ++k) {
        const FillHint hint = plan.FillPrompt(cells);
        EXPECT_EQ(Orders(level, hint.revealed), steps[k].orders) << "hint " << k + 1;
        EXPECT_EQ(hint.segments.size(), steps[k].segments) << "hint " << k + 1;
        EXPECT_EQ(hint.promptOver, steps[k].over) << "hint " << k + 1;
    }
    // The start cell is missing from the revealed lists but still counts as a prompt cell: 5 + 5 +
    // 5 + 4 revealed cells plus the start make 20.
    EXPECT_TRUE(plan.IsPrompt(level.indices[0]));
    EXPECT_EQ(plan.promptCells().size(), 20u);
}

TEST(FillHints, SegmentsJoinConsecutiveRevealedCells) {
    const FillLevel level = Snake(11);
    FillHintPlan plan;
    const FillHint first = plan.FillPrompt(level.cells());
    ASSERT_EQ(first.segments.size(), 5u);
    EXPECT_EQ(first.segments.front(), std::make_pair(level.indices[0], level.indices[1]));
    EXPECT_EQ(first.segments.back(), std::make_pair(level.indices[4], level.indices[5]));
    // Eleven cells: the second hint reveals the last five and shows the whole solution.
    const FillHint second = plan.FillPrompt(level.cells());
    EXPECT_EQ(Orders(level, second.revealed), Range(7, 11));
    EXPECT_TRUE(second.promptOver);
    // Cells 4 and 5 of the arrays carry numbers 5 and 6, so this is the same stroke that closed
    // the first hint.
    EXPECT_EQ(second.segments.front(), std::make_pair(level.indices[4], level.indices[5]));
}

// Three hints ask for more than these tiny levels hold. A hint may come back with no segments and
// pass; what matters is that both ends of a returned segment are cells of the level.
TEST(FillHints, LevelsWithoutAStartCellGiveHintsWithinTheirCells) {
    struct Case {
        const char* name;
        FillLevel level;
    } cases[] = {
        {"one cell, no start", FillLevel{5, {3}, {2}}},
        {"one cell, order 0", FillLevel{5, {3}, {0}}},
        {"two cells, no start", FillLevel{5, {3, 4}, {2, 3}}},
    };
    for (const Case& c : cases) {
        FillHintPlan plan;
        for (int hint = 0; hint < 3; ++hint)
            for (const auto& [a, b] : plan.FillPrompt(c.level.cells()).segments) {
                EXPECT_NE(std::find(c.level.indices.begin(), c.level.indices.end(), a),
                          c.level.indices.end())
                    << c.name;
                EXPECT_NE(std::find(c.level.indices.begin(), c.level.indices.end(), b),
                          c.level.indices.end())
                    << c.name;
            }
    }
}

// The list holds the numbers a node already shows. A neighbouring number, 2 or 4 when 3 is to be
// added, blocks the new one, while 1 leaves a gap and lets the node carry both.
TEST(LineHints, CanAddSkipsTheNodeCarryingThePreviousNumber) {
    EXPECT_TRUE(CanAdd({}, 1));
    EXPECT_FALSE(CanAdd({2}, 3));
    EXPECT_FALSE(CanAdd({4}, 3));
    EXPECT_TRUE(CanAdd({1}, 3));
}

TEST(LineHints, FourEdgesTakeTwoHints) {
    // A chain a-b-c-d-e.
    const std::vector<LineEdge> edges = {
        {1, 2, 0, false}, {2, 3, 0, false}, {3, 4, 0, false}, {4, 5, 1, false}};
    LineHintPlan plan;
    const LineHint first = plan.LinePrompt(edges);
    // Two edges share their middle node, so the first hint numbers three nodes, 1 to 3, one delay
    // step apart.
    ASSERT_EQ(first.numbers.size(), 3u);
    EXPECT_EQ(first.numbers[0].logicIndex, 1);
    EXPECT_EQ(first.numbers[1].logicIndex, 2);
    EXPECT_EQ(first.numbers[2].logicIndex, 3);
    EXPECT_EQ(first.numbers[2].value, 3);
    EXPECT_EQ(first.numbers[2].delayIndex, 2);
    EXPECT_EQ(first.releaseDelayIndex, 2);  // touches come back with the third number
    EXPECT_FALSE(first.promptOver);

    const LineHint second = plan.LinePrompt(edges);  // edges 2 and 3 only
    // Edge 3-4 begins at the node that already shows 3, so that end gets no new number and just
    // nodes 4 and 5 are added.
    ASSERT_EQ(second.numbers.size(), 2u);
    EXPECT_EQ(second.numbers[0].logicIndex, 4);
    EXPECT_EQ(second.numbers[0].value, 4);
    EXPECT_EQ(second.numbers[1].logicIndex, 5);
    EXPECT_TRUE(second.promptOver);
    EXPECT_EQ(second.releaseDelayIndex, -1);  // at once

    // Once the prompt is over, a further call reports that nothing was shown.
    EXPECT_FALSE(plan.LinePrompt(edges).shown);
}

TEST(LineHints, NodePassedTwiceCarriesTwoNumbersAndTurnedEdgesCountAsTurned) {
    // a-b, b-a (twice drawn), a-c; the third edge has been turned by play: c->a.
    const std::vector<LineEdge> edges = {{1, 2, 0, false}, {2, 1, 0, false}, {3, 1, 1, false}};
    LineHintPlan plan;
    // The result is dropped, but the call is needed to number the first two edges: node 1 gets 1,
    // node 2 gets 2, and the way back gives node 1 its 3.
    plan.LinePrompt(edges);
    EXPECT_EQ(plan.ShowList(1), (std::vector<int>{1, 3}));
    const LineHint second = plan.LinePrompt(edges);
    // Numbered in its turned direction: from its current start 3, then 1 once more.
    ASSERT_EQ(second.numbers.size(), 2u);
    // Read as 1 to 3, the edge would start at a node already showing 3 and add a single number.
    // Turned, it puts 4 on node 3 and 5 on node 1.
    EXPECT_EQ(second.numbers[0].logicIndex, 3);
    EXPECT_EQ(second.numbers[0].value, 4);
    EXPECT_EQ(plan.ShowList(1), (std::vector<int>{1, 3, 5}));
}
