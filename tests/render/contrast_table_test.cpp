// The contrast of what a player must tell apart, measured on the pixels of the app's own
// screens (levels opened through the menus, the panels over them), by day and by night, on a
// fill and a line level of every pack: board parts 3 : 1 against what they lie on and what they
// must be told from, texts 4.5 : 1 on their backgrounds, switch icons 3 : 1 on their panel. The
// table is printed whatever the outcome.
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "game/board/board_holders.h"
#include "game/board/board_view.h"
#include "game/board/legibility.h"
#include "game/screens/ui_helpers.h"
#include "platform/render/line_view.h"
#include "platform/ui/ui_layout.h"
#include "tests/render/drawn_screens_fixture.h"

using namespace screens_test;

namespace {

struct Pair {
    std::string where, what;
    float ratio;
    float needed;  // 0: shown for information only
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
            pairs.push_back(
                {where, "hole / cell not visited", CtrlManager::ContrastRatio(hole, unvisited), 3});
            pairs.push_back(
                {where, "hole / backdrop", CtrlManager::ContrastRatio(hole, backdrop), 0});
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

    void LineBoard(int pack, const std::string& where) {
        OpenLevel(ConstDataParameter::Mode::Line, pack, 40);
        const engine::RgbaImage image = Frame(where + "-line");
        const engine::Color backdrop = Pixel(image, {2, image.height / 2.0f});
        auto* edges = world.FindFirstComponent<GameClass::TotalLineLine>();
        auto* nodes = world.FindFirstComponent<GameClass::TotalLineNode>();
        ASSERT_TRUE(edges && nodes && !edges->LineObjects.empty());
        // An edge drawn once (the lines of one drawn twice are told by their pair).
        const engine::LineView* line = edges->LineObjects[0].Get()->Get<engine::LineView>();
        for (const auto& h : edges->LineObjects)
            if (const engine::SceneObject* core = h.Get()->FindChild(CtrlManager::kEdgeCore);
                core && core->activeFlag()) {
                line = h.Get()->Get<engine::LineView>();
                break;
            }
        const engine::Vec2 edgeAt =
            OnScreen(line->GetPosition(0) + (line->GetPosition(1) - line->GetPosition(0)) * 0.3f);
        const engine::Color edge = Pixel(image, edgeAt);
        const engine::Vec2 nodeAt = OnScreen(nodes->sceneObject()->GetChild(0)->position());
        const engine::Color node = Pixel(image, nodeAt);
        pairs.push_back(
            {where, "edge not drawn / backdrop", Strongest(image, edgeAt, 4, backdrop), 3});
        pairs.push_back(
            {where, "node, edge drawn / backdrop", Strongest(image, nodeAt, 6, backdrop), 3});
        pairs.push_back(
            {where, "edge drawn / edge not drawn", CtrlManager::ContrastRatio(node, edge), 3});
        // An edge drawn twice is two thin lines in the outline colour, told from the drawn ones
        // by hue: shown for information.
        for (const auto& h : edges->LineObjects) {
            const auto* thin = h.Get()->Get<engine::LineView>();
            if (thin->startWidth >= 0.15f) continue;
            const engine::Vec2 at = OnScreen(thin->GetPosition(0) +
                                             (thin->GetPosition(1) - thin->GetPosition(0)) * 0.3f);
            pairs.push_back({where, "edge drawn twice, not drawn / backdrop",
                             Strongest(image, at, 2, backdrop), 0});
            pairs.push_back({where, "edge drawn twice, drawn / not drawn",
                             CtrlManager::ContrastRatio(node, Pixel(image, at)), 0});
            break;
        }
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
        }
        Panels(theme);
        // The table, then the verdicts.
        std::printf("\n%-16s %-40s %7s %6s\n", "where", "pair", "ratio", "needed");
        for (const Pair& p : pairs)
            std::printf("%-16s %-40s %7.2f %6s%s\n", p.where.c_str(), p.what.c_str(), p.ratio,
                        p.needed > 0 ? fmt::format("{:.1f}", p.needed).c_str() : "-",
                        p.needed > 0 && p.ratio < p.needed ? "  < too low" : "");
        std::fflush(stdout);
        for (const Pair& p : pairs)
            if (p.needed > 0) {
                EXPECT_GE(p.ratio, p.needed) << p.where << ": " << p.what;
            }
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
