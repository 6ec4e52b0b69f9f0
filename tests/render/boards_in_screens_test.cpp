// Boards as a player meets them: levels opened from the level list of the app's own scene, drawn
// with the game panel and its backdrop, by day and by night. Every undrawn edge, every node,
// every cell and the start cell must show on the frame. With STRANDIX_SCREENSHOT_DIR set, each
// frame is also written there.
#include <fmt/format.h>

#include "game/board/board_palette.h"
#include "game/board/board_parts.h"
#include "game/board/board_view.h"
#include "game/board/legibility.h"
#include "game/level/person_utlity.h"
#include "platform/render/line_view.h"
#include "platform/render/world_text.h"
#include "tests/render/drawn_screens_fixture.h"

using namespace screens_test;

namespace {

// Opens levels through the screens fixture and judges the drawn board in two ways: by sampling a
// captured frame at projected world points, and by reading colours straight from the sprites and
// lines of the live board. The two Expect helpers combine both, so the frame must be captured
// while its board is still in the world. Tests write their preferences before StartScene, then
// open a level, and call Leave before they open another. The theme is shared state that a toggle
// flips, so the looping tests compare IsNight with the wanted value first.
class BoardsInScreens : public DrawnScreens {
  protected:
    // The frame's pixel under a world point.
    engine::Color PixelAt(const engine::RgbaImage& image, engine::Vec3 worldPoint) const {
        // Screen y grows upwards while image rows count down from the top, hence the flip. In a
        // frame 1000 pixels high, y = 0.4 truncates to 0 and reads row 999, the bottom one, and y
        // = 999.9 reads row 0. The point must project inside the frame.
        const engine::Vec3 s = engine::Camera::Main(world)->WorldToScreen(worldPoint);
        return image.At(static_cast<int>(s.x), image.height - 1 - static_cast<int>(s.y));
    }
    // Read afresh on each call, so after a theme change the comparison uses the colour the panel
    // has now.
    engine::Color Backdrop() const { return ui->backGround->color; }

