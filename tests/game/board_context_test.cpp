// The board's context and the one board view: a controller paints the pack and theme it was
// handed, whatever the player's selection says by then, and the play and the tutorial
// controllers show the same move alike.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/board/board_palette.h"
#include "game/board/draw_play_ground.h"
#include "game/board_controllers.h"
#include "platform/render/line_view.h"
#include "tutorial_fixture.h"

using namespace board_test;
using CtrlManager::BoardContext;
using CtrlManager::BoardController;
using CtrlManager::BoardPaletteFor;

namespace {

constexpr int kA = 1426, kB = 1453;

class BoardContextTest : public TutorialBoard {
  protected:
    // Lays the level out as the level grid chose it, and hands its controller the builder's
    // context changed by `change`; `kind` forces the kind of controller.
    void Lay(Mode mode, int pack, int level, std::function<void(BoardContext&)> change,
             std::optional<BoardController> kind = {}) {
        session.Begin({mode, pack, level}, host);
        auto* builder = world.FindFirstComponent<CtrlManager::DrawPlayGround>();
        ASSERT_NE(builder, nullptr);
        builder->makeController = [change, kind](engine::World& w, BoardController k,
                                                 std::shared_ptr<CtrlManager::BoardHost> h,
                                                 const BoardContext& context) {
            BoardContext own = context;
            if (change) change(own);
            return CtrlManager::StandardControllers()(w, kind.value_or(k), std::move(h), own);
        };
        world.StepFrames(2);
    }

    // Nine discs of their own, so that a disc sprite says where it was taken from.
    static void OwnDiscs(BoardContext& context) {
        for (auto& disc : context.resources.circleImg) disc = std::make_shared<engine::Sprite>();
    }

