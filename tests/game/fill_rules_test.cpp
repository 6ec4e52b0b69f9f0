// The fill path: starting, extending, cutting back, refusals, completion and undo snapshots.
#include <gtest/gtest.h>

#include "game/rules/fill_rules.h"
#include "rule_fixtures.h"

using namespace CtrlManager;

namespace {
// 3 x 3 with a hole; solution 1..8 snakes through.
const FillLevel kSnake = ParseFill({"1 2 3", "6 5 4", "7 8 ."});
// Indices of kSnake by order value, for readability.
int Cell(int order) {
    // Linear search over the order values: order 4 sits at index 5, order 6 at index 3. An order
    // not in kSnake gives -1.
    for (std::size_t k = 0; k < kSnake.orderValues.size(); ++k)
        if (kSnake.orderValues[k] == order) return kSnake.indices[k];
    return -1;
}

struct Touch {
    int order;   // the cell touched, by its order value
    bool began;  // down, else a move
};

// Plays the touches onto the caller's path, so a test can go on from where an earlier call
// stopped. It takes no snapshot; tests that need one call TakeSnapshot afterwards, as at a finger
// lift.
std::vector<int> Play(FillPath& path, const FillCells& cells, const std::vector<Touch>& touches) {
    for (const Touch& t : touches) path.FillClick(cells, Cell(t.order), t.began);
    return path.TotalFillList;
}

// Turns order values into the cell indices that FillPath stores, so Cells({4, 5, 6}) is {5, 4, 3}.
std::vector<int> Cells(std::initializer_list<int> orders) {
    std::vector<int> out;
    for (int o : orders) out.push_back(Cell(o));
    return out;
}
}  // namespace

TEST(FillRules, PathStartsOnlyOnTheStartCellAndSilently) {
    const FillCells cells = kSnake.cells();
    FillPath path;
    EXPECT_EQ(path.FillClick(cells, Cell(2), true).step, FillStep::Ignored);
    EXPECT_EQ(path.FillClick(cells, Cell(1), false).step, FillStep::Ignored);  // no path yet
    EXPECT_TRUE(path.TotalFillList.empty());
    EXPECT_EQ(path.FillClick(cells, Cell(1), true).step, FillStep::Started);
    // Starting leaves the change flag down, so a lift right after it adds no undo snapshot.
    EXPECT_FALSE(path.FillChangeSave);
    EXPECT_EQ(path.TotalFillList, Cells({1}));
}

// From order 2 (index 1), order 4 (index 5) is diagonal and order 8 (index 7) is two rows down, so
// a drag to either is refused. A cell already on the path needs no such closeness: dragging from 4
// to 1 cuts straight back to 1.
TEST(FillRules, TouchSequences) {
    struct Case {
        const char* name;
        std::vector<Touch> touches;
        std::vector<int> path;
    } cases[] = {
        {"drag extends", {{1, true}, {2, false}, {3, false}, {4, false}}, Cells({1, 2, 3, 4})},
        {"tap next to the end extends", {{1, true}, {2, true}, {3, true}}, Cells({1, 2, 3})},
        {"drag back cuts one cell at a time",
         {{1, true}, {2, false}, {3, false}, {4, false}, {3, false}},
         Cells({1, 2, 3})},
        {"cut back to the touched cell",
         {{1, true}, {2, false}, {3, false}, {4, false}, {2, true}},
         Cells({1, 2})},
        {"start cell cuts back to itself",
         {{1, true}, {2, false}, {3, false}, {4, false}, {1, false}},
         Cells({1})},
        {"no jump during a drag", {{1, true}, {2, false}, {4, false}, {8, false}}, Cells({1, 2})},
        {"no diagonal step", {{1, true}, {5, false}}, Cells({1})},
        {"last cell again does nothing",
         {{1, true}, {2, false}, {2, false}, {2, true}},
         Cells({1, 2})},
    };
    for (const Case& c : cases) {
        FillPath path;
        EXPECT_EQ(Play(path, kSnake.cells(), c.touches), c.path) << c.name;
    }
}

TEST(FillRules, CutBackReportsTheRemovedCellsInOrder) {
    const FillCells cells = kSnake.cells();
    FillPath path;
    Play(path, cells, {{1, true}, {2, false}, {3, false}, {4, false}});
    // Extending raised the flag, so it is lowered by hand to show that the cut raises it again on
    // its own.
    path.FillChangeSave = false;
    const FillTouchResult r = path.FillClick(cells, Cell(2), false);
    EXPECT_EQ(r.step, FillStep::CutBack);
    // The removed cells run from the one after the touched cell to the old end, so 3 comes before
    // 4.
    EXPECT_EQ(r.removed, Cells({3, 4}));
    EXPECT_TRUE(path.FillChangeSave);
}

