// Every level played from its stored solution as touch input, headless at the fixed step:
// a generated fill pack and line pack, and the shipped packs. Each board must complete
// exactly once. Under the sanitizers the shipped packs are sampled.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "board_scene_fixture.h"
#include "fixture_packs.h"
#include "game/rules/solution_replay.h"
#include "game/tutorial/teach_manager.h"

using namespace board_test;

namespace {
#ifdef __SANITIZE_ADDRESS__
// The walk starts at level 1, so a stride of 20 plays levels 1, 21, 41 and so on. Level 1 of the
// first pack, a tutorial, is still visited, while its level 2 is not.
constexpr int kShippedStride = 20;
#else
constexpr int kShippedStride = 1;
#endif

// Takes the solution stored with a level and runs it in one of two ways: as touches on the entered
// board, with the host counting completions, or through the replay rules with no board at all. The
// second way serves the tutorial levels, which are not played by touch here.
class Playthrough : public BoardScene {
  protected:
    // Plays the stored solution of the level in the store by touches; returns the number of
    // completions seen.
    int PlayStoredSolution(Mode mode, int pack, int level) {
        // The host adds up completions across levels, so the count is cleared to make the return
        // value belong to this level alone.
        host->overs = 0;
        if (!Enter(mode, pack, level)) {
            ADD_FAILURE() << "no board for " << pack << ":" << level;
            return 0;
        }
        if (mode == Mode::Fill) {
            std::vector<int> indices, orders;
            // The order is read from the entered board, not from the store, so building the board
            // is tested along with the solution. The two lists run in parallel: entry k of both
            // comes from the same cell.
            for (const Fill& f : world.FindFirstComponent<GameClass::TotalFillNode>()->Fills) {
                indices.push_back(f.Index());
                orders.push_back(f.OrderValue());
            }
            const std::vector<int> path = CtrlManager::FillSolutionOrder(indices, orders);
            Down(CellAt(path.front()));
            for (std::size_t k = 1; k < path.size(); ++k) Move(CellAt(path[k]));
        } else {
            std::vector<CtrlManager::LineEdge> edges;
            for (const Line& l :
                 world.FindFirstComponent<GameClass::TotalLineLine>()->CurrentLevelLines)
                edges.push_back({l.StartIndex(), l.EndIndex(), l.HaveDir(), false});
            const std::vector<int> nodes = CtrlManager::LineSolutionNodes(edges);
            Down(NodeAt(nodes.front()));
            for (std::size_t k = 1; k < nodes.size(); ++k) Move(NodeAt(nodes[k]));
        }
        Up();
        // Read before the teardown below, so the result covers just the stroke and the lift.
        const int overs = host->overs;
        // A solved board must have stopped taking touches by itself.
        EXPECT_FALSE(Const().CanPress) << pack << ":" << level;
        // The board is taken down and one frame is run before the next level is entered. The
        // object count in the generated pack test depends on this.
        if (auto* controller = Controller()) controller->DeleteManager();
        world.Step();
        return overs;
    }

    // The same two levels are tutorials in both modes, so the mode is not asked for.
    static bool IsTutorial(int pack, int level) { return pack == 0 && (level == 1 || level == 2); }

    // The stored solution of an Easy level through the rules alone.
    static bool ReplayStored(Mode mode, int level) {
        // Levels count from 1 and slots from 0, so level 2 reads slot 1.
        const auto slot = static_cast<std::size_t>(level - 1);
        if (mode == Mode::Fill) {
            // Pack 0 is fixed here, so this may be called just for levels of that pack, as
            // IsTutorial ensures for its caller.
            const FillData& f = Store().FillDatas[0][slot];
            std::vector<int> indices, orders;
            for (const Fill& cell : f.Fills) {
                indices.push_back(cell.Index());
                orders.push_back(cell.OrderValue());
            }
            return CtrlManager::ReplayFillSolution(f.Width, indices, orders).ok;
        }
        const LineData& l = Store().LineDatas[0][slot];
        std::vector<CtrlManager::LineNodeRule> nodes;
        // The rules need the nodes as well as the edges, because a reversing node can turn a
        // one-way edge.
        for (const Node& n : l.Nodes) nodes.push_back({n.LogicIndex(), n.IsSpecial()});
        std::vector<CtrlManager::LineEdge> edges;
        for (const Line& e : l.Lines)
            edges.push_back({e.StartIndex(), e.EndIndex(), e.HaveDir(), false});
        return CtrlManager::ReplayLineSolution(nodes, edges).ok;
    }
};
}  // namespace

