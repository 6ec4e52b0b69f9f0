// The contrast of what a player must tell apart, measured on the pixels of the app's own
// screens (levels opened through the menus, the panels over them), by day and by night, on a
// fill and a line level of every pack: board parts 3 : 1 against what they lie on and what they
// must be told from (an edge drawn twice not drawn, half drawn and fully drawn among them),
// texts 4.5 : 1 on their backgrounds, switch icons 3 : 1 on their panel. The table is printed
// whatever the outcome; every row must reach its figure.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "game/board/board_holders.h"
#include "game/board/board_view.h"
#include "game/board/legibility.h"
#include "game/rules/line_lattice.h"
#include "game/rules/solution_replay.h"
#include "game/screens/ui_helpers.h"
#include "platform/render/line_view.h"
#include "platform/ui/ui_layout.h"
#include "tests/render/drawn_screens_fixture.h"

using namespace screens_test;

namespace {

struct Pair {
    std::string where, what;
    float ratio;
    float needed;
};

class ContrastTable : public DrawnScreens {
  protected:
    // The pixel under a point of the game area (counted from the lower left).
    static engine::Color Pixel(const engine::RgbaImage& image, engine::Vec2 p) {
        return image.At(static_cast<int>(p.x), image.height - 1 - static_cast<int>(p.y));
    }
    engine::Vec2 OnScreen(engine::Vec3 worldPoint) const {
        return engine::Camera::Main(world)->WorldToScreen(worldPoint).xy();
    }
    // The strongest contrast against `against` among the pixels of a square around p: a part
    // told apart by its outline, its fill or its core counts by the best of them.
    static float Strongest(const engine::RgbaImage& image, engine::Vec2 p, float half,
                           engine::Color against) {
        float best = 1;
        for (float dy = -half; dy <= half; dy += 1)
            for (float dx = -half; dx <= half; dx += 1)
                best = std::max(
                    best, CtrlManager::ContrastRatio(Pixel(image, {p.x + dx, p.y + dy}), against));
        return best;
    }
    static engine::Rect Bounds(const engine::SceneObject* o) {
        engine::UiFrame frame;
        if (!o || !engine::ComputeUiFrame(*o, frame)) return {};
        return frame.Bounds();
    }
    // The most frequent colour of a rectangle of the frame: the background of a text.
    static engine::Color Commonest(const engine::RgbaImage& image, const engine::Rect& r) {
        std::map<std::uint32_t, int> count;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                const engine::Color c =
                    Pixel(image, {static_cast<float>(x), static_cast<float>(y)});
                ++count[(static_cast<std::uint32_t>(c.r * 255) << 16) |
                        (static_cast<std::uint32_t>(c.g * 255) << 8) |
                        static_cast<std::uint32_t>(c.b * 255)];
            }
        const auto most = std::max_element(count.begin(), count.end(),
                                           [](auto& a, auto& b) { return a.second < b.second; });
        if (most == count.end()) return {};
        return {(most->first >> 16) / 255.0f, ((most->first >> 8) & 0xFF) / 255.0f,
                (most->first & 0xFF) / 255.0f, 1};
    }
    // A text's ink on its background: the strongest pixel of its rectangle against the
    // commonest one.
    void Text(const engine::RgbaImage& image, const std::string& where, const std::string& what,
              const engine::SceneObject* text) {
        const engine::Rect r = Bounds(text);
        if (r.width <= 0) {
            ADD_FAILURE() << what << " not shown";
            return;
        }
        const engine::Color background = Commonest(image, r);
        float best = 1;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                best = std::max(
                    best,
                    CtrlManager::ContrastRatio(
                        Pixel(image, {static_cast<float>(x), static_cast<float>(y)}), background));
        pairs.push_back({where, what, best, 4.5f});
    }
    // An icon against the panel around it (the pixel just left of its rectangle).
    void Icon(const engine::RgbaImage& image, const std::string& where, const std::string& what,
              const engine::SceneObject* icon) {
        const engine::Rect r = Bounds(icon);
        const engine::Color panel = Pixel(image, {r.x - 3, r.y + r.height / 2});
        pairs.push_back(
            {where, what,
             Strongest(image, {r.x + r.width / 2, r.y + r.height / 2}, r.width / 2 - 1, panel), 3});
    }