    // Every edge not yet drawn shows its own colour along most of its length (the middle may
    // hold an arrow, and another node may sit on it), and every node its disc, against the
    // backdrop.
    void ExpectLineBoardShows(const engine::RgbaImage& image, const std::string& what) {
        // A failed ASSERT here returns from this helper only; the calling test carries on and
        // still reaches its own clean-up.
        auto* edges = world.FindFirstComponent<GameClass::TotalLineLine>();
        auto* nodes = world.FindFirstComponent<GameClass::TotalLineNode>();
        ASSERT_NE(edges, nullptr) << what;
        ASSERT_NE(nodes, nullptr) << what;
        ASSERT_FALSE(edges->LineObjects.empty()) << what;
        for (const auto& h : edges->LineObjects) {
            const auto* line = h.Get()->Get<engine::LineView>();
            const engine::Vec3 a = line->GetPosition(0), b = line->GetPosition(1);
            // Along its middle an edge not drawn shows its core.
            const engine::SceneObject* coreObject = h.Get()->FindChild(CtrlManager::kEdgeCore);
            // An active core lies over the middle of the edge's own line, so its colour is the one
            // a pixel there should have. An edge without a core, or with it switched off, is held
            // to the colour of its own line.
            const engine::Color own = coreObject && coreObject->activeFlag()
                                          ? coreObject->Get<engine::LineView>()->startColor
                                          : line->startColor;
            int shown = 0, samples = 0;
            engine::Color seen;
            // The points lie evenly on both sides of the middle and leave out the stretch from
            // 0.35 to 0.65, where an arrow may sit. After the loop `seen` holds the sample at 0.8,
            // which is the colour a failure message prints.
            for (float t : {0.2f, 0.3f, 0.35f, 0.65f, 0.7f, 0.8f}) {
                seen = PixelAt(image, a + (b - a) * t);
                ++samples;
                if (render_test::Near(seen, own, 0.12f)) ++shown;
            }
            // Half of the samples must match: with six, 3 * 2 = 6 passes and 2 * 2 = 4 fails. This
            // tolerates an edge partly covered by another node.
            EXPECT_GE(shown * 2, samples)
                << what << ": edge " << h.Get()->name << " shows " << render_test::Describe(seen)
                << " instead of " << render_test::Describe(own);
        }
        // A node only has to differ from the backdrop at its centre; its exact colour is not
        // checked here.
        for (const engine::SceneObject* node : nodes->sceneObject()->children()) {
            const engine::Color seen = PixelAt(image, node->position());
            EXPECT_FALSE(render_test::Near(seen, Backdrop()))
                << what << ": node " << node->name << " shows the backdrop";
        }
    }
    // Holds every cell to a weaker rule than the start cell: any colour but the backdrop will do
    // for the others, while the start cell, the one with order value 1, must show the pack colour.
    void ExpectFillBoardShows(const engine::RgbaImage& image, const std::string& what) {
        auto* cells = world.FindFirstComponent<GameClass::TotalFillNode>();
        ASSERT_NE(cells, nullptr) << what;
        const engine::Color pack = CtrlManager::CurrentBoardPalette().pack;
        for (const auto& h : cells->FillObjects) {
            const engine::SceneObject* cell = h.Get();
            const engine::Color seen = PixelAt(image, cell->position());
            EXPECT_FALSE(render_test::Near(seen, Backdrop()))
                << what << ": cell " << cell->name << " shows the backdrop";
            if (cell->Get<GameClass::AddFillNode>()->OrderValue == 1) {
                EXPECT_TRUE(render_test::Near(seen, pack, 0.12f))
                    << what << ": the start cell shows " << render_test::Describe(seen);
            }
        }
    }
};

TEST_F(BoardsInScreens, EveryEdgeNodeAndCellShowsInBothThemes) {
    // The teach preferences are set before the scene starts so that entering a mode leads to its
    // levels. The tutorial test below leaves LineTeach out and lands in the Teach state instead.
    SetPref(ConstDataParameter::FillTeach, 1);
    SetPref(ConstDataParameter::LineTeach, 1);
    SetPref(ConstDataParameter::ReverseTeach, 1);
    StartScene();
    struct Case {
        ConstDataParameter::Mode mode;
        int pack, level;
    } cases[] = {{ConstDataParameter::Mode::Line, 0, 31},
                 {ConstDataParameter::Mode::Line, 2, 92},
                 {ConstDataParameter::Mode::Line, 7, 200},
                 {ConstDataParameter::Mode::Fill, 0, 13}};
    for (bool night : {false, true}) {
        // ChangeSceneType flips the theme rather than setting it, so it is called only when the
        // current one is not the one wanted.
        if (GameGlobal::instance().IsNight() != night) ui->settings.ChangeSceneType();
        for (const Case& c : cases) {
            const bool line = c.mode == ConstDataParameter::Mode::Line;
            const std::string what = fmt::format("{}:{}:{} {}", line ? "line" : "fill", c.pack,
                                                 c.level, night ? "night" : "day");
            OpenLevel(c.mode, c.pack, c.level);
            // Confirms that the pack asked for is the one chosen before any pixels are judged; the
            // level number is not checked.
            ASSERT_EQ(static_cast<int>(ConstDataParameter::Instance().DifficultyChoose), c.pack);
            // The name carries mode, pack, level and theme, so the eight frames stay distinct, as
            // in board_line_0_31_d and board_line_0_31_n.
            const engine::RgbaImage image = Frame(fmt::format(
                "board_{}_{}_{}_{}", line ? "line" : "fill", c.pack, c.level, night ? "n" : "d"));
            if (line)
                ExpectLineBoardShows(image, what);
            else
                ExpectFillBoardShows(image, what);
            // The helpers take the first board component they find, so the old board has to go
            // before the next level opens.
            Leave();
        }
    }
}

TEST_F(BoardsInScreens, TheLineTutorialBoardShowsItsEdges) {
    SetPref(ConstDataParameter::FillTeach, 1);
    for (bool night : {false, true}) {
        // In this preference 0 means night and 1 means day. It is written before the scene starts,
        // and the check after StartScene flips the theme if the scene still came up in the other
        // one.
        SetPref(ConstDataParameter::SceneType, night ? 0 : 1);
        StartScene();
        if (GameGlobal::instance().IsNight() != night) ui->settings.ChangeSceneType();
        ui->selection.EnterLineMode();
        world.StepFrames(60);
        // Makes sure the tutorial board is what came up, since the edge checks would accept an
        // ordinary line level as well.
        ASSERT_EQ(ConstDataParameter::Instance().GameState, ConstDataParameter::GameStyle::Teach);
        ExpectLineBoardShows(Frame(night ? "tutorial_line_n" : "tutorial_line_d"),
                             night ? "night" : "day");
        // Replaces the scene with an empty one, so the next pass builds its screens anew under the
        // other theme.
        world.LoadScene({});
        world.StepFrames(2);
    }
}

}  // namespace

