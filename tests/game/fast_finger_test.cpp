// A fast finger: several samples of the finger within one frame are walked in order, so a
// swipe of any speed and any number of turns draws what the finger crossed; a jump onto a
// diagonal neighbour goes through the corner between.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "board_scene_fixture.h"
#include "game/rules/solution_replay.h"

using namespace board_test;

namespace {

class FastFinger : public BoardScene {
  protected:
    // The stored solution of the board laid out, as a path.
    std::vector<int> StoredSolution(Mode mode) {
        if (mode == Mode::Fill) {
            std::vector<int> indices, orders;
            for (const Fill& f : world.FindFirstComponent<GameClass::TotalFillNode>()->Fills) {
                indices.push_back(f.Index());
                orders.push_back(f.OrderValue());
            }
            return CtrlManager::FillSolutionOrder(indices, orders);
        }
        std::vector<CtrlManager::LineEdge> edges;
        for (const Line& l :
             world.FindFirstComponent<GameClass::TotalLineLine>()->CurrentLevelLines)
            edges.push_back({l.StartIndex(), l.EndIndex(), l.HaveDir(), false});
        return CtrlManager::LineSolutionNodes(edges);
    }

    // The turns of a path (its first and last entries included): where a finger drawing it
    // straight from corner to corner changes direction.
    std::vector<engine::Vec2> Corners(Mode mode, const std::vector<int>& path) {
        const auto at = [&](int i) { return mode == Mode::Fill ? CellAt(i) : NodeAt(i); };
        if (mode == Mode::Line) {
            std::vector<engine::Vec2> all;
            for (int n : path) all.push_back(at(n));
            return all;
        }
        std::vector<engine::Vec2> corners{at(path.front())};
        for (std::size_t k = 1; k + 1 < path.size(); ++k) {
            const engine::Vec2 p = at(path[k - 1]), q = at(path[k]), r = at(path[k + 1]);
            const float cross = (q.x - p.x) * (r.y - q.y) - (q.y - p.y) * (r.x - q.x);
            if (std::abs(cross) > 1e-4f) corners.push_back(q);
        }
        corners.push_back(at(path.back()));
        return corners;
    }

