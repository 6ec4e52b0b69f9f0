// The competitor network's tiers and their load order, and the host-activity channel that
// names no network.
#include "servicelib/ads/competitor/competitor_setup.h"
#include "ads_fixture.h"
#include "servicelib/ads/bridges/pomel_setup.h"
#include "servicelib/ads/wire/ad_unit_code.h"
#include "servicelib/services/analytics/ad_multi_track_event.h"
#include "servicelib/services/analytics/track_event.h"

using namespace VantorLib;

namespace {
// Both setups keep their state in statics, such as isSetup, the priorities and firstInterLoaded,
// which outlive a test's world. They are therefore reset on both sides of a test, so that neither
// an earlier test nor a later one sees leftovers.
class CompetitorTest : public AdsTest {
  public:
    void SetUp() override {
        // The base fixture is set up first and taken down last, so the resets run while its world
        // and host still stand.
        AdsTest::SetUp();
        CompetitorSetup::Reset();
        PomelSetup::Reset();
    }
    void TearDown() override {
        CompetitorSetup::Reset();
        PomelSetup::Reset();
        AdsTest::TearDown();
    }
    // Gives a setup whose tiers exist but have loaded nothing. The network has to be switched on
    // before Init, because Init builds no tier while it is off. The world owns the object, so the
    // caller does not delete it.
    CompetitorSetup* Built() {
        AdBridge::SetAdEnable(AD_COMPETITOR, 1);
        auto* s = world.CreateObject("CompetitorSetup")->Attach<CompetitorSetup>();
        s->Init();
        return s;
    }
};
}  // namespace

TEST_F(CompetitorTest, TheTiersAreBuiltOnceAndOnlyWhileTheNetworkIsOn) {
    auto* s = world.CreateObject("CompetitorSetup")->Attach<CompetitorSetup>();
    EXPECT_TRUE(CompetitorSetup::Disable());
    s->Init();
    EXPECT_FALSE(CompetitorSetup::isSetup);
    EXPECT_FALSE(s->fbAds1.has_value());
    EXPECT_FALSE(s->FBInterReady(1)) << "no tier before they are built";

    // The refused Init left isSetup false, so the same object can be initialised again once the
    // network is on.
    AdBridge::SetAdEnable(AD_COMPETITOR, 1);
    s->Init();
    ASSERT_TRUE(CompetitorSetup::isSetup);
    EXPECT_EQ(s->fbAds1->adName, "HIGH");
    EXPECT_EQ(s->fbAds2->adName, "MID");
    EXPECT_EQ(s->fbAds3->adName, "LOW");
    EXPECT_EQ(s->fbAds3->INTER_ID, AdUnitCode::FACEBOOK_INTER_ID_LOW);
    EXPECT_EQ(s->fbAds3->VIDEO_ID, AdUnitCode::FACEBOOK_VIDEO_ID_LOW);
    EXPECT_EQ(s->fbAds1->INTER_ID, "");
    EXPECT_EQ(s->fbAds3->BANNER_ID, "");
    EXPECT_EQ(s->fbAds2->gameObject.Get(), s->sceneObject());
    EXPECT_EQ(s->amAds3->adName, "LOW");
    // Built does not mean ready: readiness follows the loaded flags of the tiers, and nothing has
    // set one yet.
    EXPECT_FALSE(s->InterReady());
    EXPECT_FALSE(s->VideoReady());
}

