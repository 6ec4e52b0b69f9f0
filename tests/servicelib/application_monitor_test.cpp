// The library's start-up monitor, stepped at 60 frames per second: the ad start-up and the
// first loads, the banner schedule, the idle time, and the small persistent services (the
// debug switch, the frame-rate display, the build date, the lookup by name).
#include "servicelib/services/application_monitor.h"
#include "ads_fixture.h"
#include "platform/core/scene_object.h"
#include "platform/ui/text.h"
#include "servicelib/ads/requests/kesto_ad_request.h"
#include "servicelib/ads/requests/kesto_config_request.h"
#include "servicelib/ads/wire/config_server.h"
#include "servicelib/services/build_date.h"
#include "servicelib/services/fps.h"
#include "servicelib/services/reset_ad.h"
#include "servicelib/services/state/app_pause_handler.h"
#include "servicelib/services/state/common.h"
#include "servicelib/services/vantor_dont_destroy.h"

using namespace VantorLib;

namespace {
// ApplicationMonitor has statics of its own that ResetLibrary does not cover. They are reset on
// both sides of a test, so neither an earlier test nor a later one sees this one's monitor.
class MonitorTest : public AdsTest {
  public:
    void SetUp() override {
        AdsTest::SetUp();
        ApplicationMonitor::Reset();
    }
    void TearDown() override {
        ApplicationMonitor::Reset();
        AdsTest::TearDown();
    }
    // The step is what lets the new component start, and it moves the clock on by 1/60 s. The
    // world owns the returned component.
    ApplicationMonitor* Wake() {
        auto* m = world.CreateObject("ApplicationMonitor")->Attach<ApplicationMonitor>();
        world.Step();
        return m;
    }
    // Steps until the clock has run `seconds` since the world started.
    void RunUntil(double seconds) {
        while (world.clock().timeExact() < seconds - 1e-6) world.Step();
    }
    // Needs the whole line to match; CountStarting is for lines that end in a varying value, such
    // as "--bannerNextFreshTime ".
    int Count(const std::string& line) const {
        auto lines = Logged();
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    int CountStarting(const std::string& part) const {
        auto lines = Logged();
        // rfind with position 0 can match only at the very start, which makes it a prefix test.
        return static_cast<int>(std::count_if(
            lines.begin(), lines.end(), [&](const auto& l) { return l.rfind(part, 0) == 0; }));
    }
    // Interstitial weight for AdMob in group 1 and Facebook in group 5 ("others").
    static void Distribute() {
        AdItem item;
        // ironSource's built-in weight is taken away: only the two networks carry weight.
        item.inters = {{AD_ADMOB, "admob", 10, 1},
                       {AD_FACEBOOK, "facebook", 10, 5},
                       {AD_IRONSRC, "ironsrc", 0, 1}};
        AdsManager::instance().SetAdValue({item});
    }
};
}  // namespace

TEST_F(MonitorTest, WakingHandsTheIdsAndSwitchesToTheHostAndStartsTheNetworks) {
    Wake();
    std::vector<std::string> setters;
    // Keeps the calls whose names begin with "set", in the order they arrived, so the comparison
    // below fixes the sequence as well as the set.
    for (const auto& c : host.calls)
        if (c.method.rfind("set", 0) == 0) setters.push_back(c.method);
    EXPECT_EQ(setters, (std::vector<std::string>{"setChartboost", "setVungle", "setAdmob",
                                                 "setFacebook", "setIron"}));
    for (int n = 0; n < AD_NUM; ++n)
        EXPECT_EQ(AdBridge::IsAdEnable(n), Configuration::kDefaultAdEnable[n]) << n;
    // The three networks initialised are those that the default table switches on.
    EXPECT_EQ(NetworksOf("initAds"), (std::vector<int>{AD_ADMOB, AD_CHARTBOOST, AD_VUNGLE}));
    EXPECT_TRUE(world.FindIncludingInactive("ApplicationMonitor")->IsPersistent());
}

TEST_F(MonitorTest, TheFirstLoadsComeThreeSecondsAfterStartOnce) {
    Distribute();
    Wake();
    // RunUntil counts from the start of the world, not from the call. The limits 2.9 and 3.1
    // enclose the 3-second mark with a few frames to spare on either side.
    RunUntil(2.9);
    EXPECT_TRUE(NetworksOf("loadInter").empty());
    RunUntil(3.1);
    EXPECT_EQ(NetworksOf("loadInter"), (std::vector<int>{AD_ADMOB, AD_FACEBOOK}))
        << "group 1 first, then the other groups";
    EXPECT_TRUE(ApplicationMonitor::adFirstLoaded);
    // A direct second call must load nothing, because adFirstLoaded is already set.
    ApplicationMonitor::LoadAds();
    EXPECT_EQ(NetworksOf("loadInter").size(), 2u);
}

TEST_F(MonitorTest, RemoteSettingsAt1_5SecondsLoadFirstAndTheTimerThenDoesNothing) {
    Distribute();
    Wake();
    RunUntil(1.5);
    // The answer is handed in directly, without a server: status 200 with an empty JSON array is
    // accepted and starts the first loads. The timer reaches the same loads later, so whichever
    // comes first must block the other.
    EXPECT_TRUE(KestoConfigRequest::HandleAnswer("", 200, "[]"));
    EXPECT_EQ(NetworksOf("loadInter").size(), 2u);
    RunUntil(4);
    EXPECT_EQ(NetworksOf("loadInter").size(), 2u) << "the 3-second call finds the loads done";
}

// The later monitor has to give way: it removes its whole object within one step, the static
// instance keeps pointing to the first, and the count of three initAds calls does not grow.
TEST_F(MonitorTest, ASecondMonitorDestroysItsOwnObject) {
    ApplicationMonitor* first = Wake();
    engine::SceneObject* second = world.CreateObject("ApplicationMonitor 2");
    second->Attach<ApplicationMonitor>();
    world.Step();
    EXPECT_EQ(ApplicationMonitor::instance, first);
    EXPECT_EQ(world.FindIncludingInactive("ApplicationMonitor 2"), nullptr);
    EXPECT_EQ(NetworksOf("initAds").size(), 3u) << "the networks are started once";
}

TEST_F(MonitorTest, BannersAt20And60SecondsThenARefreshEvery180To299Seconds) {
    struct Case {
        bool autoShow;
        // Also the factor for the later counts: with auto-show off it is 0, so none of the
        // expected banner lines or host calls may appear.
        int firstShows;  // "--banner first show" / "--banner 2nd show" lines
    };
    for (Case c : {Case{true, 1}, Case{false, 0}}) {
        SCOPED_TRACE(c.autoShow ? "auto-show on" : "auto-show off");
        // The banner network is on and has a banner ready, so every show reaches the host.
        Configuration::adEnableAdnroid[AD_IRONSRC] = 1;
        host.Answer("isBannerReady", AD_IRONSRC, true);
        AdsManager::bannerAutoShow = c.autoShow;
        ApplicationMonitor* m = Wake();
        // The world and its clock run on from one case to the next, so the times below are
        // relative to this moment.
        const double start = world.clock().timeExact();
        RunUntil(start + 19.9);
        EXPECT_EQ(Count("--banner first show"), 0);
        RunUntil(start + 20.1);
        EXPECT_EQ(Count("--banner first show"), c.firstShows);
        EXPECT_EQ(host.CountCalls("showBanner"), c.firstShows);
        RunUntil(start + 59.9);
        EXPECT_EQ(Count("--banner 2nd show"), 0);
        RunUntil(start + 60.1);
        EXPECT_EQ(Count("--banner 2nd show"), c.firstShows);
        EXPECT_EQ(host.CountCalls("showBanner"), 2 * c.firstShows);

        RunUntil(start + 180.1);
        // Expected in both cases: the refresh timer keeps running and drawing new intervals with
        // auto-show off, and only the show itself is left out.
        ASSERT_TRUE(LoggedContaining("--bannerNextFreshTime ")) << "the refresh timer restarts";
        // The first refresh comes after a fixed 180 s; each later interval is drawn in whole
        // seconds, with both 180 and 299 possible.
        EXPECT_GE(m->bannerNextFreshTime, 180);
        EXPECT_LE(m->bannerNextFreshTime, 299);
        EXPECT_LT(m->bannerAutoFreshTime, 1.0f);
        EXPECT_EQ(Count("--banner auto fresh"), c.firstShows);
        EXPECT_EQ(host.CountCalls("showBanner"), 3 * c.firstShows);
        // Copied now because the next refresh draws a new value. With 200, for example, the second
        // refresh is checked at 379.9 s, where it must not have come, and at 380.2 s, where it
        // must have.
        const int next = m->bannerNextFreshTime;
        RunUntil(start + 180.1 + next - 0.2);
        EXPECT_EQ(CountStarting("--bannerNextFreshTime "), 1);
        RunUntil(start + 180.1 + next + 0.1);
        EXPECT_EQ(CountStarting("--bannerNextFreshTime "), 2);
        EXPECT_EQ(Count("--banner auto fresh"), 2 * c.firstShows);
        EXPECT_EQ(Count("--banner first show"), c.firstShows) << "the early shows run once";

        // The old monitor must be gone before the next case wakes one, or the new one would count
        // as a duplicate and destroy itself. The step carries out the destruction. Calls and log
        // lines are cleared by hand because ResetLibrary leaves them, and the counts of the next
        // case start from 0.
        world.Destroy(m->sceneObject());
        world.Step();
        ResetLibrary();
        ApplicationMonitor::Reset();
        host.calls.clear();
        ClearLog();
    }
}

TEST_F(MonitorTest, IdleTimeStaysAtZeroUnderAFingerAndCountsOnceItLifts) {
    Wake();
    // The finger rests without moving for 120 frames, two seconds, so contact alone must hold the
    // idle time at 0, not just movement.
    world.input().InjectDown(0, {100, 100});
    world.StepFrames(120);
    EXPECT_FLOAT_EQ(ApplicationMonitor::IdleTime(), 0);
    world.input().InjectMove(0, {120, 100});
    world.StepFrames(30);
    EXPECT_FLOAT_EQ(ApplicationMonitor::IdleTime(), 0);
    world.input().InjectUp(0);
    // One frame takes in the release; the 60 after it make one second. The tolerance of 0.02 s is
    // a little more than one frame of 0.0167 s.
    world.Step();
    world.StepFrames(60);
    EXPECT_NEAR(ApplicationMonitor::IdleTime(), 1.0f, 0.02f);
    world.input().InjectDown(0, {10, 10});
    world.Step();
    EXPECT_FLOAT_EQ(ApplicationMonitor::IdleTime(), 0) << "a new touch starts again at 0";
}

// The persistent object and its services.
namespace {
class LibraryObjectsTest : public MonitorTest {
  public:
    void TearDown() override {
        // The last measured rate is a static that the inherited clean-up does not name, so a later
        // test would start with the old number.
        FPS::mLastFps = 0;
        MonitorTest::TearDown();
    }
};
}  // namespace

TEST_F(LibraryObjectsTest, CreatedOnceAndKeptAcrossSceneLoads) {
    // Set to 30 first, so that the 60 below can only come from the library objects.
    world.clock().SetTargetFramesPerSecond(30);
    CreateLibraryObjects(world);
    world.Step();
    EXPECT_EQ(world.clock().targetFramesPerSecond(), 60);
    ASSERT_NE(ApplicationMonitor::instance, nullptr);
    ASSERT_NE(VantorDontDestroy::Instance, nullptr);
    EXPECT_NE(ResetAD::instance, nullptr);
    EXPECT_NE(BuildDate::instance, nullptr);
    // The builder of the new scene calls CreateLibraryObjects again while the persistent objects
    // of the first call are still alive. After one step there must still be exactly one of each.
    world.LoadScene([](engine::World& w) { CreateLibraryObjects(w); });
    world.Step();
    EXPECT_EQ(world.FindAllComponents<ApplicationMonitor>().size(), 1u);
    EXPECT_EQ(world.FindAllComponents<VantorDontDestroy>().size(), 1u);
    EXPECT_EQ(world.FindAllComponents<FPS>().size(), 1u);
}

TEST_F(LibraryObjectsTest, TheRemoteRequestsArePlacedOnlyWhenAServerIsSet) {
    // The server address can also come from the environment. A variable set on the machine that
    // runs the tests would place the requests and break the first half.
    unsetenv(ConfigServer::kEnvironmentVariable);
    CreateLibraryObjects(world);
    world.Step();
    EXPECT_EQ(world.FindFirstComponent<KestoConfigRequest>(), nullptr);
    EXPECT_TRUE(LoggedContaining("--no configuration server set"));

    // A server that cannot answer: the request is made, fails with a log line, nothing breaks.
    ConfigServer::SetBaseAddress("file://" + (dir / "no-server").string());
    // The requests must be placed now although the persistent library objects already exist. The
    // 30 frames give the failing request half a second to finish.
    world.LoadScene([](engine::World& w) { CreateLibraryObjects(w); });
    world.StepFrames(30);
    EXPECT_NE(world.FindFirstComponent<KestoConfigRequest>(), nullptr);
    EXPECT_NE(world.FindFirstComponent<KestoAdRequest>(), nullptr);
}

TEST_F(LibraryObjectsTest, TheDebugSwitchShowsTheFrameRateOnlyWhileOn) {
    CreateLibraryObjects(world);
    world.Step();
    FPS* fps = world.FindFirstComponent<FPS>();
    ASSERT_NE(fps, nullptr);
    std::int64_t ticks = 1'000'000'000;  // 100 ns each
    // A hand-driven clock makes the measured rate independent of how fast the test runs. It
    // captures the local by reference, so the world must not be stepped once this test has
    // returned.
    fps->clockTicks = [&] { return ticks; };
    auto stepAt60 = [&](int frames) {
        // The world steps before the ticks advance, so a frame sees the time that the frames
        // before it took.
        for (int i = 0; i < frames; ++i) {
            world.Step();
            ticks += 10'000'000 / 60;
        }
    };
    engine::Text* display = fps->Display();
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->sceneObject()->activeWithParents());
    stepAt60(120);
    EXPECT_EQ(fps->mFrameCount, 0) << "nothing is measured while the switch is off";

