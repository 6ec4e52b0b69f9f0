// Colour-blind cues as a player meets them: with the setting on, levels of every pack opened
// from the level list of the app's own scene, part drawn, by day and by night. Read in
// greyscale, visited cells and drawn edges carry a texture that unvisited cells and undrawn
// edges lack, and the packs' textures differ. With STRANDIX_SCREENSHOT_DIR set, each frame is
// also written there.
#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include <fmt/format.h>

#include "game/board/board_cues.h"
#include "game/board/board_holders.h"
#include "game/board/board_palette.h"
#include "game/board/board_parts.h"
#include "game/board/legibility.h"
#include "game/play/click_manager.h"
#include "platform/render/draw_list.h"
#include "platform/render/line_view.h"
#include "platform/render/sprite_view.h"
#include "tests/render/drawn_screens_fixture.h"

using namespace screens_test;

namespace {

float Grey(engine::Color c) {
    return 255 * (0.299f * c.r + 0.587f * c.g + 0.114f * c.b);
}

// The standard deviation of the greys, the lightest and darkest 10 % left out: the soft rim of a
// thin line, caught here and there, is no texture.
float Spread(std::vector<float> v) {
    if (v.size() < 20) return 0;
    std::sort(v.begin(), v.end());
    const auto cut = static_cast<std::ptrdiff_t>(v.size() / 10);
    v = std::vector<float>(v.begin() + cut, v.end() - cut);
    const float mean = std::accumulate(v.begin(), v.end(), 0.0f) / static_cast<float>(v.size());
    float sum = 0;
    for (float x : v) sum += (x - mean) * (x - mean);
    return std::sqrt(sum / static_cast<float>(v.size()));
}

// The ink/no-ink picture of a patch, on a fixed grid of its own size, so that patches of cells
// of different sizes compare.
using Signature = std::vector<bool>;

float Apart(const Signature& a, const Signature& b) {
    int differ = 0;
    for (std::size_t k = 0; k < a.size(); ++k) differ += a[k] != b[k];
    return static_cast<float>(differ) / static_cast<float>(a.size());
}

class ColourCues : public DrawnScreens {
  protected:
    static constexpr int kGrid = 24;

    // Draws the frame and keeps the camera for reading it.
    engine::RgbaImage Shot(const std::string& name) {
        engine::RgbaImage image = Frame(name);
        camera = engine::Camera::Main(world);
        return image;
    }
    const engine::Camera* camera = nullptr;

    engine::Vec2 Screen(engine::Vec3 worldPoint) const {
        const engine::Vec3 s = camera->WorldToScreen(worldPoint);
        return {s.x, s.y};
    }
    float GreyAt(const engine::RgbaImage& image, engine::Vec3 worldPoint) const {
        const engine::Vec2 s = Screen(worldPoint);
        return Grey(image.At(static_cast<int>(s.x), image.height - 1 - static_cast<int>(s.y)));
    }

    // Greys of a square patch around a world point, half-side `half` world units, kGrid across.
    std::vector<float> Patch(const engine::RgbaImage& image, engine::Vec3 centre,
                             float half) const {
        std::vector<float> greys;
        for (int j = 0; j < kGrid; ++j)
            for (int i = 0; i < kGrid; ++i) {
                const float u = (static_cast<float>(i) + 0.5f) / kGrid * 2 - 1;
                const float v = (static_cast<float>(j) + 0.5f) / kGrid * 2 - 1;
                greys.push_back(GreyAt(image, centre + engine::Vec3{u * half, v * half, 0}));
            }
        return greys;
    }
    static Signature SignatureOf(const std::vector<float>& greys) {
        const float mean =
            std::accumulate(greys.begin(), greys.end(), 0.0f) / static_cast<float>(greys.size());
        Signature s;
        for (float g : greys) s.push_back(g > mean);
        return s;
    }