    void FillBoard(int pack, const std::string& where) {
        OpenLevel(ConstDataParameter::Mode::Fill, pack, 40);
        const std::vector<int> path = FillSolution();
        ASSERT_GE(path.size(), 4u);
        const float spacing = std::abs(OnScreen(FillCell(path[1])->position()).x -
                                       OnScreen(FillCell(path[0])->position()).x) +
                              std::abs(OnScreen(FillCell(path[1])->position()).y -
                                       OnScreen(FillCell(path[0])->position()).y);
        const float inside = spacing * 0.42f;
        // Two cells visited; the last cell of the solution is left unvisited.
        StrokeFillCells(path, 0, 2);
        world.StepFrames(30);
        engine::RgbaImage image = Frame(where + "-fill");
        const engine::Color backdrop = Pixel(image, {2, image.height / 2.0f});
        const engine::Vec2 unvisitedAt = OnScreen(FillCell(path.back())->position());
        const engine::Color unvisited = Pixel(image, unvisitedAt);
        // The first cell: visited, without the head's mark.
        const engine::Vec2 visitedAt = OnScreen(FillCell(path[0])->position());
        const engine::Color visited = Pixel(image, visitedAt);
        pairs.push_back({where, "cell not visited / backdrop",
                         Strongest(image, unvisitedAt, inside, backdrop), 3});
        pairs.push_back({where, "cell visited / cell not visited",
                         CtrlManager::ContrastRatio(visited, unvisited), 3});
        pairs.push_back(
            {where, "cell visited / backdrop", Strongest(image, visitedAt, inside, backdrop), 3});
        if (auto* holes = world.FindIncludingInactive("TotalSquareManager");
            holes && holes->ChildCount() > 0) {
            const engine::Color hole = Pixel(image, OnScreen(holes->GetChild(0)->position()));
            // A hole is told from the cells still to visit. It need not be told from the
            // backdrop: both are where no cell is.
            pairs.push_back(
                {where, "hole / cell not visited", CtrlManager::ContrastRatio(hole, unvisited), 3});
        }
        // The hint from a clean board: its stroke over the cells and across the gaps.
        ui->Restart();
        world.StepFrames(2);
        ui->hintOffer.PressPromptBtn();
        world.StepFrames(150);
        image = Frame(where + "-fill-hint");
        const engine::Vec2 a = OnScreen(FillCell(path[1])->position());
        const engine::Vec2 b = OnScreen(FillCell(path[2])->position());
        pairs.push_back({where, "hint stroke / cell under it",
                         Strongest(image, a, inside * 0.5f, unvisited), 3});
        // Across the stroke halfway between two cells, clear of the cells beside them.
        const engine::Vec2 gap{(a.x + b.x) / 2, (a.y + b.y) / 2};
        const engine::Vec2 across =
            std::abs(a.x - b.x) > std::abs(a.y - b.y) ? engine::Vec2{0, 1} : engine::Vec2{1, 0};
        float gapBest = 1;
        for (float t = -spacing * 0.3f; t <= spacing * 0.3f; t += 1)
            gapBest = std::max(
                gapBest, CtrlManager::ContrastRatio(
                             Pixel(image, {gap.x + across.x * t, gap.y + across.y * t}), backdrop));
        pairs.push_back({where, "hint stroke / backdrop between cells", gapBest, 3});
        Leave();
    }

    // The foot of the perpendicular from p onto a line's course.
    static engine::Vec3 Foot(engine::Vec3 p, const engine::LineView& line) {
        const engine::Vec3 a = line.GetPosition(0), d = line.GetPosition(1) - a;
        const float t = ((p.x - a.x) * d.x + (p.y - a.y) * d.y) / (d.x * d.x + d.y * d.y);
        return {a.x + d.x * t, a.y + d.y * t, 0};
    }
    // Where to look at an edge object: a point along its line, as far from the arrows of the
    // edges given as the middle half of it allows.
    engine::Vec3 ClearOfArrows(const engine::SceneObject* edge,
                               const std::vector<const engine::SceneObject*>& near) const {
        const auto* line = edge->Get<engine::LineView>();
        const engine::Vec3 p0 = line->GetPosition(0), p1 = line->GetPosition(1);
        engine::Vec3 best = p0 + (p1 - p0) * 0.5f;
        float clearest = -1;
        for (float t = 0.25f; t <= 0.75f; t += 0.025f) {
            const engine::Vec3 at = p0 + (p1 - p0) * t;
            float clearance = 1e9f;
            for (const engine::SceneObject* other : near)
                if (const engine::SceneObject* arrow = other->FindChild("Arrow"))
                    clearance = std::min(clearance, (arrow->position().xy() - at.xy()).Length());
            if (clearance > clearest) {
                clearest = clearance;
                best = at;
            }
        }
        return best;
    }

