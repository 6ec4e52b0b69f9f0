// The board maker's plain data: a fill draft and the level it becomes, and the saved boards'
// file with its damaged entries.
#include <gtest/gtest.h>

#include "game/level/board_code.h"
#include "game/maker/fill_draft.h"
#include "game/maker/line_draft.h"
#include "game/maker/my_boards.h"
#include "level_fixture.h"

namespace {

using Maker::FillDraft;

TEST(FillDraft, EditsKeepTheStartACellAndTheSideInRange) {
    FillDraft draft(3);
    EXPECT_EQ(draft.side(), Maker::kMinSide);
    draft.Resize(40);
    EXPECT_EQ(draft.side(), Maker::kMaxSide);
    draft.Resize(5);
    draft.ToggleHole(0);  // the start
    EXPECT_FALSE(draft.IsHole(0));
    draft.ToggleHole(7);
    EXPECT_TRUE(draft.IsHole(7));
    draft.SetStart(7);
    EXPECT_FALSE(draft.IsHole(7));
    EXPECT_EQ(draft.start(), 7);
    EXPECT_EQ(draft.Cells().size(), 25U);
    draft.ToggleHole(99);  // off the grid: nothing
    EXPECT_EQ(draft.Cells().size(), 25U);
}

TEST(FillDraft, OnlyASolutionBecomesALevelMovedToTheCorner) {
    FillDraft draft(5);
    // Only the bottom-right 2 x 2 block is left, the start on its top-left cell.
    for (int i = 0; i < 25; ++i)
        if (!(i == 18 || i == 19 || i == 23 || i == 24)) draft.ToggleHole(i);
    draft.SetStart(18);
    draft.ToggleHole(0);  // the old start stayed a cell while it was the start
    struct Case {
        std::vector<int> path;
        bool ok;
    } cases[] = {
        {{18, 19, 24, 23}, true},  {{18, 23, 24, 19}, true},
        {{18, 19, 23, 24}, false},  // a diagonal step
        {{19, 18, 23, 24}, false},  // not from the start
        {{18, 19, 24}, false},      // a cell left out
        {{18, 19, 19, 24}, false},  // a cell twice
    };
    for (const Case& c : cases) {
        const auto level = draft.ToLevel(c.path);
        ASSERT_EQ(level.has_value(), c.ok);
        if (!level) continue;
        EXPECT_EQ(level->Width, 5);
        EXPECT_EQ(level->Fills.front().Index(), 0) << "moved to the corner";
        EXPECT_FALSE(DataManager::RuntimeData::EncodeFillCode(*level).empty());
    }
}

class MyBoardsFile : public test_support::LevelDataTest {};

TEST_F(MyBoardsFile, OnlyCodesThatReadAsBoardsAreKeptAndTwoWritersKeepBoth) {
    FillDraft draft(5);
    const std::vector<int> snake = {0,  1,  2,  3,  4,  9,  8,  7,  6,  5,  10, 11, 12,
                                    13, 14, 19, 18, 17, 16, 15, 20, 21, 22, 23, 24};
    const std::string code = DataManager::RuntimeData::EncodeFillCode(*draft.ToLevel(snake));
    const auto doc =
        engine::json::Parse(R"({"boards":[")" + code + R"(","NOT-A-CODE",7,")" + code + R"("]})");
    ASSERT_TRUE(doc);
    bool damaged = false;
    EXPECT_EQ(Maker::MyBoards::FromJson(*doc, &damaged).codes(), std::vector<std::string>{code});
    EXPECT_TRUE(damaged);

    Maker::MyBoards a = Maker::MyBoards::Load(), b = Maker::MyBoards::Load();
    a.Add(code);
    ASSERT_TRUE(a.Save());
    FillDraft other(6);
    std::vector<int> rows;
    for (int r = 0; r < 6; ++r)
        for (int k = 0; k < 6; ++k) rows.push_back(r * 6 + (r % 2 == 0 ? k : 5 - k));
    const std::string second = DataManager::RuntimeData::EncodeFillCode(*other.ToLevel(rows));
    b.Add(second);
    ASSERT_TRUE(b.Save());
    EXPECT_EQ(Maker::MyBoards::Load().codes(), (std::vector<std::string>{code, second}));
}

}  // namespace

namespace {

using Maker::EdgeKind;
using Maker::LineDraft;

TEST(LineDraft, TapsPlaceJoinTurnAndRemoveNodesAndCycleEdges) {
    LineDraft d;
    d.TapPoint(0);  // a node, picked
    d.TapPoint(2);  // a node joined to 0
    d.TapPoint(0);  // joined back? 0-2 exists: only picked
    ASSERT_EQ(d.edges().size(), 1U);
    EXPECT_EQ(d.picked(), 0);
    d.TapPoint(0);  // the picked node turns reversing
    EXPECT_TRUE(d.IsReversing(0));
    d.TapEdge(0);
    EXPECT_EQ(d.edges()[0].kind, EdgeKind::OneWay);
    d.TapEdge(0);
    EXPECT_EQ(d.edges()[0].kind, EdgeKind::Twice);
    d.TapEdge(0);
    EXPECT_TRUE(d.edges().empty());
    d.TapPoint(2);
    d.TapPoint(0);  // 2 to 0 joined again
    d.TapPoint(0);  // reversing already: the node goes with its edge
    EXPECT_FALSE(d.HasNode(0));
    EXPECT_TRUE(d.edges().empty());
    EXPECT_EQ(d.picked(), -1);
    d.TapPoint(Maker::kLatticePoints);  // off the lattice: nothing
    EXPECT_EQ(d.nodes(), std::vector<int>{2});
}

TEST(LineDraft, OnlyAStrokeOverEveryEdgeBecomesALevel) {
    // A triangle 0-1-8 with 0-1 one-way and 1-8 drawn twice.
    const auto d = LineDraft::Make(
        {0, 1, 8}, {8},
        {{0, 1, EdgeKind::OneWay}, {1, 8, EdgeKind::Twice}, {8, 0, EdgeKind::Plain}});
    ASSERT_TRUE(d);
    const auto at = [](int p) { return LineDraft::LogicIndexOf(p); };
    struct Case {
        std::vector<int> stroke;
        bool ok;
    } cases[] = {
        {{at(0), at(1), at(8), at(1), at(8), at(0)}, false},  // one step too many
        {{at(8), at(0), at(1), at(8), at(1)}, true},
        {{at(8), at(0), at(1), at(8)}, false},         // an edge left undrawn
        {{at(8), at(0), at(8), at(1), at(8)}, false},  // 0-8 twice, 0-1 never
    };
    for (const Case& c : cases) {
        const auto level = d->ToLevel(c.stroke);
        EXPECT_EQ(level.has_value(), c.ok);
        if (!level) continue;
        ASSERT_EQ(level->Lines.size(), 4U);
        EXPECT_EQ(level->Lines[1].HaveDir(), 1) << "the one-way edge keeps its arrow";
        EXPECT_EQ(level->Lines[1].StartIndex(), at(0));
        EXPECT_FALSE(DataManager::RuntimeData::EncodeLineCode(*level).empty());
    }
    EXPECT_FALSE(LineDraft::Make({0, 1}, {5}, {}));  // a reversing point that is no node
    EXPECT_FALSE(LineDraft::Make({0, 1}, {}, {{0, 3, EdgeKind::Plain}}));
}

}  // namespace