    // Whether two edge objects join the same two nodes.
    static bool SameEnds(const engine::SceneObject* a, const engine::SceneObject* b) {
        const auto& p = a->Get<GameClass::AddLine>()->TwoPortList;
        const auto& q = b->Get<GameClass::AddLine>()->TwoPortList;
        return p.size() == 2 && q.size() == 2 &&
               ((p[0] == q[0] && p[1] == q[1]) || (p[0] == q[1] && p[1] == q[0]));
    }
    // Greys of a strip along an edge: from 25 % to 75 % of its length, `across` of its width to
    // each side of its middle (its middle half by default),
    // leaving out where an arrow, another edge or a node lies over it.
    std::vector<float> Strip(const engine::RgbaImage& image, const engine::SceneObject* edge,
                             const GameClass::TotalLineLine& edges,
                             const engine::SceneObject& nodes, float across = 0.25f) const {
        const auto flat = [](engine::Vec3 p) { return engine::Vec3{p.x, p.y, 0}; };
        const auto* line = edge->Get<engine::LineView>();
        const engine::Vec3 a = flat(line->GetPosition(0)), b = flat(line->GetPosition(1));
        const engine::Vec3 d = b - a;
        const float length = d.Length();
        const engine::Vec3 side = engine::Vec3{-d.y, d.x, 0} * (1 / length);
        const auto covered = [&](engine::Vec3 at) {
            for (const auto& h : edges.LineObjects)
                if (const engine::SceneObject* arrow = h.Get()->FindChild("Arrow"))
                    if ((flat(arrow->position()) - at).Length() < 0.35f) return true;
            for (const engine::SceneObject* node : nodes.children())
                if ((flat(node->position()) - at).Length() < 0.4f) return true;
            for (const auto& h : edges.LineObjects) {
                // The other line of an edge drawn twice lies beside this one, not over it.
                if (h.Get() == edge || SameEnds(h.Get(), edge)) continue;
                const auto* other = h.Get()->Get<engine::LineView>();
                const engine::Vec3 p = flat(other->GetPosition(0)), q = flat(other->GetPosition(1));
                const engine::Vec3 pq = q - p;
                const float t = std::clamp(
                    ((at.x - p.x) * pq.x + (at.y - p.y) * pq.y) / (pq.x * pq.x + pq.y * pq.y), 0.0f,
                    1.0f);
                if ((p + pq * t - at).Length() < other->startWidth * 0.5f + 0.1f) return true;
            }
            return false;
        };
        std::vector<float> greys;
        for (float t = 0.25f; t <= 0.75f; t += 0.01f / length) {
            const engine::Vec3 at = a + d * t;
            if (covered(at)) continue;
            for (float s : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f})
                greys.push_back(GreyAt(image, at + side * (s * across * line->startWidth)));
        }
        return greys;
    }

    CtrlManager::ClickManager& Controller() {
        auto* click = world.FindFirstComponent<CtrlManager::ClickManager>();
        EXPECT_NE(click, nullptr);
        return *click;
    }
    // A few cells of the fill path from the start cell, laid as a finger would.
    void DrawFillPart(std::size_t cells) {
        auto* holder = world.FindFirstComponent<GameClass::TotalFillNode>();
        ASSERT_NE(holder, nullptr);
        std::map<int, const GameClass::AddFillNode*> byIndex;
        for (const auto& h : holder->FillObjects) {
            const auto* cell = h.Get()->Get<GameClass::AddFillNode>();
            byIndex[cell->CurrentIndex] = cell;
        }
        std::vector<int> path;
        for (const auto& [index, cell] : byIndex)
            if (cell->OrderValue == 1) path.push_back(index);
        ASSERT_EQ(path.size(), 1u);
        while (path.size() < cells) {
            const auto* head = byIndex.at(path.back());
            const auto next =
                std::find_if(head->NeighborList.begin(), head->NeighborList.end(), [&](int n) {
                    return byIndex.count(n) && byIndex.at(n)->OrderValue != 1 &&
                           std::find(path.begin(), path.end(), n) == path.end();
                });
            if (next == head->NeighborList.end()) break;
            path.push_back(*next);
        }
        ASSERT_TRUE(Controller().RestorePath(path));
        world.StepFrames(40);  // the step effects over
    }
    // The first edge and up to two more from its end, laid as a finger would.
    void DrawLinePart() {
        auto* edges = world.FindFirstComponent<GameClass::TotalLineLine>();
        ASSERT_NE(edges, nullptr);
        const auto& lines = edges->CurrentLevelLines;
        std::vector<int> path{lines[0].StartIndex(), lines[0].EndIndex()};
        std::vector<bool> used(lines.size());
        used[0] = true;
        for (int more = 0; more < 2; ++more)
            for (std::size_t k = 0; k < lines.size(); ++k) {
                if (used[k]) continue;
                int next = -1;
                if (lines[k].StartIndex() == path.back()) next = lines[k].EndIndex();
                if (lines[k].HaveDir() != 1 && lines[k].EndIndex() == path.back())
                    next = lines[k].StartIndex();
                if (next < 0) continue;
                std::vector<int> longer = path;
                longer.push_back(next);
                used[k] = true;
                path = longer;
                break;
            }
        while (path.size() > 2 && !Controller().RestorePath(path)) path.pop_back();
        if (path.size() == 2) {
            ASSERT_TRUE(Controller().RestorePath(path));
        }
        world.StepFrames(10);
    }
    bool Drawn(const engine::SceneObject* edge, const CtrlManager::BoardPalette& p) const {
        const engine::Color c = edge->Get<engine::LineView>()->startColor;
        return render_test::Near(c, p.pack, 0.02f);
    }
};