TEST_F(CompetitorTest, ReadinessByTierAndIndex) {
    CompetitorSetup* s = Built();
    // The flags are set by hand in place of a real load. MID gets an interstitial and LOW a video,
    // so each kind has one tier that must answer yes and others that must not.
    s->fbAds2->isInterLoaded = true;
    s->fbAds3->isVideoLoaded = true;
    EXPECT_FALSE(s->InterHighReady());
    EXPECT_TRUE(s->InterMidReady());
    EXPECT_TRUE(s->InterReady());
    EXPECT_TRUE(s->VideoLowReady());
    EXPECT_FALSE(s->VideoMidReady());
    struct Case {
        int index;
        bool inter, video;
    };
    // Indexes 1, 2 and 3 stand for HIGH, MID and LOW: 2 finds the interstitial set on MID, 3 the
    // video set on LOW. 0 and 4 lie just outside the range and must answer false instead of
    // failing.
    for (Case c : {Case{0, false, false}, Case{1, false, false}, Case{2, true, false},
                   Case{3, false, true}, Case{4, false, false}}) {
        EXPECT_EQ(s->FBInterReady(c.index), c.inter) << c.index;
        EXPECT_EQ(s->FBVideoReady(c.index), c.video) << c.index;
        EXPECT_FALSE(s->AdmobInterReady(c.index));
    }
    // fbAds2 still has its loaded flag up, so the answer can turn false here only because its
    // partner object is gone.
    s->amAds2.reset();
    EXPECT_FALSE(s->InterMidReady()) << "a tier needs both its objects";
}

TEST_F(CompetitorTest, ShowingUsesTheFirstLoadedTierFromHighToLow) {
    CompetitorSetup* s = Built();
    s->ShowInter();
    EXPECT_FALSE(LoggedContaining("--facebook inter")) << "none loaded: nothing shown";
    // With two tiers loaded, the log tells which one was chosen and also that the search stopped
    // there.
    s->fbAds2->isInterLoaded = true;
    s->fbAds3->isInterLoaded = true;
    s->ShowInter();
    EXPECT_TRUE(LoggedLine("--facebook inter ready to show MID"));
    EXPECT_FALSE(LoggedContaining("show LOW"));
    s->fbAds1->isVideoLoaded = true;
    s->ShowVideo();
    EXPECT_TRUE(LoggedLine("--facebook video ready to show HIGH"));
    s->fbAds1->ShowVideo();
    // A tier looks at its own flag at the time of the show, so lowering the flag is enough to get
    // the "not ready" line from the next call.
    s->fbAds1->isVideoLoaded = false;
    s->fbAds1->ShowVideo();
    EXPECT_TRUE(LoggedLine("--facebook video not ready to show HIGH"));
    EXPECT_FALSE(s->BannerReady());
    // One tier with a banner is enough for the setup as a whole to report one.
    s->fbAds1->isBannerLoaded = true;
    EXPECT_TRUE(s->BannerReady());
}

// The load order: the first call by priority, then the lowest tier not ready, one per call.
namespace {
// Load requests are observed through the log lines they leave, so a test clears the log just
// before the call it wants to measure.
class LoadOrderTest : public CompetitorTest {
  public:
    // The tiers asked to load since the log was cleared ("inter HIGH", "video LOW").
    std::vector<std::string> Asked() const {
        std::vector<std::string> out;
        for (const std::string& line : Logged()) {
            for (const char* kind : {"inter", "video"}) {
                const std::string prefix = std::string("--competitor ") + kind + " load ";
                // rfind with position 0 matches only at the start of the line, so a line that
                // mentions the text further on is not counted. "--competitor video load LOW"
                // becomes "video LOW".
                if (line.rfind(prefix, 0) == 0)
                    out.push_back(std::string(kind) + " " + line.substr(prefix.size()));
            }
        }
        return out;
    }
};
}  // namespace

