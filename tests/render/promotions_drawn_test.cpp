// The maker's promotions through the app's own start against the sample server: the start
// panel plays a served GIF, and the setting panel's more-games button opens the list of the
// served games with their icons. With STRANDIX_SCREENSHOT_DIR set, the frames are written
// there.
#include <algorithm>
#include <chrono>
#include <thread>

#include "maker_server.h"
#include "platform/host/scripted_host.h"
#include "servicelib/promo/gif_image.h"
#include "servicelib/promo/gif_play_manager.h"
#include "servicelib/promo/more_game_cell.h"
#include "servicelib/promo/more_game_data_source.h"
#include "tests/game/app_start_fixture.h"
#include "tests/render/drawn_screens_fixture.h"

using namespace screens_test;

namespace {

// Runs the app's own start, drawn offscreen, with a scripted host in place of the device and a
// server living in the test process. The constructor installs the host before SetUp makes the
// backend; a test then sets its preference, loads the scene through StartServed or by itself, and
// steps and taps its way on. Which way the more-games button went is read from the host's count of
// openUrl calls.
class PromotionsDrawn : public DrawnScreens {
  protected:
    PromotionsDrawn() {
        app_start_test::ResetLibrary();
        engine::HostActivity::SetCurrent(&host);
    }
    // This body runs before the members are destroyed, so the current-host pointer is cleared
    // while the host still exists.
    ~PromotionsDrawn() override {
        engine::HostActivity::SetCurrent(nullptr);
        app_start_test::ResetLibrary();
    }
    // A failed ASSERT in here returns from this helper only, and the calling test goes on; hence
    // its own check of ui.
    void StartServed() {
        std::string error;
        ASSERT_GT(server.Start(std::string(STRANDIX_SOURCE_DIR) + "/tools/maker-server/sample",
                               "127.0.0.1", 0, &error),
                  0)
            << error;
        // The address exists only once the server has started, and it must be set before the scene
        // loads and takes its first step.
        VantorLib::ConfigServer::SetBaseAddress(server.BaseAddress());
        world.LoadScene(app::GameScene());
        world.Step();
        ui = UserInterfaceManager::instance;
    }
    // Frames with real time for the downloads, until `done` or five seconds.
    bool StepUntil(const std::function<bool()>& done) {
        // 2500 rounds of 2 ms sleep make the five seconds; the time the steps take comes on top. A
        // condition that already holds costs no step.
        for (int k = 0; k < 2500 && !done(); ++k) {
            world.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asked once more, so a condition met by the very last step still counts.
        return done();
    }
    static bool IconsIn() {
        // Exactly three, matching the titles compared below: with another number of games in the
        // sample, the wait would run to its limit and fail.
        const auto& rows = VantorLib::MoreGameDataSource::instance().cellList;
        return rows.size() == 3;
    }

    engine::ScriptedHost host;
    maker_server::MakerServer server;
};

}  // namespace

TEST_F(PromotionsDrawn, TheStartPanelPlaysAServedGifAndMoreGamesOpensTheServedList) {
    SetPref(ConstDataParameter::FillTeach, 1);
    StartServed();
    ASSERT_NE(ui, nullptr);
    engine::SceneObject* gif = world.FindIncludingInactive("PromoGif");
    ASSERT_NE(gif, nullptr);
    // The display draws once the frames of the GIF it shows are decoded.
    ASSERT_TRUE(StepUntil([&] {
        return gif->activeWithParents() && gif->Get<engine::Image>()->sprite && IconsIn();
    })) << "the GIFs and the list with its icons come from the server";
    const VantorLib::GifPlayManager* player = VantorLib::GifPlayManager::Instance;
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->gifList.size(), 3u);
    world.StepFrames(20);
    Frame("start_promotion");

    // Only the GIF on screen holds frames, made at the size drawn (156 x 78 pixels here); the
    // start panel left, its display keeps the one frame it shows.
    constexpr std::size_t kFrame = 156 * 78 * 4;
    const VantorLib::GifImage* shown = nullptr;
    for (const auto& o : player->gifList) {
        const auto* g = o.Get()->Get<VantorLib::GifImage>();
        if (g->nowState() == VantorLib::GifImage::State::Playing)
            shown = g;
        else
            EXPECT_EQ(g->FramesBytesHeld(), 0u);
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_GT(shown->FramesBytesHeld(), kFrame);
    EXPECT_EQ(shown->FramesBytesHeld() % kFrame, 0u);
    EXPECT_EQ(VantorLib::GifImage::FramesBytesInUse(), shown->FramesBytesHeld());
    ui->settings.ShowSetting();
    world.StepFrames(40);
    EXPECT_EQ(VantorLib::GifImage::FramesBytesInUse(), kFrame);
    Tap(world.FindIncludingInactive("MoreGame"));
    world.StepFrames(10);
    engine::SceneObject* panel = world.FindIncludingInactive("MoreGameUI");
    ASSERT_TRUE(panel && panel->activeWithParents()) << "the list, not the store page";
    EXPECT_EQ(host.CountCalls("openUrl"), 0);
    std::vector<std::string> titles;
    for (VantorLib::MoreGameCell* cell : world.FindAllComponents<VantorLib::MoreGameCell>(false))
        titles.push_back(cell->titleText->text);
    std::sort(titles.begin(), titles.end());
    EXPECT_EQ(titles, (std::vector<std::string>{"Knotway", "Pipeline", "Tilefold"}));
    Frame("more_games");

    Tap(world.FindIncludingInactive("MoreGameUI")->FindChild("Close"));
    EXPECT_FALSE(panel->activeWithParents());
}

TEST_F(PromotionsDrawn, WithoutAListTheMoreGamesButtonOpensTheStorePage) {
    SetPref(ConstDataParameter::FillTeach, 1);
    world.LoadScene(app::GameScene());  // no server: no list, no GIF
    world.StepFrames(30);
    UserInterfaceManager::instance->settings.ShowSetting();
    world.StepFrames(40);
    Tap(world.FindIncludingInactive("MoreGame"));
    EXPECT_EQ(host.CountCalls("openUrl"), 1);
    EXPECT_FALSE(world.FindIncludingInactive("MoreGameUI")->activeWithParents());
    EXPECT_FALSE(world.FindIncludingInactive("PromoGif"));
}
