// The level file format, the validator's fault finding, and the reproducibility of the
// shipped files from their seeds.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tools/levelgen/lib/fill_rules.h"
#include "tools/levelgen/lib/generate_all.h"
#include "tools/levelgen/lib/level_json.h"
#include "tools/levelgen/lib/pack_plan.h"
#include "tools/levelgen/lib/validator.h"

namespace levelgen {
namespace {

// Checks the level tooling from three sides: levels are written to JSON and parsed back,
// hand-built levels are broken on purpose to see what the validator reports, and levels made
// afresh are compared with the files under kAssets. Levels are compared through their serialized
// text. The Easy packs must match the files byte for byte, so a change in the writer's formatting
// shows there; the single-slot tests parse the file and serialize both sides again, so they see
// only a change of content.
const std::string kAssets = std::string(STRANDIX_SOURCE_DIR) + "/assets";

// Matches a fragment of any message, so tests depend on a few words of a fault and not on its full
// text. An empty list gives false.
bool HasFault(const std::vector<std::string>& faults, const std::string& part) {
    for (const auto& f : faults)
        if (f.find(part) != std::string::npos) return true;
    return false;
}

TEST(LevelJson, RoundTripKeepsWhatTheGameReads) {
    const std::vector<FillLevel> fill = {FillTutorialLevel(1), FillTutorialLevel(2)};
    std::string error;
    const auto back = ParseFillPack(FillPackJson(fill), error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->size(), 2u);
    EXPECT_EQ((*back)[1].width, 5);
    // With width 5, the step from 2 to 7 goes straight down one row; the others go one cell right.
    EXPECT_EQ(StoredPath((*back)[1]), (std::vector<int>{0, 1, 2, 7, 8, 9}));

    const std::vector<LineLevel> line = {LineTutorialLevel(1), LineTutorialLevel(2)};
    const auto lineBack = ParseLinePack(LineNodePackJson(line), LineEdgePackJson(line), error);
    ASSERT_TRUE(lineBack) << error;
    ASSERT_EQ(lineBack->size(), 2u);
    for (size_t k = 0; k < line.size(); ++k) {
        // Edges are compared position by position because their order in the list is the stored
        // stroke.
        ASSERT_EQ((*lineBack)[k].edges.size(), line[k].edges.size());
        for (size_t j = 0; j < line[k].edges.size(); ++j) {
            EXPECT_EQ((*lineBack)[k].edges[j].a, line[k].edges[j].a);
            EXPECT_EQ((*lineBack)[k].edges[j].b, line[k].edges[j].b);
            EXPECT_EQ((*lineBack)[k].edges[j].dir, line[k].edges[j].dir);
        }
    }
}

TEST(LevelJson, MalformedFilesAreReportedNotRead) {
    std::string error;
    EXPECT_FALSE(ParseFillPack("not json", error));
    EXPECT_FALSE(ParseFillPack("{\"Things\":[]}", error));
    EXPECT_FALSE(ParseFillPack("{\"Items\":[{\"w\":\"five\"}]}", error));
    // One item in the node text against none in the edge text must be refused.
    EXPECT_FALSE(ParseLinePack("{\"Items\":[{}]}", "{\"Items\":[]}", error));
    // Missing members keep their defaults and unknown ones are ignored.
    const auto ok =
        ParseFillPack("{\"Items\":[{\"w\":5,\"extra\":1,\"numList\":[{\"i\":0}]}]}", error);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ((*ok)[0].cells[0].order, 0);
}

TEST(Validator, FindsFaultsInBrokenLevels) {
    struct FillCase {
        const char* name;
        FillLevel level;
    };
    FillLevel open;  // a 3x3 block from a corner has several solutions
    open.width = 5;
    // Odd rows run backwards, so the orders 1 to 9 visit 0, 1, 2, 7, 6, 5, 10, 11, 12. Each step
    // joins neighbours, which leaves the number of solutions as the thing that is wrong.
    for (int r = 0, v = 1; r < 3; ++r)
        for (int c = 0; c < 3; ++c) open.cells.push_back({r * 5 + (r % 2 ? 2 - c : c), v++});
    FillLevel gap = FillTutorialLevel(1);
    gap.cells[4].order = 7;
    FillLevel shifted = FillTutorialLevel(1);
    // Adding the same amount to every index keeps the differences between steps; what changes is
    // the row the board begins in.
    for (auto& c : shifted.cells) c.index += 5;
    FillLevel jump = FillTutorialLevel(2);
    // The path 0, 1, 2, 7, 8, 9 becomes 0, 1, 7, 2, 8, 9, and 1 to 7 is a diagonal step.
    std::swap(jump.cells[2].order, jump.cells[3].order);
    FillLevel huge = FillTutorialLevel(1);
    huge.width = 65;
    const FillCase fillCases[] = {{"several solutions", open},
                                  {"order gap", gap},
                                  {"rows not from 0", shifted},
                                  {"non-adjacent steps", jump},
                                  {"width beyond the solver", huge}};
    for (const auto& c : fillCases)
        EXPECT_FALSE(CheckFillLevel(c.level, 3, 5).faults.empty()) << c.name;
    // The same tutorial rules apply by place: level 2 of pack 0 must be the second tutorial, so
    // the first one is faulted there although it is sound in itself.
    EXPECT_TRUE(CheckFillLevel(FillTutorialLevel(2), 0, 2).faults.empty());
    EXPECT_FALSE(CheckFillLevel(FillTutorialLevel(1), 0, 2).faults.empty()) << "wrong tutorial";

    LineLevel unsorted = LineTutorialLevel(2);
    std::swap(unsorted.nodes[0], unsorted.nodes[1]);
    LineLevel reversed = LineTutorialLevel(2);
    std::swap(reversed.edges[1].a, reversed.edges[1].b);
    LineLevel oneWayTutorial = LineTutorialLevel(1);
    oneWayTutorial.edges[0].dir = 1;
    EXPECT_FALSE(CheckLineLevel(unsorted, 1, 5).faults.empty());
    EXPECT_FALSE(CheckLineLevel(reversed, 1, 5).faults.empty());
    EXPECT_FALSE(CheckLineLevel(oneWayTutorial, 0, 1).faults.empty());
    EXPECT_TRUE(CheckLineLevel(LineTutorialLevel(1), 0, 1).faults.empty());

    // A triangle is completed by every stroke: fine for a tutorial, not for a puzzle.
    const auto at = [](int col, int row) { return row * 64 + col; };
    LineLevel triangle;
    // The indices are 1300, 1324 and 2720, in ascending order, so the triangle does not also trip
    // the node order fault that the unsorted level provokes.
    triangle.nodes = {{at(20, 20), 0, 1}, {at(44, 20), 0, 2}, {at(32, 42), 0, 3}};
    triangle.edges = {
        {at(20, 20), at(44, 20), 0}, {at(44, 20), at(32, 42), 0}, {at(32, 42), at(20, 20), 0}};
    EXPECT_TRUE(HasFault(CheckLineLevel(triangle, 1, 5).faults, "every stroke"));
    // A one-way edge turned once by a reversing node before its turn breaks the stored order.
    LineLevel turned = triangle;
    // Drawing edge 0 arrives at this node while edge 1 is still undrawn. Edge 1 then points from
    // the third node to the second, and the stored step off the second node is refused.
    turned.nodes[1].special = kReversingNode;
    turned.edges[1].dir = 1;
    const auto faults = CheckLineLevel(turned, 3, 5).faults;
    // The expectation also fails on an empty list, where faults[0] would be out of range, hence
    // the test before it.
    EXPECT_TRUE(HasFault(faults, "stored order")) << (faults.empty() ? "" : faults[0]);
    // Pack 0 alone does not excuse a level: the ninth is past the tutorials and is held to the
    // puzzle rule.
    EXPECT_TRUE(HasFault(CheckLineLevel(triangle, 0, 9).faults, "every stroke"));
    LineLevel early = triangle;
    early.edges[0].dir = 1;
    EXPECT_TRUE(HasFault(CheckLineLevel(early, 0, 9).faults, "one-way edge before level 10"));
}

TEST(Validator, ChecksWideLevelsButShipsOnlyWhatTheGameLaysOut) {
    // A side-30 serpentine: full rows joined at alternate ends, one way through.
    constexpr int w = 30;
    FillLevel level;
    level.width = w;
    int order = 1;
    for (int r = 0; r < w; r += 2) {
        // Row 0 takes orders 1 to 30 from left to right, cell 59 joins with order 31, and row 2
        // runs back from 89 to 60 with orders 32 to 61. The direction flips on every full row so
        // that consecutive orders stay neighbours.
        for (int k = 0; k < w; ++k)
            level.cells.push_back({r * w + ((r / 2) % 2 == 0 ? k : w - 1 - k), order++});
        if (r + 1 < w)
            level.cells.push_back({(r + 1) * w + ((r / 2) % 2 == 0 ? w - 1 : 0), order++});
    }
    const FillLevelCheck check = CheckFillLevel(level, 7, 5);
    // The message is evaluated only when the expectation fails, and the list then has a first
    // element.
    EXPECT_TRUE(check.faults.empty()) << check.faults.front();
    EXPECT_EQ(check.solutions, 1);
    std::vector<std::vector<FillLevel>> fill(1, std::vector<FillLevel>(1, level));
    // The limit on sides belongs to the pack check: the very level that CheckFillLevel has just
    // passed is faulted here.
    const ValidationReport report = ValidatePacks(fill, {}, 1);
    EXPECT_TRUE(HasFault(report.faults, "width 30 is not a side the game lays out"));
}

TEST(Validator, CountsLineSolutionsExactlyAndReportsThem) {
    const auto at = [](int col, int row) { return row * 64 + col; };
    const int a = at(20, 20), b = at(44, 20), c = at(32, 42);
    LineLevel path;
    path.nodes = {{a, 0, 1}, {b, 0, 2}, {c, 0, 3}};
    path.edges = {{a, b, 0}, {b, c, 0}};
    LineLevel oneWay = path;
    for (auto& e : oneWay.edges) e.dir = 1;
    LineLevel triangle = path;
    triangle.edges.push_back({c, a, 0});
    struct Case {
        const char* name;
        LineLevel level;
        std::uint64_t solutions;
        double success;
    };
    // A random stroke picks one of three starts. The two-way path succeeds from either end but not
    // from the middle, giving 2 solutions and 2/3; with arrows only the first node works, giving
    // 1/3. The triangle succeeds from 3 starts in 2 directions, giving 6 and certainty.
    const Case cases[] = {{"path", path, 2, 2.0 / 3.0},
                          {"one-way path", oneWay, 1, 1.0 / 3.0},
                          {"triangle", triangle, 6, 1.0}};
    // Pack 0 stays empty so that the levels land in pack 1, which the report calls Normal.
    std::vector<std::vector<LineLevel>> packs(2);
    for (const auto& k : cases) {
        const LineLevelCheck check = CheckLineLevel(k.level, 1, 5);
        EXPECT_TRUE(check.counted) << k.name;
        EXPECT_EQ(check.solutions, k.solutions) << k.name;
        EXPECT_NEAR(check.randomSuccess, k.success, 1e-12) << k.name;
        // Pushing in case order makes the triangle level 3, the number the last expectation looks
        // for.
        packs[1].push_back(k.level);
    }
    const ValidationReport report = ValidatePacks({}, packs, 1);
    EXPECT_NE(report.text.find("line Normal: 3 levels, "), std::string::npos) << report.text;
    EXPECT_NE(report.text.find(", random stroke success 0.3333/0.6667/1.0000 (min/median/max), "
                               "solutions 1/2/6 (min/median/max) counted exactly on 3 of 3 "
                               "levels\n"),
              std::string::npos)
        << report.text;
    EXPECT_TRUE(HasFault(report.faults, "level 3: every stroke completes the level"));
}

TEST(ShippedLevels, EasyPacksRegenerateByteForByte) {
    // The Easy packs are quick to make; two threads also exercise the worker split.
    const GeneratedSet set = GenerateAll(2, {0});
    const auto fill = ReadWholeFile(kAssets + "/" + FillFileName(0));
    const auto nodes = ReadWholeFile(kAssets + "/" + LineNodeFileName(0));
    const auto edges = ReadWholeFile(kAssets + "/" + LineEdgeFileName(0));
    // Stops the test before the dereferences below if a file could not be read.
    ASSERT_TRUE(fill && nodes && edges);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole packs.
    EXPECT_TRUE(FillPackJson(set.fill[0]) == *fill);
    EXPECT_TRUE(LineNodePackJson(set.line[0]) == *nodes);
    EXPECT_TRUE(LineEdgePackJson(set.line[0]) == *edges);
}

TEST(ShippedLevels, EveryFillSlotOfTheTopPackRegenerates) {
    // The top pack's fill boards are where the generator's count runs out of its node budget
    // most; a count that decides differently there makes other boards from the same seeds.
    constexpr int kTopPack = 7;
    std::string error;
    const auto text = ReadWholeFile(kAssets + "/" + FillFileName(kTopPack));
    ASSERT_TRUE(text);
    const auto shipped = ParseFillPack(*text, error);
    ASSERT_TRUE(shipped) << error;
    std::set<std::string> levels;
    // A pack is sorted after generation, so a slot's number is not its position in the file; a set
    // of serialized levels lets each slot be looked up wherever it went.
    for (const auto& level : *shipped) levels.insert(FillPackJson({level}));
    for (int slot = 0; slot < static_cast<int>(shipped->size()); ++slot)
        EXPECT_TRUE(levels.count(FillPackJson({MakeFillSlot(kTopPack, slot).level})))
            << "slot " << slot;
}

TEST(ShippedLevels, HardSlotsRegenerateIntoTheirPacks) {
    // One slot of each of two late packs, compared with the level it became after sorting.
    for (int pack : {5, 7}) {
        std::string error;
        const auto text = ReadWholeFile(kAssets + "/" + FillFileName(pack));
        ASSERT_TRUE(text);
        const auto shipped = ParseFillPack(*text, error);
        ASSERT_TRUE(shipped) << error;
        const FillEntry made = MakeFillSlot(pack, 3);
        const std::string want = FillPackJson({made.level});
        bool found = false;
        // Accumulating with |= keeps an earlier match when later levels differ.
        for (const auto& level : *shipped) found |= FillPackJson({level}) == want;
        EXPECT_TRUE(found) << "fill pack " << pack;
    }
    const auto nodes = ReadWholeFile(kAssets + "/" + LineNodeFileName(6));
    const auto edges = ReadWholeFile(kAssets + "/" + LineEdgeFileName(6));
    ASSERT_TRUE(nodes && edges);
    std::string error;
    const auto shipped = ParseLinePack(*nodes, *edges, error);
    ASSERT_TRUE(shipped) << error;
    const LineEntry made = MakeLineSlot(6, 11);
    bool found = false;
    // Edges name their ends by position index and stand in stroke order, so equal edge text means
    // the same lines drawn in the same sequence.
    for (const auto& level : *shipped)
        found |= LineEdgePackJson({level}) == LineEdgePackJson({made.level});
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace levelgen
