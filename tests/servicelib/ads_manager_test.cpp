// The mediation core: switching networks on, the group walk and the weighted draw among ready
// networks (seeded), banners, and the readiness questions.
#include "ads_fixture.h"
#include "servicelib/ads/presentation/banner_show.h"

using namespace VantorLib;

namespace {
// The reference is bound when the fixture is constructed, before SetUp runs AdsManager::Reset.
// Reset therefore has to restore the same object in place, not replace it.
class AdsManagerTest : public AdsTest {
  public:
    AdsManager& ads = AdsManager::instance();
    // Applies one distribution record with these interstitial entries.
    void Inters(std::vector<VersionAd> inters) {
        // An entry reads network number, name, weight, group: {1, "admob", 50, 1} gives network 1
        // weight 50 in group 1.
        AdItem item;
        item.inters = std::move(inters);
        ads.SetAdValue({item});
    }
};
}  // namespace

// The expected order is ascending network number: 1, 2, 5.
TEST_F(AdsManagerTest, InitAdInitialisesTheSwitchedOnNetworksInOrder) {
    AdBridge::InitDefaultAdEnable();
    ads.InitAd();
    EXPECT_EQ(NetworksOf("initAds"), (std::vector<int>{AD_ADMOB, AD_CHARTBOOST, AD_VUNGLE}));
}

TEST_F(AdsManagerTest, AnEmptyDistributionSwitchesOnIronSourceByItsBuiltInWeight) {
    int regrouped = 0;
    AdsManager::SetVideoRegroup([&] { ++regrouped; });
    // One default-made record differs from no record at all. The record leaves the built-in
    // weights in force, and the 100 of AD_IRONSRC switches that network on; the empty list at the
    // end of the test only has to produce a log line.
    ads.SetAdValue({AdItem{}});
    EXPECT_EQ(AdBridge::IsAdEnable(AD_IRONSRC), 1);
    EXPECT_EQ(NetworksOf("initAds"), std::vector<int>{AD_IRONSRC});
    EXPECT_EQ(regrouped, 1);
    ads.SetAdValue({AdItem{}});
    EXPECT_EQ(host.CountCalls("initAds"), 1) << "a network already on is not initialised again";
    ads.SetAdValue({});
    EXPECT_TRUE(LoggedContaining("without a record"));
}

TEST_F(AdsManagerTest, TheOnlyReadyWeightedNetworkIsShownWithItsLogs) {
    ads.SetAdValue({AdItem{}});
    ReadyFor("isInterReady", {AD_IRONSRC});
    // Clearing here makes lines[0] the first line written by ShowADInter.
    ClearLog();
    ads.ShowADInter();
    EXPECT_EQ(ads.currInter, AD_IRONSRC);
    EXPECT_EQ(ads.currInterName, "IR");
    EXPECT_TRUE(LoggedContaining("--track show_inter ad_name AD_IRONSRC"));
    EXPECT_EQ(NetworksOf("showInter"), std::vector<int>{AD_IRONSRC});
    auto lines = Logged();
    ASSERT_GE(lines.size(), 5u);
    // The size counts the built-in entries of the group with weight 0 too, while the total of the
    // draw below is the 100 of the one ready network.
    EXPECT_EQ(lines[0], "--inter group 1 size 5");
    EXPECT_EQ(lines[1], "inter AD_IRONSRC ready!");
    EXPECT_EQ(lines[2], "ready count = 1");
    int r = -1, total = -1;
    ASSERT_EQ(std::sscanf(lines[3].c_str(), "inter rand ad = %d val_add = %d", &r, &total), 2);
    EXPECT_EQ(total, 100);
    // The draw is half-open: with a total of 100 it gives 0 to 99.
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 100);
    EXPECT_EQ(lines[4], "inter gen ad type = AD_IRONSRC");
}

