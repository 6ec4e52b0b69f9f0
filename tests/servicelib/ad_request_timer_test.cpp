// The preload clocks, stepped at 60 frames per second.
#include <map>

#include "ads_fixture.h"
#include "servicelib/ads/requests/ad_request_timer.h"

using namespace VantorLib;

namespace {
// Records each loadInter and loadBanner call with its network and frame, so the tests can check
// when the clocks fire by counting frames rather than waiting.
class AdRequestTimerTest : public AdsTest {
  public:
    void SetUp() override {
        AdsTest::SetUp();
        spdlog::set_level(spdlog::level::info);
        for (const char* method : {"loadInter", "loadBanner"})
            host.OnCall(method, [this, method](const engine::HostArgs& args) {
                loads[method].push_back({engine::FirstIntArg(args), Frame()});
                return engine::HostValue{};
            });
    }
    int Frame() const { return static_cast<int>(world.clock().frameCount()); }
    // The step lets the component start and already counts as a frame, which is why some tests
    // step one frame less to reach a round time.
    AdRequestTimer* StartTimer() {
        auto* t = world.CreateObject("AdRequestTimer")->Attach<AdRequestTimer>();
        world.Step();
        return t;
    }
    // Frames (from the start) of the loads of one network.
    std::vector<int> LoadFrames(const std::string& method, int network) const {
        std::vector<int> frames;
        auto it = loads.find(method);
        if (it == loads.end()) return frames;
        for (auto [n, f] : it->second)
            if (n == network) frames.push_back(f);
        return frames;
    }
    void Distribute(std::vector<VersionAd> inters) {
        AdItem item;
        item.inters = std::move(inters);
        AdsManager::instance().SetAdValue({item});
    }
    std::map<std::string, std::vector<std::pair<int, int>>> loads;
};

struct FakeVideos : VideoLoads {
    std::vector<VersionAd> table;
    std::vector<int> loaded;
    std::vector<VersionAd> GetVideoVersionAdsGroup(const std::string& key) override {
        std::vector<VersionAd> out;
        for (const auto& ad : table)
            if (std::to_string(ad.g) == key) out.push_back(ad);
        return out;
    }
    // Groups 1 to 4 have clocks of their own; a group outside them, such as 9, belongs to the
    // others.
    std::vector<VersionAd> GetVideoVersionAdsOthers() override {
        std::vector<VersionAd> out;
        for (const auto& ad : table)
            if (ad.g < 1 || ad.g > 4) out.push_back(ad);
        return out;
    }
    int GetVideoAmount(int type) override { return GetAmountById(table, type); }
    void PreLoadVideo(int type) override { loaded.push_back(type); }
};

// The first frame on which the clock reaches `seconds` at 60 frames per second, within one
// frame for the rounding of the float clock.
void ExpectFirstAt(const std::vector<int>& frames, double seconds, const char* what) {
    // The assertion leaves this helper before front() would be called on an empty list; the
    // calling test goes on.
    ASSERT_FALSE(frames.empty()) << what;
    EXPECT_NEAR(frames.front(), seconds * 60, 1) << what;
}
}  // namespace

TEST_F(AdRequestTimerTest, EachGroupIsPreloadedOnItsOwnPeriod) {
    Distribute({{1, "admob", 10, 1},
                {5, "vungle", 10, 2},
                {7, "facebook", 10, 3},
                {2, "chartboost", 10, 4},
                {4, "ironsrc", 10, 7},
                {6, "unity", 0, 1}});
    StartTimer();
    // 125 s is long enough for two periods and too short for a third: group 1 fires at 45 and 90
    // s, the other groups at 60 and 120 s.
    world.StepFrames(60 * 125);
    ExpectFirstAt(LoadFrames("loadInter", AD_ADMOB), 45, "group 1");
    ExpectFirstAt(LoadFrames("loadInter", AD_VUNGLE), 50, "group 2");
    ExpectFirstAt(LoadFrames("loadInter", AD_FACEBOOK), 55, "group 3");
    ExpectFirstAt(LoadFrames("loadInter", AD_CHARTBOOST), 60, "group 4");
    ExpectFirstAt(LoadFrames("loadInter", AD_IRONSRC), 60, "other groups");
    ExpectFirstAt(LoadFrames("loadBanner", AD_IRONSRC), 45, "banners with group 1");
    // Each clock restarts from 0.
    EXPECT_EQ(LoadFrames("loadInter", AD_ADMOB).size(), 2u);
    // The tolerance is two frames here, since the rounding of two periods adds up.
    EXPECT_NEAR(LoadFrames("loadInter", AD_ADMOB)[1], 90 * 60, 2);
    EXPECT_EQ(LoadFrames("loadInter", AD_IRONSRC).size(), 2u);
    EXPECT_TRUE(LoadFrames("loadInter", AD_UNITY).empty()) << "weight 0 is not loaded";
}