TEST(FillRules, NoStepFromTheLastCellOfARowToTheFirstOfTheNext) {
    // Width 5: cell 4 ends row 0, cell 5 starts row 1.
    const FillLevel level = ParseFill({"1 2 3 4 5", "6 . . . ."});
    const FillCells cells = level.cells();
    FillPath path;
    for (int i = 0; i < 5; ++i) path.FillClick(cells, i, i == 0);
    ASSERT_EQ(path.TotalFillList.size(), 5u);
    // Indices 4 and 5 differ by one but lie at opposite ends of two rows, so a neighbour test on
    // the index alone would accept this step. Both a move and a press are refused.
    EXPECT_EQ(path.FillClick(cells, 5, false).step, FillStep::Ignored);
    EXPECT_EQ(path.FillClick(cells, 5, true).step, FillStep::Ignored);
}

TEST(FillRules, CompletingTheLastCellIsReportedOnce) {
    const FillCells cells = kSnake.cells();
    FillPath path;
    int overs = 0;
    // Only the eighth touch fills the last free cell, so the sum must come to 1.
    for (int order = 1; order <= 8; ++order)
        overs += path.FillClick(cells, Cell(order), order == 1).over ? 1 : 0;
    EXPECT_EQ(overs, 1);
    EXPECT_TRUE(path.IsFillOver(cells));
    // Cutting back never reports completion.
    EXPECT_FALSE(path.FillClick(cells, Cell(7), false).over);
}

TEST(FillUndo, CompareTwoListIgnoresOrderButNotLength) {
    EXPECT_TRUE(CompareTwoList({1, 2, 3}, {3, 1, 2}));
    EXPECT_FALSE(CompareTwoList({1, 2, 3}, {1, 2}));
    EXPECT_FALSE(CompareTwoList({1, 2}, {1, 3}));
    EXPECT_TRUE(CompareTwoList({}, {}));
}

TEST(FillUndo, SnapshotsAfterEachChangingTouchAndUndoWalksBack) {
    const FillCells cells = kSnake.cells();
    FillPath path;
    auto touch = [&](std::vector<Touch> t) {
        Play(path, cells, t);
        path.TakeSnapshot();
    };
    touch({{1, true}});  // starting alone takes no snapshot
    EXPECT_TRUE(path.SaveList.empty());
    EXPECT_EQ(path.GoBack(), FillUndo::Nothing);
    EXPECT_EQ(path.TotalFillList, Cells({1}));

    // These touches leave three snapshots: cells 1 to 3, 1 to 4 and 1 to 6. The last touch added
    // two cells, and a single undo takes both away.
    touch({{2, false}, {3, false}});
    touch({{4, false}});
    touch({{5, false}, {6, false}});
    ASSERT_EQ(path.SaveList.size(), 3u);
    EXPECT_EQ(path.GoBack(), FillUndo::Restored);
    EXPECT_EQ(path.TotalFillList, Cells({1, 2, 3, 4}));
    EXPECT_EQ(path.GoBack(), FillUndo::Restored);
    EXPECT_EQ(path.TotalFillList, Cells({1, 2, 3}));
    EXPECT_EQ(path.GoBack(), FillUndo::Emptied);  // the start cell goes too
    EXPECT_TRUE(path.TotalFillList.empty());
    EXPECT_EQ(path.GoBack(), FillUndo::Nothing);
}

TEST(FillUndo, CutAndReExtendToTheSameCellsTakesNoNewSnapshot) {
    const FillCells cells = kSnake.cells();
    FillPath path;
    Play(path, cells, {{1, true}, {2, false}, {3, false}});
    path.TakeSnapshot();
    // The path is cut to two cells and grows back to three, which raises the flag; TakeSnapshot
    // finds the same cells as in the last snapshot, adds nothing and lowers the flag.
    Play(path, cells, {{2, false}, {3, false}});  // back and forth within one touch
    path.TakeSnapshot();
    EXPECT_EQ(path.SaveList.size(), 1u);
    EXPECT_FALSE(path.FillChangeSave);
}

TEST(FillUndo, ClearForgetsPathAndSnapshots) {
    const FillCells cells = kSnake.cells();
    FillPath path;
    Play(path, cells, {{1, true}, {2, false}});
    path.TakeSnapshot();
    path.Clear();
    EXPECT_TRUE(path.TotalFillList.empty());
    EXPECT_TRUE(path.SaveList.empty());
    EXPECT_EQ(path.GoBack(), FillUndo::Nothing);
}
