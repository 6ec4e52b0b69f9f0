// Where the screens put what a finger can press, through the app's own start with the desktop
// host's banner showing, on a narrow, the default, a squat and a wide window: nothing that
// answers a touch lies under the banner strip or over another one, the start panel's notice
// and promotion keep clear of its rows, and the host's toasts keep clear of the buttons and
// read plainly.
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "app_start_fixture.h"
#include "game/screens/promotions.h"
#include "platform/host/desktop_ad_cards.h"
#include "platform/host/simulated_host.h"
#include "platform/render/screen_layout.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "servicelib/promo/adapt_screen.h"
#include "servicelib/promo/role_scroll.h"

using namespace app_start_test;
using screens_test::DisplayPanel;

namespace {

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

std::string Describe(const engine::Rect& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << " " << r.width << " x " << r.height << ")";
    return out.str();
}

bool Within(const engine::SceneObject* object, const engine::SceneObject* ancestor) {
    for (; object; object = object->parent())
        if (object == ancestor) return true;
    return false;
}

class ScreensLayout : public AppStart {
  protected:
    ScreensLayout() {
        engine::HostProfile profile;
        profile.fallback.latency = 0.2;
        desktop = std::make_unique<engine::SimulatedHost>(profile);
        engine::HostActivity::SetCurrent(desktop.get());
    }
    ~ScreensLayout() override { engine::HostActivity::SetCurrent(nullptr); }

    struct Shape {
        int width, height;
    };
    static constexpr Shape kShapes[] = {{300, 900}, {450, 800}, {720, 1000}, {1280, 720}};

    // The window's game area, as the window lays it out.
    void UseWindow(Shape shape) {
        const engine::ScreenLayout layout = engine::ComputeScreenLayout(shape.width, shape.height);
        world.SetScreenSize(layout.viewport.w, layout.viewport.h);
        // The interface and the camera fitted to the shape, as a start at that size fits them.
        if (auto* camera = engine::Camera::Main(world)) camera->baseHalfHeight = 10.0f;
        if (auto* adapt = world.FindFirstComponent<VantorLib::AdaptScreen>()) adapt->Wake();
        world.StepFrames(2);
    }
    engine::Rect Frame(const engine::SceneObject& object) {
        engine::UiFrame frame;
        EXPECT_TRUE(engine::ComputeUiFrame(object, frame)) << object.name;
        return frame.Bounds();
    }
    bool OnScreen(const engine::Rect& r) const {
        return Overlap(r, {0, 0, static_cast<float>(world.screenWidth()),
                           static_cast<float>(world.screenHeight())});
    }
    engine::SceneObject* Host(const std::string& name) const {
        return world.FindIncludingInactive(name);
    }

    // What answers a touch on screen now: the game's shown buttons and the carousel's drag area.
    struct Touchable {
        const engine::SceneObject* object;
        engine::Rect rect;
    };
    std::vector<Touchable> Touchables() {
        std::vector<Touchable> out;
        const engine::SceneObject* cards = Host("DesktopHostCards");
        auto add = [&](const engine::SceneObject* o) {
            if (!o->activeWithParents() || Within(o, cards)) return;
            const engine::Rect r = Frame(*o);
            if (OnScreen(r)) out.push_back({o, r});
        };
        for (const engine::Button* b : world.FindAllComponents<engine::Button>())
            if (b->IsInteractable()) add(b->sceneObject());
        for (const VantorLib::RoleScroll* s : world.FindAllComponents<VantorLib::RoleScroll>())
            add(s->sceneObject());
        return out;
    }
    // Nothing that answers a touch under the banner strip, nor two of them one over the other
    // (a carousel and the level buttons on its pages excepted).
    void CheckTouchables(const std::string& where) {
        const engine::Rect strip = Frame(*Host("BannerStrip"));
        const std::vector<Touchable> all = Touchables();
        EXPECT_FALSE(all.empty()) << where;
        for (std::size_t i = 0; i < all.size(); ++i) {
            EXPECT_FALSE(Overlap(all[i].rect, strip))
                << all[i].object->name << " " << Describe(all[i].rect) << " under the banner strip "
                << Describe(strip) << ", " << where;
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                if (Within(all[i].object, all[j].object) || Within(all[j].object, all[i].object))
                    continue;
                EXPECT_FALSE(Overlap(all[i].rect, all[j].rect))
                    << all[i].object->name << " over " << all[j].object->name << ", " << where;
            }
        }
    }
    // Each screen reached by `reach`, checked on every window shape.
    void OnEveryShape(const std::string& screen, const std::function<void()>& check) {
        for (const Shape shape : kShapes) {
            UseWindow(shape);
            SCOPED_TRACE(screen + " at " + std::to_string(shape.width) + " x " +
                         std::to_string(shape.height));
            check();
        }
        UseWindow({450, 800});
    }
    // The app started and the first banner up (it comes at 20 s).
    void StartWithBanner() {
        StartApp();
        world.StepFrames(21 * 60);
        ASSERT_TRUE(Host("BannerStrip")->activeWithParents());
        ui = screens_test::UserInterfaceManager::instance;
        ASSERT_NE(ui, nullptr);
    }