TEST_F(AdRequestTimerTest, ALoweredPeriodFiresOnTheNextFrame) {
    Distribute({{1, "admob", 10, 1}});
    StartTimer();
    // With the frame from StartTimer this makes 2400 frames, or 40 s: short of the 45 s period but
    // already past the 30 s set next, so the load comes on the following frame and not after
    // another 30 s.
    world.StepFrames(40 * 60 - 1);
    ASSERT_TRUE(LoadFrames("loadInter", AD_ADMOB).empty());
    KestoConfigRequest::ProcessItemData({{"AdTimer_P1", "30"}});
    world.Step();
    EXPECT_EQ(LoadFrames("loadInter", AD_ADMOB), std::vector<int>{Frame()});
}

TEST_F(AdRequestTimerTest, AClosedInterstitialPullsItsGroupClockBackToHalf) {
    Distribute({{1, "admob", 10, 1}, {3, "applovin", 10, 7}});
    AdRequestTimer* timer = StartTimer();
    world.StepFrames(40 * 60 - 1);
    EXPECT_NEAR(timer->P1Timer(), 40, 0.05);
    timer->ReseTimerHalfTime(AdsManager::instance().GetGroupByAdType(AD_ADMOB));
    // Half of 45 is 22.5; the clock is set to the whole number 22.
    EXPECT_EQ(timer->P1Timer(), 22);
    EXPECT_TRUE(LoggedLine("--reset ad timer 1"));
    const int pulledAt = Frame();
    world.StepFrames(24 * 60);
    ASSERT_FALSE(LoadFrames("loadInter", AD_ADMOB).empty());
    // From 22 the clock needs 23 s more to reach 45, which the 24 s stepped above cover.
    EXPECT_NEAR(LoadFrames("loadInter", AD_ADMOB).front() - pulledAt, 23 * 60, 2);

    ClearLog();
    // The clock fired and restarted about a second ago, so it stands below 22 and the call must
    // not push it forward.
    const float p1 = timer->P1Timer();
    timer->ReseTimerHalfTime(1);
    EXPECT_EQ(timer->P1Timer(), p1) << "a clock below half stays";
    const float other = timer->OtherTimer();
    // Groups without a clock of their own are ignored: closing an ad of group 7 does not pull back
    // the clock of the others.
    for (int group : {0, 5, 7}) timer->ReseTimerHalfTime(group);
    EXPECT_EQ(timer->OtherTimer(), other);
    EXPECT_FALSE(LoggedContaining("--reset ad timer"));
}

TEST_F(AdRequestTimerTest, BannerPassesReachTheHostOnlyOnceIronSourceIsOn) {
    StartTimer();
    world.StepFrames(91 * 60);
    int passes = 0;
    // The pass is logged whether or not the host is called, so the log shows the clock firing at
    // 45 and 90 s while the guarded bridge holds the load back.
    for (const auto& line : Logged()) passes += line == "--banner preload AD_IRONSRC";
    EXPECT_EQ(passes, 2);
    EXPECT_TRUE(LoadFrames("loadBanner", AD_IRONSRC).empty()) << "built-in: ironSource is off";
    EXPECT_TRUE(loads["loadInter"].empty());

    // An empty record switches ironSource on by its built-in weight. Going from 91 to 136 s covers
    // the single pass at 135 s.
    AdsManager::instance().SetAdValue({AdItem{}});
    world.StepFrames(45 * 60);
    EXPECT_EQ(LoadFrames("loadBanner", AD_IRONSRC).size(), 1u);
    host.Answer("isBannerReady", AD_IRONSRC, true);
    // This stretch covers the pass at 180 s, which finds the banner ready and leaves it.
    world.StepFrames(45 * 60);
    EXPECT_EQ(LoadFrames("loadBanner", AD_IRONSRC).size(), 1u) << "a ready banner is not reloaded";
}

TEST_F(AdRequestTimerTest, VideoLoadsFollowTheInterstitialsOfEachPass) {
    FakeVideos videos;
    // AdRequest("2") takes AdMob and skips Vungle for its weight 0; Facebook in group 9 waits for
    // the pass over the others.
    videos.table = {{1, "admob", 10, 2}, {5, "vungle", 0, 2}, {7, "facebook", 5, 9}};
    AdRequestTimer::SetVideoLoads(&videos);
    AdRequestTimer::AdRequest("2");
    EXPECT_EQ(videos.loaded, std::vector<int>{AD_ADMOB});
    AdRequestTimer::AdOthersRequest();
    EXPECT_EQ(videos.loaded, (std::vector<int>{AD_ADMOB, AD_FACEBOOK}));
    AdRequestTimer::AdRequest("nosuch");
    EXPECT_EQ(videos.loaded.size(), 2u);
}

TEST_F(AdRequestTimerTest, ASecondTimerRemovesItself) {
    AdRequestTimer* first = StartTimer();
    world.CreateObject("copy")->Attach<AdRequestTimer>();
    // The duplicate's whole object goes, and instance stays with the first timer.
    world.Step();
    EXPECT_EQ(AdRequestTimer::instance, first);
    EXPECT_EQ(world.Find("copy"), nullptr);
}