    ResetAD::AdLogSwitch();
    EXPECT_TRUE(Common::instance().logOpen);
    // A frame adds 10,000,000 / 60 = 166,666 ticks in whole numbers. Sixty frames make 9,999,960,
    // which is 40 ticks short of a second, so a full second is covered only with the 61st.
    stepAt60(62);
    EXPECT_TRUE(display->sceneObject()->activeWithParents());
    EXPECT_NEAR(static_cast<double>(FPS::mLastFps), 60, 1);
    stepAt60(61);
    EXPECT_EQ(FPS::mLastFps, 60);
    EXPECT_EQ(display->text, "fps: 60");

    // The switch toggles, so the second call turns the display off; the text is hidden by the
    // following step.
    ResetAD::AdLogSwitch();
    world.Step();
    EXPECT_FALSE(Common::instance().logOpen);
    EXPECT_FALSE(display->sceneObject()->activeWithParents());
}

TEST_F(LibraryObjectsTest, TheDebugSwitchStartsTheTestDistributionOnlyWithTheTestSwitch) {
    auto* request = world.CreateObject("KestoAdRequest")->Attach<KestoAdRequest>();
    world.Step();
    ResetAD::AdLogSwitch();  // on, without the test switch
    EXPECT_FALSE(request->adTestGet);
    // This call is needed because AdLogSwitch toggles: without it the next one would switch off
    // instead of on. The test switch has to be set before the debug switch goes on.
    ResetAD::AdLogSwitch();  // off
    Common::instance().adTestOpen = true;
    ResetAD::AdLogSwitch();  // on again
    EXPECT_TRUE(request->adTestGet);
}

