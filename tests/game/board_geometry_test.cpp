// Fill geometry and the line lattice: positions, holes, neighbours, re-centring, arrows and
// twice-drawn edges.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/rules/fill_geometry.h"
#include "game/rules/line_lattice.h"
#include "rule_fixtures.h"

using namespace CtrlManager;

TEST(FillGeometry, FiveWideLevelOnFourRowsIsShiftedDownByHalfASpacing) {
    const FillLevel level =
        ParseFill({"1 2 3 4 5", "10 9 8 7 6", "11 12 13 14 15", "20 19 18 17 16", ". . . . ."});
    // The fifth row is all dots, so the used block is 5 wide but only 4 high.
    const Lengths lengths = GetTwoLengths(level.indices, level.width);
    EXPECT_EQ(lengths.X, 5);
    EXPECT_EQ(lengths.Y, 4);
    // The result is empty for a width without geometry, so dereferencing it unchecked is right
    // only for widths known to have one.
    const FillGeometry g = *FillGeometryForWidth(5);
    for (int j = 0; j < 5; ++j) {
        const engine::Vec3 p = FillReferencePoint(g, 5, lengths, 0, j);
        EXPECT_FLOAT_EQ(p.x, -4.0f + 2.0f * static_cast<float>(j));
        // With a spacing of 2, the one unused row moves the block down by 2 * (5 - 4) * 0.5 = 1.
        EXPECT_FLOAT_EQ(p.y, 5.0f - 1.0f);
    }
    EXPECT_FLOAT_EQ(FillReferencePoint(g, 5, lengths, 3, 0).y, 4.0f - 6.0f);
}

TEST(FillGeometry, NarrowBlockIsCentredSideways) {
    // 7 wide, cells in columns 0..2 only: shifted right by 1.5 * (7 - 3) * 0.5 = 3.0.
    const std::vector<int> cells = {0, 1, 2, 9, 8, 7};
    // At width 7 the indexes 9, 8 and 7 are columns 2, 1 and 0 of row 1, so the block spans 3
    // columns and 2 rows. The order of the cells does not matter to the lengths.
    const Lengths lengths = GetTwoLengths(cells, 7);
    EXPECT_EQ(lengths.X, 3);
    EXPECT_EQ(lengths.Y, 2);
    const engine::Vec3 p = FillReferencePoint(*FillGeometryForWidth(7), 7, lengths, 0, 0);
    EXPECT_FLOAT_EQ(p.x, -4.5f + 3.0f);
    // 7 - 2 = 5 rows are unused, so y drops by 3.75 from 6 to 2.25.
    EXPECT_FLOAT_EQ(p.y, 6.0f - 1.5f * 5 * 0.5f);
}

TEST(FillGeometry, HolesAreOnlyLookedForInsideTheSpannedBlock) {
    for (int w : kFillSides) {
        // Row 0 fills columns 0 to 2 and row 1 only column 2. At width 5 that is 0, 1, 2 and 7,
        // which leaves 5 and 6 as holes; 3 and 4 lie outside the three spanned columns and must
        // not be reported.
        const std::vector<int> cells = {0, 1, 2, w + 2};
        EXPECT_EQ(FillHoleIndices(cells, w, GetTwoLengths(cells, w)), (std::vector<int>{w, w + 1}))
            << "width " << w;
    }
}

TEST(FillGeometry, UnknownWidthHasNoGeometry) {
    EXPECT_FALSE(FillGeometryForWidth(4));
    EXPECT_FALSE(FillGeometryForWidth(13));
    EXPECT_TRUE(FillGeometryForWidth(12));
    // An empty level spans nothing; it must give zero and not fail for want of a smallest or
    // largest cell.
    EXPECT_EQ(GetTwoLengths({}, 5).X, 0);
}

TEST(FillGeometry, NeighboursNeverWrapAcrossRowsAndSkipHoles) {
    const int w = 5;
    std::vector<int> all;
    for (int i = 0; i < 25; ++i)
        if (i != 12) all.push_back(i);  // a hole in the middle
    struct Case {
        int index;
        std::vector<int> expected;
    } cases[] = {
        {4, {3, 9}},      // last of row 0: not 5
        {5, {0, 6, 10}},  // first of row 1: not 4
        {7, {2, 6, 8}},   // the hole 12 below is no neighbour
        {0, {1, 5}},     {24, {19, 23}},
    };
    for (const Case& c : cases) {
        std::vector<int> got = FillNeighborList(c.index, all, w);
        // Sorting lets the comparison ignore the order in which the neighbours are found.
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, c.expected) << "cell " << c.index;
    }
}

TEST(LineLattice, PositionsOfTheLatticeCorners) {
    EXPECT_FLOAT_EQ(LatticePosition(0).x, -5.5f);
    EXPECT_FLOAT_EQ(LatticePosition(0).y, 6.8f);
    // An index is column + 64 * row, so this is the last column of the last row, at about (5.525,
    // -4.225).
    const engine::Vec3 last = LatticePosition(63 + 64 * 63);
    EXPECT_NEAR(last.x, 63 * 0.175 - 5.5, 1e-5);
    EXPECT_NEAR(last.y, -63 * 0.175 + 6.8, 1e-5);
}

