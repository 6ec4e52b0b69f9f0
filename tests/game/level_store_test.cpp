// Level files read into the store: which records a file element gives, and broken files.
#include <sys/stat.h>

#include <filesystem>

#include "level_fixture.h"

using DataManager::RuntimeData::Fill;
using DataManager::RuntimeData::Line;
using DataManager::RuntimeData::Node;
using LoadDataManager::LevelFileKind;

namespace {
// Loads level files into the store's fixed grids and checks what each element becomes, what
// happens to files that cannot be read, and which levels are refused as unplayable. Fill levels
// come from one file per pack; line levels need two, nodes and then edges, and are judged once
// both are in. A failed load returns false, logs the kind of file and leaves the pack's earlier
// contents in place. An unplayable level does not fail the load: LevelFault gives its reason, or
// an empty string when it can be played.
class LevelStoreTest : public test_support::LevelDataTest {
  protected:
    bool Load(LevelFileKind kind, int pack) {
        return Store().LoadLevelFile(kind, pack, test_support::LevelFixtures());
    }
};
}  // namespace

TEST_F(LevelStoreTest, TheGridsHoldEightPacksOf250EmptyLevels) {
    EXPECT_EQ(Store().FillDatas.size(), 8u);
    EXPECT_EQ(Store().FillDatas[7].size(), 250u);
    EXPECT_EQ(Store().LineDatas[7].size(), 250u);
    EXPECT_TRUE(Store().FillDatas[7][249].Fills.empty());
    EXPECT_TRUE(Store().LineDatas[0][0].Lines.empty());
}

TEST_F(LevelStoreTest, FillElementsGiveOneCellPerNumListEntry) {
    ASSERT_TRUE(Load(LevelFileKind::Fill, 0));
    const auto& pack = Store().FillDatas[0];
    EXPECT_EQ(pack[0].Width, 5);
    // Each pair is the square index followed by the order value, in the order of the file's list.
    EXPECT_EQ(pack[0].Fills, (std::vector<Fill>{{0, 1}, {1, 2}, {6, 3}, {5, 4}}));
    // "clrList" filled, "numList" empty: a level without cells.
    EXPECT_EQ(pack[1].Width, 6);
    EXPECT_TRUE(pack[1].Fills.empty());
    // No "lv", unknown members, an "lv" of another type: the level is read all the same.
    EXPECT_EQ(pack[2].Width, 7);
    EXPECT_EQ(pack[2].Fills, (std::vector<Fill>{{3, 1}, {4, 2}}));
    EXPECT_EQ(pack[3].Fills, (std::vector<Fill>{{0, 1}}));
    EXPECT_TRUE(pack[4].Fills.empty());
}

TEST_F(LevelStoreTest, LineNodesTakePositionAndKindFromClrListAndOrderFromNumList) {
    ASSERT_TRUE(Load(LevelFileKind::LineNode, 0));
    const auto& level = Store().LineDatas[0][0];
    // The last number of each node is its order value, matched by list position: the third node,
    // at 195, takes the third numList value, 2.
    EXPECT_EQ(level.Nodes, (std::vector<Node>{{65, 0, 3}, {67, 2, 1}, {195, 0, 2}}));
    // A numList shorter than clrList: the nodes without an order value get 0, no crash.
    EXPECT_EQ(Store().LineDatas[0][1].Nodes, (std::vector<Node>{{0, 0, 1}, {2, 0, 0}}));
}

TEST_F(LevelStoreTest, EdgesKeepTheirDirectionAndATwiceEdgeIsTwoEntries) {
    ASSERT_TRUE(Load(LevelFileKind::LineEdge, 0));
    const auto& lines = Store().LineDatas[0][0].Lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], Line(65, 67, 1));  // one-way, from "a" to "b"
    EXPECT_EQ(lines[1], Line(67, 195, 0));
    // Edges are not merged by their ends: 67 to 195 and 195 to 67 stay two entries, so the count
    // above is three.
    EXPECT_EQ(lines[2], Line(195, 67, 0));  // the same ends swapped: drawn twice
    // Whether an edge has been connected is play state, so freshly read edges all start
    // unconnected.
    for (const auto& l : lines) EXPECT_FALSE(l.IsConnect());
    EXPECT_EQ(Store().LineDatas[0][1].Lines, (std::vector<Line>{{0, 2, 0}}));
}