    // The edges of the line board showing, as the board pairs them, and its stored solution.
    struct LineLevel {
        std::vector<CtrlManager::EdgeEnds> ends;
        std::vector<CtrlManager::LineEdge> solution;
        std::vector<std::pair<int, int>> twins;  // the copies of each edge drawn twice
    };
    LineLevel ReadLineLevel() {
        LineLevel level;
        for (const auto& l :
             world.FindFirstComponent<GameClass::TotalLineLine>()->CurrentLevelLines) {
            level.ends.push_back({l.StartIndex(), l.EndIndex()});
            level.solution.push_back({l.StartIndex(), l.EndIndex(), l.HaveDir(), false});
        }
        level.twins = CtrlManager::FindSameLines(level.ends);
        return level;
    }

    void LineBoard(int pack, const std::string& where) {
        OpenLevel(ConstDataParameter::Mode::Line, pack, 40);
        const engine::RgbaImage image = Frame(where + "-line");
        const engine::Color backdrop = Pixel(image, {2, image.height / 2.0f});
        auto* edges = world.FindFirstComponent<GameClass::TotalLineLine>();
        auto* nodes = world.FindFirstComponent<GameClass::TotalLineNode>();
        ASSERT_TRUE(edges && nodes && !edges->LineObjects.empty());
        const LineLevel level = ReadLineLevel();
        std::vector<bool> paired(level.ends.size(), false);
        for (const auto& [a, b] : level.twins)
            paired[static_cast<std::size_t>(a)] = paired[static_cast<std::size_t>(b)] = true;
        // An edge drawn once.
        const auto single = std::find(paired.begin(), paired.end(), false);
        ASSERT_NE(single, paired.end());
        const engine::SceneObject* once =
            edges->LineObjects[static_cast<std::size_t>(single - paired.begin())].Get();
        const engine::Vec2 edgeAt = OnScreen(ClearOfArrows(once, {once}));
        const engine::Color edge = Pixel(image, edgeAt);
        const engine::Vec2 nodeAt = OnScreen(nodes->sceneObject()->GetChild(0)->position());
        const engine::Color node = Pixel(image, nodeAt);
        pairs.push_back(
            {where, "edge not drawn / backdrop", Strongest(image, edgeAt, 4, backdrop), 3});
        pairs.push_back(
            {where, "node, edge drawn / backdrop", Strongest(image, nodeAt, 6, backdrop), 3});
        pairs.push_back(
            {where, "edge drawn / edge not drawn", CtrlManager::ContrastRatio(node, edge), 3});
        // The arrow of a one-way edge not drawn, on the core of its edge.
        for (std::size_t k = 0; k < level.ends.size(); ++k) {
            const engine::SceneObject* oneWay = edges->LineObjects[k].Get();
            const engine::SceneObject* arrow = oneWay->FindChild("Arrow");
            if (paired[k] || !arrow) continue;
            const engine::Color core = Pixel(image, OnScreen(ClearOfArrows(oneWay, {oneWay})));
            pairs.push_back({where, "arrow / edge not drawn",
                             Strongest(image, OnScreen(arrow->position()), 6, core), 3});
            break;
        }
        Leave();
    }

