// The packs' edge marks tell the packs apart by shape alone: a drawn edge's run of marks, read
// as ink or no ink, differs from every other pack's by a fair share of its area however the
// two runs are slid against each other. (Cells and nodes are compared on screen in
// tests/render/colour_cues_test.cpp; an edge is too thin there to compare its marks well.)
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/board/cue_patterns.h"

namespace {

constexpr int kPerWidth = 16;  // pixels per edge width
constexpr int kWidths = 12;    // the run's length, in edge widths

// The ink of an edge of one width, kWidths long, marked as the board marks it: rows across,
// columns along.
std::vector<bool> MarkedEdge(int kind) {
    const int length = kWidths * kPerWidth;
    std::vector<bool> ink(static_cast<std::size_t>(length * kPerWidth));
    const engine::PixelData mark = CtrlManager::EdgeMarkPixels(kind, kPerWidth);
    const auto inked = [&](int x, int y) { return mark.rgba[(y * kPerWidth + x) * 4 + 3] > 127; };
    const auto stamp = [&](int left) {
        for (int y = 0; y < kPerWidth; ++y)
            for (int x = 0; x < kPerWidth; ++x)
                if (left + x >= 0 && left + x < length && inked(x, y))
                    ink[static_cast<std::size_t>(y * length + left + x)] = true;
    };
    if (CtrlManager::EdgeMarkIsStripe(kind)) {
        for (int left = 0; left < length; left += kPerWidth) stamp(left);
    } else {
        const float step = CtrlManager::EdgeMarkSpacing(kind) * kPerWidth;
        for (float left = 0; left < static_cast<float>(length); left += step)
            stamp(static_cast<int>(std::lround(left)));
    }
    return ink;
}

// The least share of differing pixels over every slide of b along a (the middle half of a
// against b shifted by up to a spacing either way).
float LeastApart(const std::vector<bool>& a, const std::vector<bool>& b) {
    const int length = kWidths * kPerWidth;
    float least = 1;
    for (int shift = -3 * kPerWidth; shift <= 3 * kPerWidth; ++shift) {
        int differ = 0, seen = 0;
        for (int y = 0; y < kPerWidth; ++y)
            for (int x = length / 4; x < length * 3 / 4; ++x) {
                const int xb = x + shift;
                if (xb < 0 || xb >= length) continue;
                ++seen;
                differ += a[static_cast<std::size_t>(y * length + x)] !=
                          b[static_cast<std::size_t>(y * length + xb)];
            }
        least = std::min(least, static_cast<float>(differ) / static_cast<float>(seen));
    }
    return least;
}

TEST(CuePatterns, EveryPacksEdgeMarksDifferFromEveryOthers) {
    std::vector<std::vector<bool>> edges;
    for (int kind = 0; kind < CtrlManager::kCueKinds; ++kind) edges.push_back(MarkedEdge(kind));
    for (int a = 0; a < CtrlManager::kCueKinds; ++a)
        for (int b = a + 1; b < CtrlManager::kCueKinds; ++b)
            EXPECT_GT(
                LeastApart(edges[static_cast<std::size_t>(a)], edges[static_cast<std::size_t>(b)]),
                0.08f)
                << "edge marks of packs " << a << " and " << b;
}

TEST(CuePatterns, OnlyThePacksHaveCues) {
    EXPECT_EQ(CtrlManager::CueKindOf(0), -1);  // the neutral grey
    EXPECT_EQ(CtrlManager::CueKindOf(1), 0);
    EXPECT_EQ(CtrlManager::CueKindOf(8), 7);
    EXPECT_EQ(CtrlManager::CueKindOf(9), -1);
}

}  // namespace