TEST_F(ColourCues, VisitedCellsAndDrawnEdgesShowTheirPackPatternInGreyscale) {
    SetPref(ConstDataParameter::FillTeach, 1);
    SetPref(ConstDataParameter::LineTeach, 1);
    SetPref(ConstDataParameter::ReverseTeach, 1);
    SetPref(CtrlManager::kColourCuesPref, 1);
    StartScene();
    constexpr int kLevel = 12;
    for (bool night : {false, true}) {
        if (GameGlobal::instance().IsNight() != night) ui->settings.ChangeSceneType();
        std::vector<Signature> cellPatterns, nodeShapes;
        for (int pack = 0; pack < 8; ++pack) {
            const std::string what = fmt::format("pack {} {}", pack, night ? "night" : "day");
            OpenLevel(ConstDataParameter::Mode::Fill, pack, kLevel);
            DrawFillPart(5);
            const CtrlManager::BoardPalette palette = CtrlManager::CurrentBoardPalette();
            const engine::RgbaImage fill =
                Shot(fmt::format("cues_fill_{}_{}", pack, night ? "n" : "d"));
            auto* cells = world.FindFirstComponent<GameClass::TotalFillNode>();
            ASSERT_NE(cells, nullptr) << what;
            const std::vector<int>& path = Controller().fillPath().TotalFillList;
            ASSERT_GE(path.size(), 3u) << what;
            float leastVisited = 1e9f, mostUnvisited = 0;
            for (const auto& h : cells->FillObjects) {
                const engine::SceneObject* cell = h.Get();
                const int index = cell->Get<GameClass::AddFillNode>()->CurrentIndex;
                if (index == path.back()) continue;  // the head wears its looping mark
                const bool visited = std::find(path.begin(), path.end(), index) != path.end();
                const engine::SceneObject* face = GameClass::Part(cell, 1);
                const float half = face->Get<engine::SpriteView>()->sprite->WorldSize().x *
                                   face->scaleInParent().x * cell->scaleInParent().x * 0.25f;
                const std::vector<float> patch = Patch(fill, cell->position(), half);
                const float spread = Spread(patch);
                if (visited) {
                    leastVisited = std::min(leastVisited, spread);
                    if (index == path[1]) cellPatterns.push_back(SignatureOf(patch));
                } else {
                    mostUnvisited = std::max(mostUnvisited, spread);
                }
            }
            EXPECT_GT(leastVisited, 30.0f) << what << ": a visited cell with little texture";
            EXPECT_LT(mostUnvisited, 4.0f) << what << ": an unvisited cell with texture";
            Leave();

            OpenLevel(ConstDataParameter::Mode::Line, pack, kLevel);
            DrawLinePart();
            const engine::RgbaImage line =
                Shot(fmt::format("cues_line_{}_{}", pack, night ? "n" : "d"));
            auto* edges = world.FindFirstComponent<GameClass::TotalLineLine>();
            auto* nodes = world.FindFirstComponent<GameClass::TotalLineNode>();
            ASSERT_NE(edges, nullptr) << what;
            ASSERT_NE(nodes, nullptr) << what;
            int drawn = 0;
            float leastDrawn = 1e9f, mostUndrawn = 0;
            for (const auto& h : edges->LineObjects) {
                // An edge not drawn is read in its core, inside its outline.
                const bool drawnEdge = Drawn(h.Get(), palette);
                const std::vector<float> strip =
                    Strip(line, h.Get(), *edges, *nodes->sceneObject(), drawnEdge ? 0.25f : 0.12f);
                if (strip.size() < 100) continue;  // too little of it in the open
                const float spread = Spread(strip);
                if (drawnEdge) {
                    ++drawn;
                    leastDrawn = std::min(leastDrawn, spread);
                } else {
                    mostUndrawn = std::max(mostUndrawn, spread);
                }
            }
            ASSERT_GE(drawn, 1) << what;
            EXPECT_GT(leastDrawn, 20.0f) << what << ": a drawn edge with little texture";
            EXPECT_LT(mostUndrawn, 8.0f) << what << ": an undrawn edge with texture";
            // A node without a hint number wears its pack's shape.
            const engine::SceneObject* node = nodes->sceneObject()->children().front();
            const float radius = 0.3f * node->scaleInParent().x;
            const std::vector<float> disc = Patch(line, node->position(), radius * 0.6f);
            EXPECT_GT(Spread(disc), 30.0f) << what << ": a node without its shape";
            nodeShapes.push_back(SignatureOf(disc));
            Leave();
        }
        for (std::size_t a = 0; a < cellPatterns.size(); ++a)
            for (std::size_t b = a + 1; b < cellPatterns.size(); ++b) {
                EXPECT_GT(Apart(cellPatterns[a], cellPatterns[b]), 0.15f)
                    << "cell patterns of packs " << a << " and " << b << (night ? " night" : "");
                EXPECT_GT(Apart(nodeShapes[a], nodeShapes[b]), 0.1f)
                    << "node shapes of packs " << a << " and " << b << (night ? " night" : "");
            }
    }
}