TEST_F(LibraryObjectsTest, PreloadsGoToTheCoreAndTheVideoController) {
    // No monitor wakes in this test, so the default networks are switched on by hand.
    AdBridge::InitDefaultAdEnable();
    VantorDontDestroy::PreLoadInter();
    EXPECT_TRUE(LoggedLine("--start preload inter"));
    const std::vector<int> loads = NetworksOf("loadInter");
    // Looks for one network instead of comparing the whole list, so others may be loaded too.
    EXPECT_NE(std::find(loads.begin(), loads.end(), AD_ADMOB), loads.end());
    VantorDontDestroy::PreLoadVideo();
    EXPECT_TRUE(LoggedLine("--start preload video"));
    const std::vector<int> videoLoads = NetworksOf("loadVideo");
    EXPECT_NE(std::find(videoLoads.begin(), videoLoads.end(), AD_ADMOB), videoLoads.end());
}

TEST(BuildDate, TheMomentIsReadBackFromTheVersion) {
    using namespace std::chrono;
    // Build 3 = 4 January 2000; revision 1900 = 3800 s = 01:03:20.
    const local_seconds moment = BuildDate::DateOf({0, 1, 3, 1900});
    EXPECT_EQ(moment, local_days{year{2000} / January / 4} + hours{1} + minutes{3} + seconds{20});
    // "g" leaves the seconds out and "G" keeps them. Both use the 12-hour clock without leading
    // zeros, so 13:03:20 becomes 1:03:20 PM and midnight 12:00 AM; a pattern with percent signs
    // pads as usual.
    EXPECT_EQ(BuildDate::Format(moment, "g"), "1/4/2000 1:03 AM");
    EXPECT_EQ(BuildDate::Format(moment + hours{12}, "G"), "1/4/2000 1:03:20 PM");
    EXPECT_EQ(BuildDate::Format(moment, "%Y-%m-%d %H:%M"), "2000-01-04 01:03");
    EXPECT_EQ(BuildDate::Format(local_days{year{2024} / March / 9}, "g"), "3/9/2024 12:00 AM");
    // Builds are counted in days from 1 January 2000, which makes build 8000 the 26th of November
    // 2021.
    EXPECT_GT(BuildDate::Version().build, 8000) << "built after 2021";
}