TEST(LineLattice, RecentringShiftOfTheWorkedExamples) {
    // The shift packs both directions into one index difference. The -842 below is -(10 + 13 *
    // 64): columns 10..20 move to 20..30 and rows 5..15 to 18..28.
    auto at = [](int row, int column) { return column + 64 * row; };
    // Columns 20..50, rows 30..40: 3 columns left and 3 rows up.
    EXPECT_EQ(LineRecentreShift({at(30, 20), at(40, 50), at(35, 35)}), 3 + 192);
    // Columns 10..20, rows 5..15: the box reaches to row and column 32; every index grows by 842.
    EXPECT_EQ(LineRecentreShift({at(5, 10), at(15, 20)}), -842);
    // A centred level does not move again.
    std::vector<int> level = {at(30, 20), at(40, 50)};
    const int shift = LineRecentreShift(level);
    // The shift is subtracted, so a positive one moves the level left and up. With the 195 of the
    // first case, node 1940 (row 30, column 20) becomes 1745 (row 27, column 17).
    for (int& i : level) i -= shift;
    EXPECT_EQ(LineRecentreShift(level), 0);
    EXPECT_EQ(LineRecentreShift({}), 0);
}

TEST(LineLattice, ArrowAngles) {
    auto at = [](int row, int column) { return LatticePosition(column + 64 * row); };
    // 3 columns and 10 rows apart: 0.525 sideways, so straight up or down.
    EXPECT_FLOAT_EQ(ArrowAngle(at(20, 10), at(10, 13)), 90.0f);
    // Rows are numbered downwards while y grows upwards, so going from row 10 to row 20 points
    // down. The plain slope would be about 73 degrees from the horizontal; the small sideways
    // distance makes it snap to the vertical.
    EXPECT_FLOAT_EQ(ArrowAngle(at(10, 13), at(20, 10)), -90.0f);
    EXPECT_NEAR(ArrowAngle(at(10, 10), at(10, 30)), 0.0f, 1e-4);
    EXPECT_NEAR(ArrowAngle(at(10, 30), at(10, 10)), 180.0f, 1e-4);
    // Ten columns and ten rows are 1.75 each way, too far sideways to snap, so the true diagonal
    // angle is kept.
    EXPECT_NEAR(ArrowAngle(at(20, 10), at(10, 20)), 45.0f, 1e-3);
}

TEST(LineLattice, ManyCopiesOfOneEdgeArePairedInOnePassAndFanOut) {
    const int a = 10 + 64 * 10, b = 20 + 64 * 10;
    std::vector<EdgeEnds> edges;
    for (int k = 0; k < 3000; ++k) edges.push_back(k % 2 ? EdgeEnds{a, b} : EdgeEnds{b, a});
    const auto pairs = FindSameLines(edges);
    ASSERT_EQ(pairs.size(), edges.size() - 1);  // each copy with the one before
    EXPECT_EQ(pairs.front(), std::make_pair(0, 1));
    std::vector<EdgeStroke> strokes;
    for (const EdgeEnds& e : edges)
        strokes.push_back({e, LatticePosition(e.start), LatticePosition(e.end), 0.2f});
    SetSameLines(edges, pairs, strokes);
    const float y = LatticePosition(a).y;
    float lowest = 1, highest = -1;
    for (const EdgeStroke& s : strokes) {
        // As wide as the step between neighbouring copies: side by side, none over another.
        EXPECT_FLOAT_EQ(s.width, 0.2f / 2999);
        lowest = std::min(lowest, s.p0.y - y);
        highest = std::max(highest, s.p0.y - y);
    }
    EXPECT_NEAR(lowest, -0.1f, 1e-5);
    EXPECT_NEAR(highest, 0.1f, 1e-5);
}

TEST(LineLattice, TwiceDrawnEdgesBecomeTwoParallelLinesSideBySide) {
    const int a = 10 + 64 * 10, b = 20 + 64 * 10, c = 20 + 64 * 20;
    struct Case {
        const char* name;
        std::vector<EdgeEnds> edges;
    } cases[] = {
        {"opposite", {{a, b}, {b, c}, {b, a}}},
        {"same", {{a, b}, {b, c}, {a, b}}},
    };
    for (const Case& cs : cases) {
        const auto pairs = FindSameLines(cs.edges);
        ASSERT_EQ(pairs, (std::vector<std::pair<int, int>>{{0, 2}})) << cs.name;
        std::vector<EdgeStroke> strokes;
        for (const EdgeEnds& e : cs.edges)
            strokes.push_back({e, LatticePosition(e.start), LatticePosition(e.end), 0.2f});
        SetSameLines(cs.edges, pairs, strokes);
        const float y = LatticePosition(a).y;
        // Each copy keeps the full width, wide enough for its own outline and core.
        EXPECT_FLOAT_EQ(strokes[0].width, 0.2f) << cs.name;
        EXPECT_FLOAT_EQ(strokes[2].width, 0.2f) << cs.name;
        EXPECT_FLOAT_EQ(strokes[1].width, 0.2f) << cs.name;
        // Horizontal edge: one copy 0.1 above, the other 0.1 below, touching along the middle.
        const float d0 = strokes[0].p0.y - y, d2 = strokes[2].p0.y - y;
        EXPECT_NEAR(std::abs(d0), 0.1f, 1e-5) << cs.name;
        EXPECT_NEAR(d0 + d2, 0.0f, 1e-5) << cs.name;
        EXPECT_NEAR(strokes[0].p1.y - y, d0, 1e-5) << cs.name;
        EXPECT_EQ(strokes[1].p0, LatticePosition(b)) << cs.name;
    }
}