TEST_F(LevelStoreTest, ABrokenOrMissingLevelFileIsLoggedAndLeavesThePackAsItWas) {
    struct Case {
        LevelFileKind kind;
        int pack;
        const char* log;
    };
    const Case cases[] = {
        {LevelFileKind::Fill, 1, "fill file mistake : "},         // truncated
        {LevelFileKind::LineNode, 1, "line node mistake : "},     // empty
        {LevelFileKind::LineEdge, 1, "line connect mistake : "},  // not an object
        {LevelFileKind::Fill, 2, "fill file mistake : "},         // missing
        {LevelFileKind::LineEdge, 5, "line connect mistake : "},  // missing
    };
    for (const auto& c : cases) {
        // A recognisable width and a single edge are planted before the load; finding both
        // afterwards shows that a failed read did not clear or half-fill the pack.
        Store().FillDatas[static_cast<std::size_t>(c.pack)][0].Width = 42;
        Store().LineDatas[static_cast<std::size_t>(c.pack)][0].Lines = {Line(1, 2, 0)};
        EXPECT_FALSE(Load(c.kind, c.pack)) << c.log << c.pack;
        const auto& file = LoadDataManager::LoadFileManager::LevelFileName(c.kind, c.pack);
        // The line has to carry both the prefix for the kind and the file name, so a log points at
        // the file to mend.
        EXPECT_TRUE(LoggedLine(c.log, file)) << c.log << file;
        EXPECT_EQ(Store().FillDatas[static_cast<std::size_t>(c.pack)][0].Width, 42);
        EXPECT_EQ(Store().LineDatas[static_cast<std::size_t>(c.pack)][0].Lines.size(), 1u);
    }
}

TEST_F(LevelStoreTest, LevelsBeyond250AreDropped) {
    std::vector<NodeSave> items(260);
    // Each width equals its index, so slot 249 holding 249 proves the first 250 were kept in place
    // and the last ten neither shifted nor overwrote them.
    for (std::size_t k = 0; k < items.size(); ++k) items[k].w = static_cast<int>(k);
    Store().StoreFillLevels(3, items);
    EXPECT_EQ(Store().FillDatas[3][249].Width, 249);
    EXPECT_TRUE(LoggedLine("only the first 250 are kept"));
}

// The level files shipped with the game read without a failure and fill 200 levels per pack.
TEST_F(LevelStoreTest, TheShippedLevelFilesFillEveryPack) {
    // The files are read from the source tree, not from a copy in the test's own folder.
    const auto assets = std::filesystem::path(STRANDIX_SOURCE_DIR) / "assets";
    // The order of kinds matters for line levels, whose nodes have to be in the store when the
    // edges arrive to be judged.
    for (auto kind : {LevelFileKind::Fill, LevelFileKind::LineNode, LevelFileKind::LineEdge})
        for (int pack = 0; pack < 8; ++pack)
            ASSERT_TRUE(Store().LoadLevelFile(kind, pack, assets))
                << LoadDataManager::LoadFileManager::LevelFileName(kind, pack);
    for (std::size_t pack = 0; pack < 8; ++pack) {
        for (std::size_t k = 0; k < 200; ++k) {
            const auto& fill = Store().FillDatas[pack][k];
            const auto& line = Store().LineDatas[pack][k];
            ASSERT_FALSE(fill.Fills.empty()) << "fill pack " << pack << " level " << k + 1;
            ASSERT_GE(fill.Width, 5) << "fill pack " << pack << " level " << k + 1;
            ASSERT_FALSE(line.Nodes.empty()) << "line pack " << pack << " level " << k + 1;
            ASSERT_FALSE(line.Lines.empty()) << "line pack " << pack << " level " << k + 1;
        }
    }
    // The prefix of each load failure contains this word, so one search covers all three kinds of
    // file.
    EXPECT_FALSE(LoggedLine("mistake"));
    // Levels are numbered from 1 in LevelFault, while the grids above are indexed from 0.
    for (int pack = 0; pack < 8; ++pack)
        for (int level = 1; level <= 200; ++level) {
            ASSERT_EQ(Store().LevelFault(true, pack, level), "") << pack << " " << level;
            ASSERT_EQ(Store().LevelFault(false, pack, level), "") << pack << " " << level;
        }
}