    // An edge drawn twice: two lines side by side, each drawn by one pass. Its looks not drawn,
    // half drawn (one line drawn) and fully drawn, on the first level from 40 on with such an
    // edge whose second pass is not the solution's last step, the solution played by touch
    // until both of its lines are drawn (so that the board is not completed).
    void TwiceDrawnEdge(int pack, const std::string& where) {
        LineLevel level;
        std::vector<std::pair<int, int>>::const_iterator twin;
        for (int n = 40;; ++n) {
            ASSERT_LE(n, 60) << where << ": no level from 40 to 60 to show an edge drawn twice";
            OpenLevel(ConstDataParameter::Mode::Line, pack, n);
            level = ReadLineLevel();
            twin = std::find_if(level.twins.begin(), level.twins.end(), [&](const auto& t) {
                return static_cast<std::size_t>(std::max(t.first, t.second)) + 1 <
                       level.ends.size();
            });
            if (twin != level.twins.end()) break;
            Leave();
        }
        engine::RgbaImage image = Frame(where + "-twice");
        const engine::Color backdrop = Pixel(image, {2, image.height / 2.0f});
        auto* edges = world.FindFirstComponent<GameClass::TotalLineLine>();
        auto* nodes = world.FindFirstComponent<GameClass::TotalLineNode>();
        // Plain names, not a structured binding: the lambdas below capture them.
        const int first = twin->first, second = twin->second;
        const engine::SceneObject* copy[2] = {
            edges->LineObjects[static_cast<std::size_t>(first)].Get(),
            edges->LineObjects[static_cast<std::size_t>(second)].Get()};
        const engine::Vec3 along[2] = {ClearOfArrows(copy[0], {copy[0], copy[1]}),
                                       ClearOfArrows(copy[1], {copy[0], copy[1]})};
        // The middle of each line, straight across from the seam between them.
        const engine::Vec3 seam = (along[0] + along[1]) * 0.5f;
        const engine::Vec2 at[2] = {OnScreen(Foot(seam, *copy[0]->Get<engine::LineView>())),
                                    OnScreen(Foot(seam, *copy[1]->Get<engine::LineView>()))};
        pairs.push_back({where, "edge drawn twice, not drawn / backdrop",
                         Strongest(image, OnScreen(seam), (at[0] - at[1]).Length(), backdrop), 3});
        const engine::Color notDrawn[2] = {Pixel(image, at[0]), Pixel(image, at[1])};

        const std::vector<int> path = CtrlManager::LineSolutionNodes(level.solution);
        const auto drawn = [&] {
            int count = 0;
            for (const int k : {first, second})
                if (edges->CurrentLevelLines[static_cast<std::size_t>(k)].IsConnect()) ++count;
            return count;
        };
        const auto nodeOnScreen = [&](int logicIndex) {
            for (const engine::SceneObject* n : nodes->sceneObject()->children())
                if (n->Get<GameClass::AddLineNode>()->Node.LogicIndex() == logicIndex)
                    return OnScreen(n->position());
            ADD_FAILURE() << "no node " << logicIndex;
            return engine::Vec2{};
        };
        world.input().InjectDown(0, nodeOnScreen(path[0]));
        world.Step();
        std::size_t step = 1;
        const auto strokeUntil = [&](int lines) {
            for (; step < path.size() && drawn() < lines; ++step) {
                world.input().InjectMove(0, nodeOnScreen(path[step]));
                world.Step();
            }
            world.StepFrames(10);
        };
        strokeUntil(1);
        ASSERT_EQ(drawn(), 1) << where << ": the stroke drew one line of the edge drawn twice";
        const int done =
            edges->CurrentLevelLines[static_cast<std::size_t>(first)].IsConnect() ? 0 : 1;
        const int open = 1 - done;
        image = Frame(where + "-twice-half");
        const engine::Color halfDone = Pixel(image, at[done]), halfOpen = Pixel(image, at[open]);
        pairs.push_back({where, "edge drawn twice, line drawn / not drawn",
                         CtrlManager::ContrastRatio(halfDone, halfOpen), 3});
        pairs.push_back({where, "edge drawn twice, half drawn / not drawn",
                         CtrlManager::ContrastRatio(halfDone, notDrawn[done]), 3});
        pairs.push_back({where, "edge drawn twice, line drawn / backdrop",
                         Strongest(image, at[done], 1, backdrop), 3});
        strokeUntil(2);
        ASSERT_EQ(drawn(), 2) << where << ": the stroke drew both lines of the edge drawn twice";
        image = Frame(where + "-twice-full");
        pairs.push_back({where, "edge drawn twice, fully / half drawn",
                         CtrlManager::ContrastRatio(Pixel(image, at[open]), halfOpen), 3});
        world.input().InjectUp(0);
        world.Step();
        Leave();
    }