    engine::SceneObject* Cell(int index) {
        auto* cells = world.FindFirstComponent<GameClass::TotalFillNode>();
        for (const auto& h : cells->FillObjects)
            if (h.Get()->Get<GameClass::AddFillNode>()->CurrentIndex == index) return h.Get();
        return nullptr;
    }
    static engine::Color Face(engine::SceneObject* cell) {
        return GameClass::PartSprite(cell, 1)->color;
    }
    engine::Color Segment(std::size_t k) {
        auto* segments = world.FindFirstComponent<GameClass::TotalFillLine>();
        return segments->RendererList.at(k).Get()->Get<engine::LineView>()->startColor;
    }
};

TEST_F(BoardContextTest, AFillBoardPaintsThePackAndThemeItWasHanded) {
    StoreFill(3, 7, {5, {0, 1, 2, 3, 4}, {1, 2, 3, 4, 5}});
    BoardContext handed;
    Lay(Mode::Fill, 3, 7, [&](BoardContext& c) {
        c.colourIndex = 6;
        c.FollowTheme(true);
        OwnDiscs(c);
        handed = c;
    });
    ASSERT_NE(Controller(), nullptr);
    // The selection still names pack 3 in the day theme.
    ASSERT_EQ(Const().ColorHexIndex, 4);
    ASSERT_FALSE(GameGlobal::instance().IsNight());
    const CtrlManager::BoardPalette night = BoardPaletteFor(6, true);
    ASSERT_NE(night.pack, BoardPaletteFor(4, false).pack);

    Down(CellAt(0));
    Move(CellAt(1));
    Up();
    Down(CellAt(1));
    Move(CellAt(2));
    Up();
    for (int index : {1, 2}) {
        EXPECT_EQ(Face(Cell(index)), night.pack) << index;
        EXPECT_EQ(GameClass::PartSprite(Cell(index), 0)->sprite, handed.resources.circleImg[6]);
    }
    EXPECT_EQ(Segment(0), night.pack);
    EXPECT_EQ(Segment(1), night.pack);

    Controller()->GoBack();
    EXPECT_EQ(Face(Cell(2)), night.unvisited);
    EXPECT_EQ(GameClass::PartSprite(Cell(2), 0)->sprite, handed.resources.circleImg[0]);
    EXPECT_EQ(Face(Cell(1)), night.pack);

    // A theme change repaints in the handed pack, not in the selection's.
    Controller()->FollowTheme();
    Down(CellAt(1));
    Move(CellAt(2));
    Up();
    EXPECT_EQ(Face(Cell(2)), BoardPaletteFor(6, false).pack);
}

TEST_F(BoardContextTest, ALineBoardDrawsAndUndrawsEdgesInThePackItWasHanded) {
    LineData data;
    data.Nodes = {Node(kA, 0, 1), Node(kB, 0, 2)};
    data.Lines = {Line(kA, kB, 0)};
    StoreLine(2, 5, data);
    Lay(Mode::Line, 2, 5, [](BoardContext& c) {
        c.colourIndex = 8;
        c.FollowTheme(c.night);
    });
    ASSERT_NE(Controller(), nullptr);
    ASSERT_EQ(Const().ColorHexIndex, 3);
    const CtrlManager::BoardPalette handed = BoardPaletteFor(8, false);
    ASSERT_NE(handed.pack, BoardPaletteFor(3, false).pack);
    const auto* edge = world.Find("TotalLineManager")->GetChild(0)->Get<engine::LineView>();

    // The level was re-centred as it was entered: its two nodes, wherever they lie now.
    engine::SceneObject* nodes = world.Find("TotalNodeManager");
    Down(nodes->GetChild(0)->position().xy());
    Move(nodes->GetChild(1)->position().xy());
    EXPECT_EQ(edge->startColor, handed.pack);
    EXPECT_EQ(host->overs, 1);
    Controller()->GoBack();
    EXPECT_EQ(edge->startColor, handed.unvisitedEdge);
}

// One move of the Easy 1 layout, as the cells show it afterwards.
struct MoveLook {
    bool discShown = false, faceShown = false;
    engine::Color face, segment;
    int disc = -1;  // which of the board's discs the hidden disc wears, -1 none of them
    std::size_t segments = 0;
    bool operator==(const MoveLook&) const = default;
};

TEST_F(BoardContextTest, ThePlayAndTheTutorialControllersShowAMoveAlike) {
    StoreFill(0, 1, {5, {0, 1, 2, 3, 4}, {1, 2, 3, 4, 5}});
    for (const bool night : {false, true}) {
        std::vector<MoveLook> looks;
        for (const BoardController kind : {BoardController::Lesson, BoardController::Play}) {
            GameGlobal::instance().sceneType = night ? 0 : 1;
            Lay(Mode::Fill, 0, 1, OwnDiscs, kind);
            const bool lesson = kind == BoardController::Lesson;
            ASSERT_EQ(Teach() != nullptr, lesson);
            if (lesson)
                WaitForInput();
            else
                Const().CanPress = true;  // a lesson level: the builder left touches to it
            Down(CellAt(0));
            Move(CellAt(1));
            Move(CellAt(2));
            Up();
            engine::SceneObject* cell = Cell(2);
            const auto& discs = lesson ? Teach()->context().resources.circleImg
                                       : Controller()->context().resources.circleImg;
            int disc = -1;
            for (std::size_t k = 0; k < discs.size(); ++k)
                if (GameClass::PartSprite(cell, 0)->sprite == discs[k]) disc = static_cast<int>(k);
            looks.push_back(
                {GameClass::PartShown(cell, 0), GameClass::PartShown(cell, 1), Face(cell),
                 Segment(1), disc,
                 world.FindFirstComponent<GameClass::TotalFillLine>()->RendererList.size()});
            if (lesson)
                Teach()->DeleteTeachManager();
            else
                Controller()->DeleteManager();
            world.Step();
        }
        EXPECT_EQ(looks[0], looks[1]) << (night ? "night" : "day");
        EXPECT_EQ(looks[0].face, BoardPaletteFor(1, night).pack);
        EXPECT_EQ(looks[0].disc, night ? 1 : -1);
        EXPECT_EQ(looks[0].segments, 2u);
    }
}

}  // namespace