// A level that cannot be laid out, or that is no puzzle, is refused as its pack is read.
TEST_F(LevelStoreTest, ALevelThatCannotBePlayedIsRefusedWhenItsPackIsRead) {
    const auto folder = dir / "refused";
    std::filesystem::create_directories(folder);
    // Each row breaks one rule, and its position gives its level number. A side of 5 has squares 0
    // to 24, so index 25 is the first one off the grid; order values have to include a 1, so a
    // level holding just 2 and 3 has no start.
    struct Case {
        const char* level;
        const char* fault;
    } fills[] = {
        {R"({"w":5,"numList":[{"i":0,"v":1},{"i":1,"v":2}]})", ""},
        {R"({"w":5,"numList":[{"i":0,"v":1}]})", "one cell"},
        {R"({"w":5,"numList":[]})", "no cells"},
        {R"({"w":4,"numList":[{"i":0,"v":1},{"i":1,"v":2}]})", "a grid side of 4"},
        {R"({"w":5,"numList":[{"i":0,"v":1},{"i":25,"v":2}]})", "a cell off the grid"},
        {R"({"w":5,"numList":[{"i":0,"v":1},{"i":0,"v":2}]})", "two cells on one square"},
        {R"({"w":5,"numList":[{"i":0,"v":2},{"i":1,"v":3}]})", "no start cell"},
    };
    std::string file = "{\"Items\":[";
    // The seventh row closes the JSON list and the others add a comma, so adding or removing a row
    // means changing this index too.
    for (const Case& c : fills) file += std::string(c.level) + (&c == &fills[6] ? "]}" : ",");
    const auto& name = LoadDataManager::LoadFileManager::LevelFileName(LevelFileKind::Fill, 2);
    ASSERT_TRUE(engine::io::WriteFileAtomic(folder / name, file));
    // The load succeeds although six of the seven levels are refused; the refusal belongs to the
    // level, not the file.
    ASSERT_TRUE(Store().LoadLevelFile(LevelFileKind::Fill, 2, folder));
    for (std::size_t k = 0; k < std::size(fills); ++k)
        EXPECT_EQ(Store().LevelFault(true, 2, static_cast<int>(k) + 1), fills[k].fault) << k;
    // The log counts levels from 1 but gives the pack as its index from 0.
    EXPECT_TRUE(LoggedLine("fill level 2 of pack 2 cannot be played (one cell)"));
    // The file holds seven levels, so number 8 is the first one without an element. That gets its
    // own reason, distinct from an element whose list is empty.
    EXPECT_EQ(Store().LevelFault(true, 2, 8), "not in the level file");

    // Line: a figure with edges, one without, one with an edge to no node; the edges come
    // from the second file, so nothing is judged until both are read.
    ASSERT_TRUE(engine::io::WriteFileAtomic(
        folder / LoadDataManager::LoadFileManager::LevelFileName(LevelFileKind::LineNode, 2),
        R"({"Items":[{"clrList":[{"i":0,"s":0},{"i":2,"s":0}],"numList":[{"v":1},{"v":2}]},
                     {"clrList":[{"i":0,"s":0}],"numList":[{"v":1}]},
                     {"clrList":[{"i":0,"s":0},{"i":2,"s":0}],"numList":[{"v":1},{"v":2}]}]})"));
    ASSERT_TRUE(Store().LoadLevelFile(LevelFileKind::LineNode, 2, folder));
    EXPECT_EQ(Store().LevelFault(false, 2, 2), "") << "judged before its edges were read";
    ASSERT_TRUE(engine::io::WriteFileAtomic(
        folder / LoadDataManager::LoadFileManager::LevelFileName(LevelFileKind::LineEdge, 2),
        R"({"Items":[{"nodeList":[{"a":{"i":0},"b":{"i":2}}]}, {"nodeList":[]},
                     {"nodeList":[{"a":{"i":0},"b":{"i":9}}]}]})"));
    // Reading the edges triggers the judgement. The first level joins its nodes at 0 and 2; the
    // third has the same nodes but an edge to 9, where no node stands.
    ASSERT_TRUE(Store().LoadLevelFile(LevelFileKind::LineEdge, 2, folder));
    EXPECT_EQ(Store().LevelFault(false, 2, 1), "");
    EXPECT_EQ(Store().LevelFault(false, 2, 2), "no edges");
    EXPECT_EQ(Store().LevelFault(false, 2, 3), "an edge to no node");
}

TEST_F(LevelStoreTest, ALevelFileThatIsAFifoOrADeviceIsRefusedAtOnce) {
    const auto folder = dir / "special";
    std::filesystem::create_directories(folder);
    const auto& fill = LoadDataManager::LoadFileManager::LevelFileName(LevelFileKind::Fill, 3);
    const auto& nodes = LoadDataManager::LoadFileManager::LevelFileName(LevelFileKind::LineNode, 3);
    // Opening a FIFO for reading normally waits until someone opens it for writing, so the file's
    // type has to be checked before it is opened.
    ASSERT_EQ(::mkfifo((folder / fill).c_str(), 0644), 0);         // no writer: a read would block
    std::filesystem::create_symlink("/dev/zero", folder / nodes);  // a read would never end
    struct Case {
        LevelFileKind kind;
        const char* log;
    } cases[] = {{LevelFileKind::Fill, "fill file mistake : "},
                 {LevelFileKind::LineNode, "line node mistake : "}};
    for (const Case& c : cases) {
        EXPECT_FALSE(Store().LoadLevelFile(c.kind, 3, folder)) << c.log;
        // The reason is checked as well as the refusal, since a load that failed for another
        // cause, such as a wrong path, would also return false.
        EXPECT_TRUE(LoggedLine(c.log, "not a regular file")) << c.log;
    }
}