    void Panels(const std::string& where) {
        OpenLevel(ConstDataParameter::Mode::Fill, 0, 3);
        engine::RgbaImage image = Frame(where + "-game");
        Text(image, where, "level title",
             ui->ModeAndLevelTxt_d->sceneObject()->activeWithParents()
                 ? ui->ModeAndLevelTxt_d->sceneObject()
                 : ui->ModeAndLevelTxt->sceneObject());
        Text(image, where, "hint count on its badge",
             At(Shown(DisplayPanel::GamePanel), "Hint/Badge/Count"));
        SolveAndWaitForCompletion();
        image = Frame(where + "-completion");
        engine::SceneObject* card = At(Shown(DisplayPanel::OverPanel), "Card");
        Text(image, where, "Next on its button", At(card, "Next/Text"));
        Text(image, where, "Replay on its button", At(card, "Replay/Text"));
        Text(image, where, "best line on the card", At(card, "Best"));
        Tap(At(card, "Home"), 30);
        ui->settings.ShowSetting();
        world.StepFrames(40);
        image = Frame(where + "-settings");
        engine::SceneObject* labels = At(PanelObject(DisplayPanel::SettingPanel),
                                         GameGlobal::instance().IsNight() ? "Panel_n" : "Panel_d");
        Text(image, where, "settings label", At(labels, "Label0"));
        Icon(image, where, "switch off (colour cues)",
             At(PanelObject(DisplayPanel::SettingPanel), "ColourCues"));
        ui->settings.PressBtnFromSettingToStart();
        world.StepFrames(40);
        ui->selection.EnterFillMode();
        world.StepFrames(40);
        image = Frame(where + "-packs");
        Text(image, where, "pack count",
             At(Shown(DisplayPanel::SelectPanel), "PackList/Pack0/Pass"));
        Text(image, where, "stars of the mode",
             At(Shown(DisplayPanel::SelectPanel), "PackList/Title/Stars"));
        ui->selection.ClickSingleDifficultyBtn(Store().FillLevels[0], 0, DisplayPanel::SelectPanel);
        world.StepFrames(40);
        image = Frame(where + "-grid");
        // The newest open level, on the page the grid opens at, in the pack colour.
        Text(image, where, "level number on its button",
             At(LevelButton(Store().FillLevels[0].OpenLevel), "Number"));
        Text(image, where, "level number, locked",
             At(LevelButton(Store().FillLevels[0].OpenLevel + 1), "Number"));
        ui->ReturnMainPanel();
        world.StepFrames(20);
        // The gold buttons of the hint panel and of a tenth level's gift.
        OpenLevel(ConstDataParameter::Mode::Fill, 0, 4);
        ui->hintOffer.ShowTipsPanel();
        world.StepFrames(20);
        image = Frame(where + "-hint-panel");
        Text(image, where, "+1 on gold", At(Shown(DisplayPanel::PromptPanel), "Card/Video/One"));
        ui->hintOffer.CloseShowTips();
        engine::SceneObject* gift = PanelObject(DisplayPanel::GetHintPanel);
        UIManager::Show(gift, true);
        ui->SetSceneType(gift);
        world.StepFrames(5);
        image = Frame(where + "-gift");
        Text(image, where, "CLAIM x 3 on gold",
             At(Shown(DisplayPanel::GetHintPanel), "Card/Video/Text"));
        UIManager::Show(gift, false);
        Leave();
    }

    void Measure(bool night) {
        UIManager::MyGameTimer::clockHour = [night] { return night ? 22 : 12; };
        SetPref(ConstDataParameter::FillTeach, 1);
        SetPref(ConstDataParameter::LineTeach, 1);
        SetPref(ConstDataParameter::ReverseTeach, 1);  // no lesson pop-up over the boards
        SetPref(ConstDataParameter::Prompt, 99);       // a hint on every board
        StartScene();
        const std::string theme = night ? "night" : "day";
        for (int pack = 0; pack < 8; ++pack) {
            const std::string where =
                theme + " " + ConstDataParameter::Instance().DifficultyEnglishLanguage[pack];
            FillBoard(pack, where);
            LineBoard(pack, where);
            TwiceDrawnEdge(pack, where);
        }
        Panels(theme);
        // The table, then the verdicts.
        std::printf("\n%-16s %-44s %7s %6s\n", "where", "pair", "ratio", "needed");
        for (const Pair& p : pairs)
            std::printf("%-16s %-44s %7.2f %6.1f%s\n", p.where.c_str(), p.what.c_str(), p.ratio,
                        p.needed, p.ratio < p.needed ? "  < too low" : "");
        std::fflush(stdout);
        for (const Pair& p : pairs) EXPECT_GE(p.ratio, p.needed) << p.where << ": " << p.what;
    }

    std::vector<Pair> pairs;
};

TEST_F(ContrastTable, ByDay) {
    Measure(false);
}

TEST_F(ContrastTable, ByNight) {
    Measure(true);
}

}  // namespace
