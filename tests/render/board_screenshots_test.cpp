// Laid-out boards of the shipped levels on screen, at the pixel level: a fill board (start cell
// in the pack colour, other cells grey, holes in the theme's hole colour), a drawn stroke, and
// a line board (grey edges, nodes in the pack colour, arrows, two lines side by side for an edge
// that is drawn twice).
#include "app/headless_play.h"
#include "game/board/board_camera.h"
#include "game/board/board_holders.h"
#include "game/board/board_palette.h"
#include "game/board/board_parts.h"
#include "game/board/templates.h"
#include "game/level/load_file_manager.h"
#include "game/play/click_manager.h"
#include "platform/render/line_view.h"
#include "platform/render/sprite_view.h"
#include "support/temp_path.h"
#include "tests/render/render_fixture.h"

using namespace engine;
using render_test::Near;
using render_test::RenderTest;

namespace {
using DataManager::ConstData::ConstDataParameter;
// The Easy and Normal pack colours as a day board draws them.
Color Easy() {
    return CtrlManager::BoardPaletteFor(1, false).pack;
}
Color Normal() {
    return CtrlManager::BoardPaletteFor(2, false).pack;
}
constexpr Color kHoleByDay{87 / 255.0f, 92 / 255.0f, 98 / 255.0f, 1};

class BoardScreenshotsTest : public RenderTest {
  protected:
    void SetUp() override {
        RenderTest::SetUp();
        paths::Configure(test_support::TempPath("strandix-board-shots").string(),
                         (std::filesystem::path(STRANDIX_SOURCE_DIR) / "assets").string());
        Resources::ClearCache();
        CtrlManager::RegisterBoardTemplates();
        session = std::make_unique<CtrlManager::BoardSession>(world);
    }
    void TearDown() override {
        session.reset();
        RenderTest::TearDown();
    }

    // Enters levels of the pack from `first` on until `fits` accepts the laid-out board.
    int EnterFirst(ConstDataParameter::Mode mode, int pack, int first,
                   const std::function<bool()>& fits) {
        auto& store = LoadDataManager::LoadFileManager::Instance();
        const auto& folder = paths::ShippedDataPath();
        using LoadDataManager::LevelFileKind;
        if (mode == ConstDataParameter::Mode::Fill)
            EXPECT_TRUE(store.LoadLevelFile(LevelFileKind::Fill, pack, folder));
        else
            EXPECT_TRUE(store.LoadLevelFile(LevelFileKind::LineNode, pack, folder) &&
                        store.LoadLevelFile(LevelFileKind::LineEdge, pack, folder));
        for (int level = first; level <= 200; ++level) {
            if (auto* c = session->controller()) c->DeleteManager();
            world.StepFrames(2);
            if (!session->Enter({mode, pack, level}, nullptr)) continue;
            world.StepFrames(60);  // the appearance effects end
            if (fits()) return level;
        }
        return 0;
    }

    static Vec3 At(const Handle<SceneObject>& h) { return h.Get()->position(); }
    // The pixel under a world point, through the camera (a line figure is fitted to the view).
    Color Pixel(const RgbaImage& image, Vec3 p) const {
        const Vec3 s = Camera::Main(world)->WorldToScreen(p);
        return image.At(static_cast<int>(s.x), image.height - 1 - static_cast<int>(s.y));
    }

    std::unique_ptr<CtrlManager::BoardSession> session;
};
}  // namespace