TEST(CommonFindObject, FindsHiddenDescendantsBelowAnActiveParent) {
    engine::World world;
    engine::SceneObject* ui = world.CreateObject("VantorUI");
    engine::SceneObject* panel = world.CreateObject("Panel", ui);
    engine::SceneObject* deep = world.CreateObject("AdBreak", panel);
    // This match is closer to the parent, yet the deeper one must win because its branch comes
    // first. A search level by level would return this object.
    world.CreateObject("AdBreak", ui);  // later in depth-first order
    panel->SetActiveFlag(false);
    EXPECT_EQ(Common::FindObject("VantorUI", "AdBreak"), deep);
    EXPECT_EQ(Common::FindObject(ui, "Panel"), panel);
    EXPECT_EQ(Common::FindObject(ui, "VantorUI"), nullptr) << "the parent is not its own match";
    EXPECT_EQ(Common::FindObject("VantorUI", "Missing"), nullptr);
    EXPECT_EQ(Common::FindObject("Nowhere", "AdBreak"), nullptr);
    // The cast selects the overload that takes an object; a null parent yields null.
    EXPECT_EQ(Common::FindObject(static_cast<engine::SceneObject*>(nullptr), "AdBreak"), nullptr);
    ui->SetActiveFlag(false);
    // Finding the parent by name needs it to be active, while hidden objects below it are still
    // found.
    EXPECT_EQ(Common::FindObject("VantorUI", "AdBreak"), nullptr) << "the parent must be active";
}