TEST_F(AdsManagerTest, AGroupIsLeftOnlyWhenNoneOfItsWeightedNetworksIsReady) {
    struct Case {
        const char* name;
        std::vector<VersionAd> inters;
        std::vector<int> ready;
        AdType expected;
    };
    // Group keys are text and compare as text, so "10" comes before "2". In the last case AD_ADMOB
    // in group 10 therefore beats AD_VUNGLE in group 2, although both are ready.
    const std::vector<Case> cases = {
        {"the ready weighted network of group 1 always wins",
         {{1, "admob", 50, 1}, {2, "chartboost", 10, 2}},
         {AD_ADMOB, AD_CHARTBOOST},
         AD_ADMOB},
        {"a ready network of weight 0 is never chosen",
         {{1, "admob", 0, 1}, {4, "ironsrc", 0, 1}, {5, "vungle", 10, 2}},
         {AD_ADMOB, AD_VUNGLE},
         AD_VUNGLE},
        {"nothing ready", {{5, "vungle", 10, 2}}, {}, AD_NONE},
        {"group 10 before group 2",
         {{5, "vungle", 10, 2}, {1, "admob", 10, 10}, {4, "ironsrc", 0, 1}},
         {AD_VUNGLE, AD_ADMOB},
         AD_ADMOB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Weights and host answers would otherwise carry over from the previous case, hence the
        // reset and a new host for each one.
        ResetLibrary();
        engine::ScriptedHost caseHost;
        engine::HostActivity::SetCurrent(&caseHost);
        Inters(c.inters);
        for (int n : c.ready) caseHost.Answer("isInterReady", n, true);
        // Repeated because the choice is a random draw: a network that could win only now and then
        // would hardly stay hidden through 50 draws.
        for (int draw = 0; draw < 50; ++draw) ASSERT_EQ(ads.GenInter(), c.expected) << draw;
    }
}

TEST_F(AdsManagerTest, WithinAGroupEachReadyNetworkIsDrawnByItsWeight) {
    // The 500 of the network that is not ready must stay out of the total. The draw runs over 300
    // + 100 = 400, which gives 300 / 400 = 0.75; over all 900 the first share would be a third.
    Inters({{1, "admob", 300, 1}, {4, "ironsrc", 100, 1}, {9, "upltv", 500, 1}});
    ReadyFor("isInterReady", {AD_ADMOB, AD_IRONSRC});  // the host knows no UPLTV
    int admob = 0, iron = 0;
    spdlog::set_level(spdlog::level::warn);
    for (int draw = 0; draw < 4000; ++draw) {
        AdType t = ads.GenInter();
        ASSERT_TRUE(t == AD_ADMOB || t == AD_IRONSRC) << AdTypeName(t);
        (t == AD_ADMOB ? admob : iron)++;
    }
    // 3 : 1 among the ready ones; the seeded source gives the same counts every run.
    EXPECT_NEAR(admob / 4000.0, 0.75, 0.03);
    // For a share of 0.75 the standard deviation over 4000 draws is about 0.007, so a band of 0.03
    // spans more than four deviations on either side.
    EXPECT_NEAR(iron / 4000.0, 0.25, 0.03);
}

TEST_F(AdsManagerTest, TheBannerReplacesTheOthersAndTakesTheAlignment) {
    AdItem item;
    item.banners = {{4, "ironsrc", 100, 1}};
    ads.SetAdValue({item});
    // AD_ADMOB is ready as well but has banner weight 0, so the draw cannot pick it.
    ReadyFor("isBannerReady", {AD_IRONSRC, AD_ADMOB});
    ads.ShowADBanner(BannerAlign::BOTTOM_Y_15);
    EXPECT_EQ(ads.currBanner, AD_IRONSRC);
    EXPECT_TRUE(LoggedLine("banner ironsrc"));
    EXPECT_EQ(NetworksOf("showBanner"), std::vector<int>{AD_IRONSRC});
    EXPECT_EQ(host.CountCalls("removeBanner"), 0) << "the other five reach no host in this game";

    // This host has no scripted answers, so no banner is ready. The failed show sets currBanner to
    // AD_NONE without removing anything, so currBanner does not tell whether a banner is still on
    // screen.
    engine::ScriptedHost nothingReady;
    engine::HostActivity::SetCurrent(&nothingReady);
    ads.ShowADBanner(BannerAlign::BOTTOM_Y_0);
    EXPECT_EQ(ads.currBanner, AD_NONE) << "nothing ready: the banner on screen stays";
    EXPECT_EQ(nothingReady.CountCalls("showBanner"), 0);
    EXPECT_EQ(nothingReady.CountCalls("removeBanner"), 0);
    // The removal has to reach the host even though currBanner is already AD_NONE.
    ads.RemoveADBanner();
    EXPECT_EQ(nothingReady.CountCalls("removeBanner"), 1);
}

TEST_F(AdsManagerTest, ReadinessQuestionsWeighTheInterstitialAmounts) {
    ads.SetAdValue({AdItem{}});
    ReadyFor("isInterReady", {AD_ADMOB});
    // Asking about one network looks at readiness alone; the questions about all networks or a
    // group also need a weight above 0.
    EXPECT_TRUE(ads.IsInterReady(AD_ADMOB));
    EXPECT_FALSE(ads.IsInterReady()) << "the only ready network has amount 0";
    EXPECT_FALSE(ads.IsInterGroupReady("1"));
    EXPECT_FALSE(ads.IsInterGroupReady("9"));
    ReadyFor("isInterReady", {AD_IRONSRC});
    EXPECT_TRUE(ads.IsInterReady());
    EXPECT_TRUE(ads.IsInterGroupReady("1"));
    EXPECT_FALSE(ads.IsInterReady(AD_GDT));
    // A number beyond the table is answered with false, and GetGroupByAdType below answers 0 for
    // such a number.
    EXPECT_FALSE(ads.IsInterReady(11));
    EXPECT_TRUE(ads.IsInterGroupContainsAdType("2", AD_CHARTBOOST));
    EXPECT_FALSE(ads.IsInterGroupContainsAdType("2", AD_ADMOB));
    EXPECT_EQ(ads.GetGroupByAdType(AD_APPLOVIN), 4);
    EXPECT_EQ(ads.GetGroupByAdType(42), 0);
    EXPECT_EQ(ads.GetInterAmount(AD_IRONSRC), 100);
    EXPECT_EQ(ads.GetBannerAmount(AD_ADMOB), 0);
}

// Keys sort as text, "10", "5", "7", which gives unity, facebook, applovin; numeric order would
// put unity last. Group "6" is empty because the lookup goes by group, and network 6 was placed in
// group 10.
TEST_F(AdsManagerTest, OtherGroupsAreGatheredInKeyOrder) {
    Inters({{3, "applovin", 5, 7}, {6, "unity", 5, 10}, {7, "facebook", 5, 5}});
    std::vector<int> types;
    for (const VersionAd& ad : ads.GetInterVersionAdsOthers()) types.push_back(ad.i);
    EXPECT_EQ(types, (std::vector<int>{AD_UNITY, AD_FACEBOOK, AD_APPLOVIN}));
    EXPECT_TRUE(ads.GetInterVersionAdsGroup("6").empty());
}

TEST_F(AdsManagerTest, TablesPrintAsNameAndAmount) {
    ads.PrintInterValue();
    // Networks of weight 0 are printed too, and the comma after the last entry belongs to the
    // format.
    EXPECT_TRUE(
        LoggedLine("inter:{gdt:0,admob:0,chartboost:0,applovin:0,ironsrc:100,vungle:0,"
                   "unity:0,facebook:0,bytedance:0,upltv:0,competitor:0,}"));
}

TEST_F(AdsManagerTest, ABannerShowObjectShowsTheBannerWhenItsSceneStarts) {
    AdItem item;
    item.banners = {{4, "ironsrc", 100, 1}};
    ads.SetAdValue({item});
    ReadyFor("isBannerReady", {AD_IRONSRC});
    // Attaching alone shows nothing; the show comes with the first step, and the five later frames
    // must not repeat it.
    world.CreateObject("Banner")->Attach<BannerShow>();
    EXPECT_EQ(host.CountCalls("showBanner"), 0);
    world.Step();
    EXPECT_EQ(NetworksOf("showBanner"), std::vector<int>{AD_IRONSRC});
    world.StepFrames(5);
    EXPECT_EQ(host.CountCalls("showBanner"), 1);
}
