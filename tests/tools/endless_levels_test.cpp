// Levels past a pack's 200th: the same level for the same pack and number on every run, the
// pack's size, and the proofs the shipped levels pass.
#include <gtest/gtest.h>

#include <vector>

#include "tools/levelgen/lib/endless_levels.h"
#include "tools/levelgen/lib/validator.h"

namespace levelgen {
namespace {

struct Case {
    int pack;
    int first, last;
};

TEST(EndlessLevels, TheSameOnEveryRunAndProvedAsTheShippedLevels) {
    // Every pack's first endless level, and the top pack's first ten.
    const Case cases[] = {{0, 201, 201}, {1, 201, 201}, {2, 201, 201}, {3, 201, 201},
                          {4, 201, 201}, {5, 201, 201}, {6, 201, 201}, {7, 201, 210}};
    for (const Case& c : cases)
        for (int number = c.first; number <= c.last; ++number) {
            SCOPED_TRACE("pack " + std::to_string(c.pack) + " level " + std::to_string(number));
            const FillLevel fill = MakeEndlessFill(c.pack, number).level;
            EXPECT_EQ(fill.width, 5 + c.pack);
            const FillLevelCheck fillCheck = CheckFillLevel(fill, c.pack, kLevelsPerPack);
            EXPECT_TRUE(fillCheck.faults.empty()) << fillCheck.faults.front();
            EXPECT_EQ(fillCheck.solutions, 1);
            const LineLevel line = MakeEndlessLine(c.pack, number).level;
            const LineLevelCheck lineCheck = CheckLineLevel(line, c.pack, kLevelsPerPack);
            EXPECT_TRUE(lineCheck.faults.empty()) << lineCheck.faults.front();

            // Made again from nothing but the pack and the number: the same level.
            const FillLevel fillAgain = MakeEndlessFill(c.pack, number).level;
            const LineLevel lineAgain = MakeEndlessLine(c.pack, number).level;
            EXPECT_EQ(fillAgain.width, fill.width);
            ASSERT_EQ(fillAgain.cells.size(), fill.cells.size());
            for (std::size_t k = 0; k < fill.cells.size(); ++k) {
                EXPECT_EQ(fillAgain.cells[k].index, fill.cells[k].index);
                EXPECT_EQ(fillAgain.cells[k].order, fill.cells[k].order);
            }
            ASSERT_EQ(lineAgain.edges.size(), line.edges.size());
            for (std::size_t k = 0; k < line.edges.size(); ++k) {
                EXPECT_EQ(lineAgain.edges[k].a, line.edges[k].a);
                EXPECT_EQ(lineAgain.edges[k].b, line.edges[k].b);
                EXPECT_EQ(lineAgain.edges[k].dir, line.edges[k].dir);
            }
        }
    // Each number its own level: the seeds follow the number, not only the pack.
    auto cellsOf = [](int number) {
        std::vector<int> cells;
        for (const auto& c : MakeEndlessFill(7, number).level.cells) cells.push_back(c.index);
        return cells;
    };
    EXPECT_NE(cellsOf(201), cellsOf(202));
}

}  // namespace
}  // namespace levelgen