// The setting turned while a board is open: the cues come and go on the next frame, and with
// it off the board looks exactly as it did before the cues were made. A theme change repaints
// them in the new theme's ink.
TEST_F(ColourCues, TheSettingAndTheThemeRepaintAnOpenBoard) {
    SetPref(ConstDataParameter::FillTeach, 1);
    StartScene();
    OpenLevel(ConstDataParameter::Mode::Fill, 2, 12);
    DrawFillPart(4);
    const auto cues = [&] {
        std::vector<const engine::SpriteView*> shown;
        for (const auto* s : world.FindAllComponents<engine::SpriteView>(false))
            if (s->sprite && s->sprite->path.rfind("cue/", 0) == 0) shown.push_back(s);
        return shown;
    };
    // The visited cells but the head, whose looping mark changes from frame to frame.
    const auto visitedPatches = [&](const engine::RgbaImage& image) {
        std::vector<std::vector<float>> patches;
        const std::vector<int>& path = Controller().fillPath().TotalFillList;
        for (const auto& h : world.FindFirstComponent<GameClass::TotalFillNode>()->FillObjects) {
            const int index = h.Get()->Get<GameClass::AddFillNode>()->CurrentIndex;
            if (index != path.back() && std::find(path.begin(), path.end(), index) != path.end())
                patches.push_back(Patch(image, h.Get()->position(), 0.3f));
        }
        return patches;
    };
    const engine::RgbaImage plain = Shot("cues_toggle_off");
    EXPECT_TRUE(cues().empty());
    const std::size_t drawables = engine::CollectDrawItems(world).size();

    CtrlManager::SetColourCuesOn(true);
    const engine::RgbaImage cued = Shot("cues_toggle_on");
    EXPECT_EQ(cues().size(), 4u) << "one pattern on each visited cell";
    EXPECT_NE(visitedPatches(cued), visitedPatches(plain));
    for (const auto* cue : cues())
        EXPECT_EQ(cue->color, CtrlManager::InkOn(CtrlManager::CurrentBoardPalette().pack));

    ui->settings.ChangeSceneType();
    world.StepFrames(2);
    ASSERT_TRUE(GameGlobal::instance().IsNight());
    for (const auto* cue : cues())
        EXPECT_EQ(cue->color, CtrlManager::InkOn(CtrlManager::CurrentBoardPalette().pack));
    ui->settings.ChangeSceneType();
    world.StepFrames(2);

    CtrlManager::SetColourCuesOn(false);
    world.StepFrames(2);
    EXPECT_TRUE(cues().empty());
    EXPECT_EQ(visitedPatches(Shot("cues_toggle_off_again")), visitedPatches(plain));
    EXPECT_EQ(engine::CollectDrawItems(world).size(), drawables);
}

// A line hint numbers the nodes of the next edges: on those the number takes the place of the
// shape, which the other nodes keep.
TEST_F(ColourCues, AHintNumberTakesTheNodeShapesPlace) {
    SetPref(ConstDataParameter::LineTeach, 1);
    SetPref(ConstDataParameter::ReverseTeach, 1);
    SetPref(CtrlManager::kColourCuesPref, 1);
    StartScene();
    OpenLevel(ConstDataParameter::Mode::Line, 1, 12);
    ui->hintOffer.PressPromptBtn();
    world.StepFrames(300);  // every numbered disc has come
    auto* nodes = world.FindFirstComponent<GameClass::TotalLineNode>();
    ASSERT_NE(nodes, nullptr);
    int numbered = 0, shaped = 0;
    for (const engine::SceneObject* node : nodes->sceneObject()->children()) {
        const engine::SceneObject* shape = GameClass::Part(node, 0)->FindChild("cue");
        ASSERT_NE(shape, nullptr) << "node " << node->name;
        const bool number =
            GameClass::PartShown(node, 3) && !GameClass::PartText(node, 3)->text.empty();
        EXPECT_NE(shape->activeFlag(), number) << "node " << node->name;
        (number ? numbered : shaped) += 1;
    }
    EXPECT_GT(numbered, 0);
    EXPECT_GT(shaped, 0);
    Shot("cues_line_hint");
}

}  // namespace