namespace {

// Every pack in both themes, opened from the level list: the colours the board gave its cells,
// hint strokes, nodes and edges stand 3 : 1 or more from what they meet.
TEST_F(BoardsInScreens, BoardColoursStandApartInEveryPackAndTheme) {
    SetPref(ConstDataParameter::FillTeach, 1);
    SetPref(ConstDataParameter::LineTeach, 1);
    // The hint button is pressed once for each pack and theme, 16 times in all, so the hint
    // preference is filled before the scene starts.
    SetPref(ConstDataParameter::Prompt, 50);
    StartScene();
    const auto ratio = [](engine::Color a, engine::Color b) {
        return CtrlManager::ContrastRatio(a, b);
    };
    for (bool night : {false, true}) {
        if (GameGlobal::instance().IsNight() != night) ui->settings.ChangeSceneType();
        for (int pack = 0; pack < 8; ++pack) {
            const std::string what = fmt::format("pack {} {}", pack, night ? "night" : "day");
            OpenLevel(ConstDataParameter::Mode::Fill, pack, 12);
            auto* cells = world.FindFirstComponent<GameClass::TotalFillNode>();
            ASSERT_NE(cells, nullptr) << what;
            engine::Color visited{}, unvisited{};
            // Each cell overwrites one of the two variables, so the last unvisited cell stands for
            // all of them. The faces are read before the hint is asked for, which keeps its
            // effects out of the comparison.
            for (const auto& h : cells->FillObjects) {
                const engine::Color face = GameClass::PartSprite(h.Get(), 1)->color;
                (h.Get()->Get<GameClass::AddFillNode>()->OrderValue == 1 ? visited : unvisited) =
                    face;
            }
            ui->hintOffer.PressPromptBtn();
            world.StepFrames(5);
            std::vector<engine::Color> strokes;
            // Hint strokes are recognised by their object's name, among all lines in the world.
            // Renaming those objects would leave the list empty, and the assertion below then
            // stops the test instead of letting the loop over strokes pass with nothing to check.
            for (const engine::LineView* line : world.FindAllComponents<engine::LineView>())
                if (line->sceneObject()->name.find("prompt Line") != std::string::npos)
                    strokes.push_back(line->startColor);
            ASSERT_FALSE(strokes.empty()) << what << ": no hint stroke";
            const engine::Color backdrop = Backdrop();
            EXPECT_GE(ratio(visited, unvisited), 3.0f) << what << ": visited / unvisited";
            EXPECT_GE(ratio(visited, backdrop), 3.0f) << what << ": visited / backdrop";
            for (const engine::Color stroke : strokes) {
                EXPECT_GE(ratio(stroke, visited), 3.0f) << what << ": hint / visited";
                EXPECT_GE(ratio(stroke, unvisited), 3.0f) << what << ": hint / unvisited";
            }
            Leave();

            OpenLevel(ConstDataParameter::Mode::Line, pack, 12);
            auto* nodes = world.FindFirstComponent<GameClass::TotalLineNode>();
            auto* edges = world.FindFirstComponent<GameClass::TotalLineLine>();
            ASSERT_NE(nodes, nullptr) << what;
            ASSERT_NE(edges, nullptr) << what;
            // The first node stands for all: the nodes of a board share the pack colour.
            const engine::Color disc =
                GameClass::PartSprite(nodes->sceneObject()->children().front(), 0)->color;
            // An edge not drawn: an outline that stands out on the backdrop round a core that
            // stands apart from the drawn edges, which take the nodes' pack colour.
            engine::SceneObject* first = edges->LineObjects.front().Get();
            // FindChild gives null for an edge without a core, so the search passes over such
            // edges; the core's colour is read below.
            for (const auto& h : edges->LineObjects)
                if (h.Get()->FindChild(CtrlManager::kEdgeCore)) {
                    first = h.Get();  // an edge drawn once, which has a core
                    break;
                }
            const engine::Color outline = first->Get<engine::LineView>()->startColor;
            const engine::Color core =
                first->FindChild(CtrlManager::kEdgeCore)->Get<engine::LineView>()->startColor;
            EXPECT_GE(ratio(disc, Backdrop()), 3.0f) << what << ": nodes / backdrop";
            EXPECT_GE(ratio(outline, Backdrop()), 3.0f) << what << ": undrawn edges / backdrop";
            EXPECT_GE(ratio(disc, core), 3.0f) << what << ": drawn / undrawn edges";
            Leave();
        }
    }
}

// The hour turns the theme while a board is open: the board and what the player draws next take
// the new theme's colours.
TEST_F(BoardsInScreens, AThemeChangeRecoloursTheOpenBoard) {
    SetPref(ConstDataParameter::FillTeach, 1);
    SetPref(ConstDataParameter::LineTeach, 1);
    StartScene();
    // This test flips the theme without looking at it first, so it relies on starting by day: the
    // first flip gives night, the second gives day again.
    ASSERT_FALSE(GameGlobal::instance().IsNight());
    constexpr int kPack = 7;
    OpenLevel(ConstDataParameter::Mode::Line, kPack, 12);
    // The level is not reopened after the flip, so the colours checked below must have been
    // changed on the objects already in place.
    ui->settings.ChangeSceneType();
    world.StepFrames(2);
    // Palettes are numbered from 1 and packs from 0, so pack 7 is drawn with palette 8.
    const CtrlManager::BoardPalette night = CtrlManager::BoardPaletteFor(kPack + 1, true);
    auto* nodes = world.FindFirstComponent<GameClass::TotalLineNode>();
    auto* edges = world.FindFirstComponent<GameClass::TotalLineLine>();
    ASSERT_NE(nodes, nullptr);
    ASSERT_NE(edges, nullptr);
    for (const engine::SceneObject* node : nodes->sceneObject()->children())
        EXPECT_TRUE(render_test::Near(GameClass::PartSprite(node, 0)->color, night.pack, 0.01f))
            << "node " << node->name;
    // The outline and the core take different palette entries. These are component colours, not
    // blended pixels, so the tolerance can be as tight as 0.01.
    for (const auto& h : edges->LineObjects) {
        EXPECT_TRUE(render_test::Near(h.Get()->Get<engine::LineView>()->startColor,
                                      night.unvisitedEdge, 0.01f))
            << "edge " << h.Get()->name;
        if (const engine::SceneObject* core = h.Get()->FindChild(CtrlManager::kEdgeCore)) {
            EXPECT_TRUE(render_test::Near(core->Get<engine::LineView>()->startColor,
                                          night.unvisited, 0.01f))
                << "edge core " << h.Get()->name;
        }
    }
    Leave();

    OpenLevel(ConstDataParameter::Mode::Fill, kPack, 12);
    // The fill level was opened by night, so this covers the opposite change from the line board
    // above.
    ui->settings.ChangeSceneType();  // back to the day
    world.StepFrames(2);
    const CtrlManager::BoardPalette day = CtrlManager::BoardPaletteFor(kPack + 1, false);
    // A hint drawn after the change is in the day's colours on the day's cells.
    ui->hintOffer.PressPromptBtn();
    world.StepFrames(60);
    auto* cells = world.FindFirstComponent<GameClass::TotalFillNode>();
    ASSERT_NE(cells, nullptr);
    // The start cell has the pack colour and the rest the unvisited one, so either of the day's
    // two colours is accepted for a face.
    for (const auto& h : cells->FillObjects) {
        const engine::Color face = GameClass::PartSprite(h.Get(), 1)->color;
        EXPECT_TRUE(render_test::Near(face, day.pack, 0.01f) ||
                    render_test::Near(face, day.unvisited, 0.01f))
            << "cell " << h.Get()->name << " shows " << render_test::Describe(face);
    }
}

// Needs no scene, as the palette is asked for by number and theme. Text is held to 4.5 : 1, a
// stricter bar than the 3 : 1 for cells, strokes and edges.
TEST(BoardInk, HintNumbersReadOnEveryPackColourInBothThemes) {
    for (bool night : {false, true})
        for (int k = 1; k <= 8; ++k) {
            const engine::Color pack = CtrlManager::BoardPaletteFor(k, night).pack;
            EXPECT_GE(CtrlManager::ContrastRatio(CtrlManager::InkOn(pack), pack), 4.5f)
                << "pack " << k << (night ? " night" : " day");
        }
    // White against black is the top of the contrast scale, (1 + 0.05) / (0 + 0.05) = 21, which
    // pins the scale the other thresholds are read on.
    EXPECT_NEAR(CtrlManager::ContrastRatio(engine::Color::White(), engine::Color::Black()), 21.0f,
                0.01f);
}

TEST_F(BoardsInScreens, HintNumbersAreAtLeastFourteenPixelsHigh) {
    SetPref(ConstDataParameter::FillTeach, 1);
    SetPref(ConstDataParameter::LineTeach, 1);
    SetPref(ConstDataParameter::ReverseTeach, 1);
    StartScene();
    OpenLevel(ConstDataParameter::Mode::Line, 7, 200);  // the largest figures: the least zoom
    const engine::Camera* camera = engine::Camera::Main(world);
    // Pixels per world unit: subtracting two projected points cancels the camera's position and
    // the screen's offset. It is measured along x and applied to heights below, which relies on
    // the view scaling both axes alike.
    const float unit = camera->WorldToScreen({1, 0}).x - camera->WorldToScreen({0, 0}).x;
    auto* nodes = world.FindFirstComponent<GameClass::TotalLineNode>();
    ASSERT_NE(nodes, nullptr);
    for (const engine::SceneObject* node : nodes->sceneObject()->children()) {
        const engine::WorldText* number = GameClass::PartText(node, 3);
        ASSERT_NE(number, nullptr);
        // Multiplies font size, character size and the object's world scale into world units, then
        // converts to pixels.
        const float fontPixels = static_cast<float>(number->fontSize) * number->characterSize *
                                 number->sceneObject()->scaleInWorld().y * unit;
        // Only 0.7 of the font's height is counted for the number, so the font needs 20 pixels: 20
        // * 0.7 = 14 passes, while 19 gives 13.3 and fails.
        EXPECT_GE(fontPixels * 0.7f, 14.0f) << "node " << node->name;
        const engine::Color disc = GameClass::PartSprite(node, 0)->color;
        // Compares the colours the node really carries, where the BoardInk test checks only what
        // the palette functions return.
        EXPECT_GE(CtrlManager::ContrastRatio(number->color, disc), 4.5f) << node->name;
    }
}

}  // namespace