TEST_F(Playthrough, GeneratedFillAndLinePacksCompleteOncePerLevel) {
    // The fixed seed gives the same boards on each run, so a failing level can be played again.
    // Fill and line draw from one generator in turn, so changing the order of the calls changes
    // the boards.
    std::mt19937 rng(20261223);
    constexpr int kLevels = 40;
    std::size_t objectsAfterFirst = 0;
    for (int level = 1; level <= kLevels; ++level) {
        // This call makes the slot for the level; the next line replaces its empty content with
        // the generated board.
        StoreFill(3, level, {});
        Store().FillDatas[3][static_cast<std::size_t>(level - 1)] = FixtureFill(rng);
        StoreLine(5, level, FixtureLine(rng));
    }
    for (int level = 1; level <= kLevels; ++level) {
        EXPECT_EQ(PlayStoredSolution(Mode::Fill, 3, level), 1) << "fill level " << level;
        EXPECT_EQ(PlayStoredSolution(Mode::Line, 5, level), 1) << "line level " << level;
        // The baseline is taken after one level of each mode, so objects made once and kept do not
        // count as left behind. One object left per later pair of levels would show as 39 too many
        // at the end.
        if (level == 1) objectsAfterFirst = world.ObjectCount();
    }
    // Leaving a level removes everything it made.
    EXPECT_EQ(world.ObjectCount(), objectsAfterFirst);
}

TEST_F(Playthrough, ShippedPacksCompleteOncePerLevel) {
    const auto& folder = engine::paths::ShippedDataPath();
    if (!std::filesystem::exists(folder / "fill-easy.json")) GTEST_SKIP() << "no shipped levels";
    using LoadDataManager::LevelFileKind;
    for (int pack = 0; pack < 8; ++pack) {
        // A line level is split over two files, nodes and edges, so a pack needs three loads
        // before it can be played.
        ASSERT_TRUE(Store().LoadLevelFile(LevelFileKind::Fill, pack, folder));
        ASSERT_TRUE(Store().LoadLevelFile(LevelFileKind::LineNode, pack, folder));
        ASSERT_TRUE(Store().LoadLevelFile(LevelFileKind::LineEdge, pack, folder));
    }
    int played = 0;
    for (Mode mode : {Mode::Fill, Mode::Line})
        for (int pack = 0; pack < 8; ++pack)
            for (int level = 1; level <= ConstDataParameter::TotalLevel; level += kShippedStride) {
                if (IsTutorial(pack, level)) {
                    // The tutorial controller plays these; their solutions must still hold.
                    ASSERT_TRUE(Enter(mode, pack, level));
                    EXPECT_NE(world.FindFirstComponent<CtrlManager::TeachManager>(), nullptr);
                    // An empty scene takes the tutorial board away before the next level is
                    // entered.
                    world.LoadScene([](engine::World&) {});
                    EXPECT_TRUE(ReplayStored(mode, level)) << pack << ":" << level;
                    continue;
                }
                EXPECT_EQ(PlayStoredSolution(mode, pack, level), 1)
                    << (mode == Mode::Fill ? "fill " : "line ") << pack << ":" << level;
                ++played;
            }
    // Tutorials are not counted, so the test cannot pass by having played nothing.
    EXPECT_GT(played, 0);
}