TEST_F(LoadOrderTest, TheFirstLoadFollowsThePriorityAndSetsTheFlagEvenWhenItLoadsNothing) {
    struct Case {
        int priority;
        std::vector<std::string> asked;
    };
    // 0, 1 and 2 choose HIGH, MID and LOW. 3 and -1 are out of range on either side and ask for
    // nothing, yet they still use up the first load.
    const std::vector<Case> cases = {
        {0, {"inter HIGH"}}, {1, {"inter MID"}}, {2, {"inter LOW"}}, {3, {}}, {-1, {}}};
    for (const Case& c : cases) {
        // firstInterLoaded is static. Without this reset the second round would already count as a
        // later load and ignore its priority.
        CompetitorSetup::Reset();
        CompetitorSetup* s = Built();
        CompetitorSetup::SetInterLoadPriority(c.priority);
        // Cleared after the setup is built, so that what remains comes from LoadInter alone.
        ClearLog();
        s->LoadInter();
        EXPECT_EQ(Asked(), c.asked) << c.priority;
        EXPECT_TRUE(CompetitorSetup::firstInterLoaded) << c.priority;
        EXPECT_FALSE(CompetitorSetup::firstVideoLoaded) << c.priority;
        // The round's object is removed, with a step to carry that out, before the next round
        // builds a setup of its own.
        world.Destroy(s->sceneObject());
        world.Step();
    }
    // Priority 3: the first call loads nothing; the second fills LOW.
    CompetitorSetup::Reset();
    CompetitorSetup* s = Built();
    CompetitorSetup::SetInterLoadPriority(3);
    // This call spends the first load although it asks for nothing, so the next one goes by the
    // fill order, which starts at LOW.
    s->LoadInter();
    ClearLog();
    s->LoadInter();
    EXPECT_EQ(Asked(), (std::vector<std::string>{"inter LOW"}));
}

TEST_F(LoadOrderTest, LaterLoadsFillTheLowestTierThatIsNotReady) {
    CompetitorSetup* s = Built();
    s->LoadVideo();  // the first call, by priority (LOW)
    ASSERT_TRUE(CompetitorSetup::firstVideoLoaded);
    s->fbAds3->isVideoLoaded = true;
    s->fbAds2->isVideoLoaded = true;
    ClearLog();
    s->LoadVideo();
    EXPECT_EQ(Asked(), (std::vector<std::string>{"video HIGH"})) << "LOW and MID are ready";
    // HIGH is not ready either at this point, so the answer MID shows that the lower of two open
    // tiers wins.
    s->fbAds2->isVideoLoaded = false;
    ClearLog();
    s->LoadVideo();
    EXPECT_EQ(Asked(), (std::vector<std::string>{"video MID"}));
    s->fbAds1->isVideoLoaded = s->fbAds2->isVideoLoaded = true;
    ClearLog();
    s->LoadVideo();
    EXPECT_TRUE(Asked().empty()) << "every tier ready: nothing to load";
}

TEST_F(LoadOrderTest, LoadsBeforeTheTiersAreBuiltAskNothingAndKeepTheFirstLoad) {
    AdBridge::SetAdEnable(AD_COMPETITOR, 1);
    // Attached but not initialised: the tiers are still empty when the two loads below arrive.
    auto* s = world.CreateObject("CompetitorSetup")->Attach<CompetitorSetup>();
    s->LoadInterHigh();
    s->LoadVideo();
    EXPECT_TRUE(Asked().empty());
    EXPECT_TRUE(LoggedContaining("tiers not built"));
    EXPECT_FALSE(CompetitorSetup::firstVideoLoaded) << "the first load keeps its priority";
    s->Init();
    ClearLog();
    // LOW is what the priority and the fill order would both choose, so it is the flag check above
    // that proves the first load was not used up.
    s->LoadVideo();
    EXPECT_EQ(Asked(), (std::vector<std::string>{"video LOW"}));
}

TEST_F(CompetitorTest, TheRemotePrioritiesReachTheSetupThroughTheFacade) {
    AdBridge::SetInterLoadPriority(1);  // no setup yet: dropped
    EXPECT_EQ(CompetitorSetup::interLoadPriority, 2);
    world.CreateObject("CompetitorSetup")->Attach<CompetitorSetup>();
    // The remote scale runs the other way from the setup's own: both pairs fit 4 minus the value,
    // so 4 becomes 0 and 1 becomes 3. The facade itself passes a number on unchanged.
    EXPECT_TRUE(KestoConfigRequest::ProcessItemData(
        {{"Inter_Load_Priority", "4"}, {"Video_Load_Priority", "1"}}));
    EXPECT_EQ(CompetitorSetup::interLoadPriority, 0) << "4 starts at HIGH";
    EXPECT_EQ(CompetitorSetup::videoLoadPriority, 3) << "1 loads nothing first";
}