    std::unique_ptr<engine::SimulatedHost> desktop;
};

TEST_F(ScreensLayout, NothingThatAnswersATouchLiesUnderTheBannerOrOverAnother) {
    SetPref(screens_test::ConstDataParameter::FillTeach, 1);
    StartWithBanner();
    const auto here = [&](const std::string& screen) {
        OnEveryShape(screen, [&] { CheckTouchables(screen); });
    };
    here("start panel");
    ui->settings.ShowSetting();
    world.StepFrames(30);
    here("settings");
    ui->settings.PressBtnFromSettingToStart();
    Store().FillLevels[0].OpenLevel = 3;
    ui->selection.EnterFillMode();
    world.StepFrames(30);
    here("pack list");
    ui->selection.ClickSingleDifficultyBtn(Store().FillLevels[0], 0, DisplayPanel::SelectPanel);
    world.StepFrames(30);
    here("level grid");
    Tap(LevelButton(3));  // a level past the lessons, with the board's buttons
    world.StepFrames(60);
    ASSERT_TRUE(PanelShown(DisplayPanel::GamePanel));
    here("game panel");
    ui->ShowPausePanel();
    here("pause panel");
    ui->ClosePausePanel();
    ui->hintOffer.ShowTipsPanel();
    here("hint panel");
    ui->hintOffer.CloseShowTips();
    SolveAndWaitForCompletion();
    ASSERT_TRUE(PanelShown(DisplayPanel::OverPanel));
    here("completion panel");
    // The host's toast of the score is up now: clear of every button, and the score plain.
    const engine::SceneObject* toast = Host("HostToast");
    ASSERT_TRUE(toast->activeWithParents());
    EXPECT_EQ(Host("HostToastText")->Get<engine::Text>()->text, "Leaderboard: score 1 submitted");
    OnEveryShape("the score's toast", [&] {
        const engine::Rect r = Frame(*toast);
        for (const Touchable& t : Touchables())
            EXPECT_FALSE(Overlap(r, t.rect)) << "the toast over " << t.object->name;
        EXPECT_FALSE(Overlap(r, Frame(*Host("BannerStrip"))));
    });
}

TEST_F(ScreensLayout, TheStartPanelsNoticeAndPromotionKeepClearOfItsRows) {
    // A file where the data folder should be: the start panel says progress will not be saved.
    const std::string blocked = dataDir_ + "/in-the-way";
    std::ofstream(blocked) << "x";
    engine::paths::Configure(blocked, std::string(STRANDIX_SOURCE_DIR) + "/assets");
    StartWithBanner();
    engine::SceneObject* start = PanelObject(DisplayPanel::StartPanel);
    engine::Image* gif = UIManager::PlacePromoGifDisplay(start);
    gif->sceneObject()->SetActiveFlag(true);  // as when a promotion plays
    engine::SceneObject* variant = Shown(DisplayPanel::StartPanel);
    engine::SceneObject* notice = At(variant, "SaveNotice");
    ASSERT_NE(notice, nullptr);
    const std::vector<std::string> rows = {
        "Logo",         "Modes/FillMode", "Modes/LineMode", "Daily/DailyFill", "Daily/DailyLine",
        "Daily/Streak", "Daily/Calendar", "Buttons/Rank",   "Buttons/Setting"};
    OnEveryShape("start panel", [&] {
        for (const std::string& row : rows) {
            const engine::Rect r = Frame(*At(variant, row));
            EXPECT_FALSE(Overlap(Frame(*gif->sceneObject()), r)) << "the promotion over " << row;
            EXPECT_FALSE(Overlap(Frame(*notice), r)) << "the notice over " << row;
        }
        const engine::Rect screen{0, 0, static_cast<float>(world.screenWidth()),
                                  static_cast<float>(world.screenHeight())};
        const engine::Rect n = Frame(*notice);
        EXPECT_TRUE(n.x >= screen.x && n.y >= screen.y && n.x + n.width <= screen.width &&
                    n.y + n.height <= screen.height)
            << "the notice off the screen " << Describe(n);
    });
    engine::paths::Configure(dataDir_, std::string(STRANDIX_SOURCE_DIR) + "/assets");
}

TEST_F(ScreensLayout, ToastsShortenAWordTooLongForTheirLine) {
    const std::string address =
        "https://play.example.com/store/apps/details?id=com.vantor.strandix.puzzle";
    const std::string shown =
        engine::DesktopAdCards::FitToastText("Store: a phone opens " + address);
    EXPECT_EQ(shown.rfind("Store: a phone opens https://play.example.com…", 0), 0u) << shown;
    std::istringstream words(shown);
    for (std::string word; words >> word;) EXPECT_LE(word.size(), 40u) << word;
    EXPECT_NE(shown.find("ix.puzzle"), std::string::npos) << "the end of the address stays";
    // Words that fit, and texts of another script, stay as they are.
    EXPECT_EQ(engine::DesktopAdCards::FitToastText("Leaderboard: score 12 submitted"),
              "Leaderboard: score 12 submitted");
    EXPECT_EQ(engine::DesktopAdCards::FitToastText("排行榜：分数已提交"), "排行榜：分数已提交");
}

}  // namespace