    // Sends the samples `perFrame` to a frame (the first frame goes down on the first);
    // returns the completions seen.
    int Swipe(const std::vector<engine::Vec2>& samples, std::size_t perFrame) {
        engine::Input& input = world.input();
        for (std::size_t k = 0; k < samples.size();) {
            const std::size_t end = std::min(samples.size(), k + perFrame);
            for (std::size_t s = k; s < end; ++s) {
                const engine::Vec2 screen = session.ToScreen(samples[s]);
                if (s == 0)
                    input.InjectDown(0, screen);
                else
                    input.InjectMove(0, screen);
            }
            world.Step();
            k = end;
        }
        input.InjectUp(0);
        world.Step();
        world.Step();
        return host->overs;
    }
};

TEST_F(FastFinger, SolutionsSwipedWithSeveralSamplesAFrameComplete) {
    const auto& folder = engine::paths::ShippedDataPath();
    if (!std::filesystem::exists(folder / "fill-easy.json")) GTEST_SKIP() << "no levels";
    using LoadDataManager::LevelFileKind;
    for (int pack = 0; pack < 8; ++pack) {
        ASSERT_TRUE(Store().LoadLevelFile(LevelFileKind::Fill, pack, folder));
        ASSERT_TRUE(Store().LoadLevelFile(LevelFileKind::LineNode, pack, folder));
        ASSERT_TRUE(Store().LoadLevelFile(LevelFileKind::LineEdge, pack, folder));
    }
    for (Mode mode : {Mode::Fill, Mode::Line})
        for (int pack = 0; pack < 8; ++pack)
            for (int level : {7, 113, 200})
                for (std::size_t perFrame : {2u, 3u, 5u}) {
                    host->overs = 0;
                    ASSERT_TRUE(Enter(mode, pack, level));
                    const std::vector<int> solution = StoredSolution(mode);
                    ASSERT_FALSE(solution.empty());
                    const int overs = Swipe(Corners(mode, solution), perFrame);
                    EXPECT_EQ(overs, 1) << (mode == Mode::Fill ? "fill " : "line ") << pack << ":"
                                        << level << ", " << perFrame << " samples a frame, path "
                                        << ::testing::PrintToString(Controller()->BoardPath());
                    Controller()->DeleteManager();
                    world.Step();
                }
}

// A diagonal jump goes through a corner cell: the one the finger's line passed nearer, or the
// only one the path can take.
TEST_F(FastFinger, ADiagonalJumpGoesThroughTheCorner) {
    struct Case {
        const char* name;
        std::vector<int> before;  // the path drawn first
        int target;
        int nearer;  // the corner the finger's line leans to
        std::vector<int> path;
    };
    // 0 1 2
    // 5 6 7   (rows from the top, on a board 5 wide; 0 is the start)
    const Case cases[] = {
        {"both corners open: the nearer", {0}, 6, 1, {0, 1, 6}},
        {"both corners open: the other side", {0}, 6, 5, {0, 5, 6}},
        {"one corner taken: the only one", {0, 1}, 5, 0, {0, 1, 6, 5}},
    };
    StoreFill(4, 9, ParseFill({"1 2 3 . .", "6 5 4 . ."}));
    for (const Case& k : cases) {
        host->overs = 0;
        ASSERT_TRUE(Enter(Mode::Fill, 4, 9));
        Wait(60);
        Down(CellAt(k.before[0]));
        for (std::size_t s = 1; s < k.before.size(); ++s) Move(CellAt(k.before[s]));
        // Straight to the diagonal cell, leaning a little toward one corner.
        const engine::Vec2 head = CellAt(k.before.back()), target = CellAt(k.target);
        const engine::Vec2 lean = CellAt(k.nearer);
        const engine::Vec2 middle{(head.x + target.x) / 2, (head.y + target.y) / 2};
        Move({target.x + (lean.x - middle.x) * 0.1f, target.y + (lean.y - middle.y) * 0.1f});
        Up();
        EXPECT_EQ(Controller()->BoardPath(), k.path) << k.name;
        Controller()->DeleteManager();
        world.Step();
    }
}

}  // namespace

namespace {
constexpr int At(int row, int column) {
    return column + 64 * row;
}
}  // namespace

// The same on a line board: a jump from the stroke's end to a diagonal node with no edge
// between goes along the two edges through the corner node.
TEST_F(FastFinger, ALineJumpToADiagonalNodeGoesThroughTheCorner) {
    const int a = At(26, 26), b = At(26, 38), c = At(38, 38), d = At(38, 26);
    struct Case {
        const char* name;
        std::vector<Line> lines;
        int lean;
        std::vector<int> path;
    };
    const Case cases[] = {
        {"only b leads on to c", {Line(a, b, 0), Line(b, c, 0), Line(a, d, 0)}, d, {a, b, c}},
        {"both lead on: the nearer",
         {Line(a, b, 0), Line(b, c, 0), Line(c, d, 0), Line(d, a, 0)},
         d,
         {a, d, c}},
    };
    int level = 1;
    for (const Case& k : cases) {
        LineData data;
        data.Nodes = {Node(a, 0, 1), Node(b, 0, 2), Node(c, 0, 3), Node(d, 0, 4)};
        std::sort(data.Nodes.begin(), data.Nodes.end(),
                  [](const Node& x, const Node& y) { return x.LogicIndex() < y.LogicIndex(); });
        data.Lines = k.lines;
        StoreLine(5, level, data);
        ASSERT_TRUE(Enter(Mode::Line, 5, level++));
        Down(NodeAt(a));
        const engine::Vec2 from = NodeAt(a), to = NodeAt(c), lean = NodeAt(k.lean);
        const engine::Vec2 middle{(from.x + to.x) / 2, (from.y + to.y) / 2};
        Move({to.x + (lean.x - middle.x) * 0.1f, to.y + (lean.y - middle.y) * 0.1f});
        Up();
        EXPECT_EQ(Controller()->BoardPath(), k.path) << k.name;
        Controller()->DeleteManager();
        world.Step();
    }
}