TEST_F(BoardScreenshotsTest, FillBoardShowsStartCellGreyCellsHolesAndADrawnStroke) {
    GameClass::TotalFillSquare* holes = nullptr;
    int level = EnterFirst(ConstDataParameter::Mode::Fill, 0, 3, [&] {
        holes = world.FindFirstComponent<GameClass::TotalFillSquare>(false);
        return holes && !holes->Squares.empty();
    });
    ASSERT_GT(level, 0) << "an Easy fill level with holes";
    auto* cells = world.FindFirstComponent<GameClass::TotalFillNode>(false);
    ASSERT_NE(cells, nullptr);
    SceneObject* start = nullptr;
    SceneObject* other = nullptr;
    for (const auto& h : cells->FillObjects) {
        auto* node = h.Get()->Get<GameClass::AddFillNode>();
        (node->OrderValue == 1 ? start : other) = h.Get();
    }
    ASSERT_NE(start, nullptr);
    RgbaImage image = Frame();
    backend->Screenshot(test_support::TempPath("strandix-fill-board", ".png").string());
    EXPECT_TRUE(Near(Pixel(image, start->position()), Easy(), 0.08f))
        << render_test::Describe(Pixel(image, start->position()));
    EXPECT_TRUE(Near(Pixel(image, other->position()), render_test::kGrey, 0.08f))
        << render_test::Describe(Pixel(image, other->position()));
    for (const auto& hole : holes->Squares)
        EXPECT_TRUE(Near(Pixel(image, At(hole)), kHoleByDay, 0.06f))
            << "hole " << hole.Get()->name << " " << render_test::Describe(Pixel(image, At(hole)));

    // One step of the stroke from the start cell to its first neighbour.
    int next = start->Get<GameClass::AddFillNode>()->NeighborList.at(0);
    SceneObject* neighbour = nullptr;
    for (const auto& h : cells->FillObjects)
        if (h.Get()->Get<GameClass::AddFillNode>()->CurrentIndex == next) neighbour = h.Get();
    ASSERT_NE(neighbour, nullptr);
    Vec3 a = start->position(), b = neighbour->position();
    session->Apply({CtrlManager::TouchEvent::Kind::Down, a.xy()});
    session->Apply({CtrlManager::TouchEvent::Kind::Move, Lerp(a, b, 0.5f).xy()});
    session->Apply({CtrlManager::TouchEvent::Kind::Move, b.xy()});
    session->Apply({CtrlManager::TouchEvent::Kind::Up, {}});
    world.StepFrames(40);
    image = Frame();
    backend->Screenshot(test_support::TempPath("strandix-fill-stroke", ".png").string());
    EXPECT_TRUE(Near(Pixel(image, Lerp(a, b, 0.5f)), Easy(), 0.08f))
        << "the stroke between the cells " << render_test::Describe(Pixel(image, Lerp(a, b, 0.5f)));
    // The visited cell is the path's head: its pulsing mark, in the pack colour, lies over it.
    EXPECT_TRUE(Near(Pixel(image, b), Easy(), 0.25f))
        << "the visited cell " << render_test::Describe(Pixel(image, b));
    EXPECT_FALSE(Near(Pixel(image, b), render_test::kGrey, 0.1f));
}

TEST_F(BoardScreenshotsTest, LineBoardShowsGreyEdgesNodesArrowsAndTwiceDrawnEdges) {
    GameClass::TotalLineLine* edges = nullptr;
    int level = EnterFirst(ConstDataParameter::Mode::Line, 1, 1, [&] {
        edges = world.FindFirstComponent<GameClass::TotalLineLine>(false);
        if (!edges || edges->SameLines.empty()) return false;
        for (const auto& l : edges->CurrentLevelLines)
            if (l.HaveDir() == 1) return true;
        return false;
    });
    ASSERT_GT(level, 0) << "a Normal line level with a one-way and a twice-drawn edge";
    RgbaImage image = Frame();
    backend->Screenshot(test_support::TempPath("strandix-line-board", ".png").string());
    // Nodes in the pack colour.
    auto* nodes = world.FindFirstComponent<GameClass::TotalLineNode>(false);
    ASSERT_NE(nodes, nullptr);
    for (const SceneObject* node : nodes->sceneObject()->children())
        EXPECT_TRUE(Near(Pixel(image, node->position()), Normal(), 0.08f))
            << "node " << node->name << " "
            << render_test::Describe(Pixel(image, node->position()));
    int plain = 0, arrows = 0, twice = 0;
    for (std::size_t k = 0; k < edges->LineObjects.size(); ++k) {
        SceneObject* edge = edges->LineObjects[k].Get();
        auto* line = edge->Get<LineView>();
        Vec3 p0 = line->GetPosition(0), p1 = line->GetPosition(1);
        Vec3 mid = Lerp(p0, p1, 0.5f);
        Vec3 quarter = Lerp(p0, p1, 0.2f);  // clear of the arrows, at 1/2 or 1/3 and 2/3
        const auto& ends = edge->Get<GameClass::AddLine>()->TwoPortList;
        bool paired = false;
        for (const auto& same : edges->SameLines)
            for (const auto& copy : {same.Lineone, same.Linetwo})
                if ((copy.StartIndex() == ends[0] && copy.EndIndex() == ends[1]) ||
                    (copy.StartIndex() == ends[1] && copy.EndIndex() == ends[0]))
                    paired = true;
        bool oneWay = edges->CurrentLevelLines[k].HaveDir() == 1;
        if (paired) {
            // Each of the two lines is an edge not drawn of its own: the grey core along its
            // middle (clear of the arrows at a third and two thirds).
            ++twice;
            EXPECT_FLOAT_EQ(line->startWidth, 0.2f) << edge->name;
            EXPECT_TRUE(Near(Pixel(image, quarter), render_test::kGrey, 0.1f))
                << "line " << edge->name << " " << render_test::Describe(Pixel(image, quarter));
        } else if (oneWay) {
            ++arrows;
            EXPECT_FALSE(Near(Pixel(image, mid), render_test::kGrey, 0.1f))
                << "arrow on " << edge->name << " " << render_test::Describe(Pixel(image, mid));
            EXPECT_TRUE(Near(Pixel(image, quarter), render_test::kGrey, 0.1f)) << edge->name;
        } else {
            ++plain;
            EXPECT_TRUE(Near(Pixel(image, quarter), render_test::kGrey, 0.1f))
                << "edge " << edge->name << " " << render_test::Describe(Pixel(image, quarter));
        }
    }
    EXPECT_GT(arrows, 0);
    EXPECT_GE(twice, 2);
    // Between the two lines of a twice-drawn edge.
    const auto& same = edges->SameLines.front();
    Vec3 s{}, e{};
    for (const SceneObject* node : nodes->sceneObject()->children()) {
        int index = node->Get<GameClass::AddLineNode>()->Node.LogicIndex();
        if (index == same.Lineone.StartIndex()) s = node->position();
        if (index == same.Lineone.EndIndex()) e = node->position();
    }
    // The two lines touch along the middle, where their outlines meet: two lines side by side,
    // not one thick grey line.
    Vec3 between = Lerp(s, e, 0.2f);
    EXPECT_TRUE(Near(Pixel(image, between), CtrlManager::CurrentBoardPalette().unvisitedEdge, 0.1f))
        << "between the twice-drawn lines " << render_test::Describe(Pixel(image, between));
}