TEST_F(MonitorTest, LeavingTheAppAndComingBackGoThroughThePauseHandler) {
    AppPauseHandler& handler = AppPauseHandler::instance();
    bool inLevel = true;
    int pauseShown = 0;
    // The callback reads inLevel when it is called, so changing the variable later changes the
    // answer.
    handler.SetOnUnPlaying([&] { return !inLevel; });
    handler.SetOnPopUpPanel([] { return false; });
    handler.SetShowPause([&] { ++pauseShown; });
    Wake();

    world.SetAppPaused(true);
    EXPECT_TRUE(LoggedLine("--Enter Background"));
    world.SetAppPaused(false);
    EXPECT_TRUE(LoggedLine("--Enter Foreground"));
    EXPECT_EQ(pauseShown, 1) << "left in the middle of a level";

    AdBridge::LockAding();  // an interstitial opens and sends the app away
    world.SetAppPaused(true);
    // Unlocked before the return, as when an advertisement closes. ADING must still be reported,
    // because the state was recorded at departure.
    AdBridge::UnlockAding();
    world.SetAppPaused(false);
    EXPECT_EQ(handler.BGStateValue(), ADING);
    EXPECT_EQ(pauseShown, 1) << "no pause panel after an advertisement";
    // 40 frames are about 0.67 s, longer than the half second the flag takes to clear. Without the
    // wait the next departure would still record ADING next to UNPLAYING.
    world.StepFrames(40);  // the ad flag clears half a second after the close

    inLevel = false;
    world.SetAppPaused(true);
    world.SetAppPaused(false);
    EXPECT_EQ(handler.BGStateValue(), UNPLAYING);
    EXPECT_EQ(pauseShown, 1) << "no pause panel over the menus";
    // The callbacks hold references to locals of this test, so they are dropped before it returns.
    AppPauseHandler::Reset();
}