TEST_F(CompetitorTest, ASecondSetupDestroysItsOwnObject) {
    auto* first = world.CreateObject("CompetitorSetup")->Attach<CompetitorSetup>();
    world.CreateObject("CompetitorSetup 2")->Attach<CompetitorSetup>();
    // The surplus object is gone after a step, so the lookups below have to wait for it.
    world.Step();
    EXPECT_EQ(CompetitorSetup::instance, first);
    EXPECT_EQ(world.FindIncludingInactive("CompetitorSetup 2"), nullptr);
    EXPECT_TRUE(first->sceneObject()->IsPersistent());
    // The facade must still reach the first setup after the second one has come and gone.
    AdBridge::SetVideoLoadPriority(0);
    EXPECT_EQ(CompetitorSetup::videoLoadPriority, 0);
}

TEST_F(CompetitorTest, CompetitorShowTrackingAsksEveryTierAndRecordsNothingWhenNoneIsReady) {
    world.CreateObject("CompetitorSetup")->Attach<CompetitorSetup>();
    EXPECT_EQ(AdMultiTrackEvent::TierContent("facebook", 2, "0.1.0_2"), "facebook_2_0.1.0_2");
    // Earlier host calls are dropped, so the count below covers just the two tracking calls.
    host.calls.clear();
    AdMultiTrackEvent::CompetitorInterTrack("show_inter", "ad_name", "0.1.0_2");
    AdMultiTrackEvent::CompetitorVideoTrack("show_video", "ad_name", "0.1.0_2");
    EXPECT_EQ(host.CountCalls("facebookTrack"), 0) << "no competitor tier is ready in this game";
}

TEST_F(CompetitorTest, TheChannelShowsFirstThenTogglesVisibility) {
    PomelSetup& p = PomelSetup::instance();
    int feedShown = 0;
    PomelSetup::SetOnFeedShown([&] { ++feedShown; });
    // The first show of a banner or feed calls its show method, and a repeated show only switches
    // visibility on. The channel remembers which case applies, so the order of these calls decides
    // the expected list.
    p.ShowBanner();
    p.ShowBanner();
    p.HiddenBanner();
    p.ShowFeedAd();
    p.ShowFeedAd();
    p.HiddenFeedAd();
    std::vector<std::string> methods;
    for (const auto& c : host.calls) {
        methods.push_back(c.method);
        EXPECT_TRUE(c.args.empty()) << c.method << " carries no network";
    }
    EXPECT_EQ(methods, (std::vector<std::string>{"showBanner", "setBannerVisibility",
                                                 "setBannerInvisibility", "showFeedAd",
                                                 "setFeedVisibility", "setFeedInvisibility"}));
    EXPECT_EQ(feedShown, 2) << "every feed show restarts the interstitial clock";
    EXPECT_TRUE(LoggedLine("--show banner"));
    EXPECT_TRUE(LoggedLine("--hide feed"));
}

TEST_F(CompetitorTest, TheChannelsQueriesAndCommands) {
    PomelSetup& p = PomelSetup::instance();
    // With no answer prepared on the host, the query falls back to false.
    EXPECT_FALSE(p.IsInterReady());
    host.Answer("isInsertReady", true);
    host.Answer("isVideoReady", true);
    EXPECT_TRUE(p.IsInterReady());
    EXPECT_TRUE(p.IsVideoReady());
    // The list has to start at PreloadInter, because the checks below pick calls by position: 3 is
    // showVideo and 5 is uMengEventTrack.
    host.calls.clear();
    p.PreloadInter();
    p.ShowInter();
    p.PreloadVideo();
    p.ShowVideo();
    p.InitUCSDK();
    p.TrackEvent("level_start", "Easy 001");
    std::vector<std::string> methods;
    for (const auto& c : host.calls) methods.push_back(c.method);
    EXPECT_EQ(methods, (std::vector<std::string>{"insertPreload", "showInsert", "videoPreload",
                                                 "showVideo", "InitUCGameSdk", "uMengEventTrack"}));
    EXPECT_TRUE(host.calls[3].args.empty()) << "the channel's showVideo has no argument";
    EXPECT_EQ(host.calls[5].args,
              (engine::HostArgs{std::string("level_start"), std::string("Easy 001")}));
}