TEST_F(BoardScreenshotsTest, ArrowsNeverShareASpotAndSmallFiguresAreShownLarger) {
    auto& store = LoadDataManager::LoadFileManager::Instance();
    const auto& folder = paths::ShippedDataPath();
    using LoadDataManager::LevelFileKind;
    int twins = 0, fitted = 0;
    for (int pack : {0, 7}) {
        ASSERT_TRUE(store.LoadLevelFile(LevelFileKind::LineNode, pack, folder) &&
                    store.LoadLevelFile(LevelFileKind::LineEdge, pack, folder));
        for (int level = 3; level <= 200; ++level) {
            if (auto* c = session->controller()) c->DeleteManager();
            world.StepFrames(2);
            ASSERT_TRUE(session->Enter({ConstDataParameter::Mode::Line, pack, level}, nullptr));
            auto* edges = world.FindFirstComponent<GameClass::TotalLineLine>(false);
            ASSERT_NE(edges, nullptr);
            std::vector<Vec3> arrows;
            float size = 0;
            for (const auto& h : edges->LineObjects)
                if (const SceneObject* arrow = h.Get()->FindChild("Arrow")) {
                    arrows.push_back(arrow->position());
                    const auto* sprite = arrow->Get<SpriteView>();
                    const Vec2 s = sprite->sprite->WorldSize() * arrow->scaleInParent().x;
                    size = std::max({size, s.x, s.y});
                }
            twins += static_cast<int>(edges->SameLines.size());
            // Arrows of one edge drawn twice sit on one line, so the two must be an arrow's
            // length apart; arrows of different edges, which cross at an angle, half of one.
            for (std::size_t i = 0; i < arrows.size(); ++i)
                for (std::size_t j = i + 1; j < arrows.size(); ++j)
                    EXPECT_GE((arrows[i] - arrows[j]).Length(), size * 0.5f)
                        << "pack " << pack << " level " << level << ": arrows " << i << " and " << j
                        << " overlap";
            // The figure fills the play area's width or height but for the margin, unless it is
            // already as large as the board allows.
            float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
            for (const SceneObject* node :
                 world.FindFirstComponent<GameClass::TotalLineNode>(false)
                     ->sceneObject()
                     ->children()) {
                const Vec3 s = Camera::Main(world)->WorldToScreen(node->position());
                minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
                minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
            }
            // The play area on the frame at the camera's default view.
            const Camera* view = Camera::Main(world);
            const float zoom = 10.0f / view->baseHalfHeight;
            const float unit =
                (view->WorldToScreen({1, 0}).x - view->WorldToScreen({0, 0}).x) / zoom;
            const float midX = world.screenWidth() / 2.0f, midY = world.screenHeight() / 2.0f;
            EXPECT_GE(minX, midX + CtrlManager::kPlayAreaLeft * unit - 1) << level;
            EXPECT_LE(maxX, midX + CtrlManager::kPlayAreaRight * unit + 1) << level;
            EXPECT_GE(minY, midY + CtrlManager::kPlayAreaBottom * unit - 1) << level;
            EXPECT_LE(maxY, midY + CtrlManager::kPlayAreaTop * unit + 1) << level;
            if (zoom > 1.01f) {
                ++fitted;
                // The margin is in the figure's units: it grows with the nodes.
                const float margins = 2 * CtrlManager::kFigureMargin * zoom * unit + 2;
                const bool fillsWidth =
                    maxX - minX >=
                    (CtrlManager::kPlayAreaRight - CtrlManager::kPlayAreaLeft) * unit - margins;
                const bool fillsHeight =
                    maxY - minY >=
                    (CtrlManager::kPlayAreaTop - CtrlManager::kPlayAreaBottom) * unit - margins;
                EXPECT_TRUE(fillsWidth || fillsHeight || zoom >= CtrlManager::kMostZoom - 0.01f)
                    << "pack " << pack << " level " << level;
            }
        }
    }
    EXPECT_GT(twins, 100) << "the packs hold edges drawn twice";
    EXPECT_GT(fitted, 100) << "small figures are shown larger";
}
