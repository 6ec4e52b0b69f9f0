// The analytics front: which channels each event reaches, with which names and parameters.
#include <memory>
#include <string>
#include <vector>

#include "ads_fixture.h"
#include "servicelib/services/analytics/analytics_channels.h"
#include "servicelib/services/analytics/analytics_setup.h"
#include "servicelib/services/analytics/track_event.h"

namespace {

using namespace VantorLib;

// Replaces both analytics SDKs with recorders and compares what TrackEvent sends them, and what it
// sends to the fake host, with the expected lists. An event may go to the general SDK, the host
// and the attribution SDK, and the tests check the channels that must stay silent as well as those
// that are reached. The last tests cover the components that start the SDKs and the report the
// mediation core makes by itself.
struct RecordedEvent {
    std::string id;
    std::string label;
    EventParams params;
    // Lets the tests compare whole event lists at once, order included.
    bool operator==(const RecordedEvent&) const = default;
};

// Stands in for the general SDK. An event sent by id alone is stored with an empty label and map,
// so both overloads can be compared in one list.
struct RecordingGeneral : GeneralAnalytics {
    std::vector<RecordedEvent> events;
    std::vector<std::string> starts;
    int stops = 0;
    void EnableLog(bool) override {}
    void StartTracking(const std::string& appKey, const std::string& channel) override {
        // Key and channel in one string, so a single comparison checks both.
        starts.push_back(appKey + "|" + channel);
    }
    void StopTracking() override { ++stops; }
    void TrackEvent(const std::string& id) override { events.push_back({id, "", {}}); }
    void TrackEvent(const std::string& id, const std::string& label,
                    const EventParams& params) override {
        events.push_back({id, label, params});
    }
};

// Stands in for the attribution SDK. The set-up calls share one list with a prefix each, which
// keeps their order visible.
struct RecordingAttribution : AttributionAnalytics {
    std::vector<RecordedEvent> events;
    std::vector<std::string> setup;
    void SetDevKey(const std::string& key) override { setup.push_back("key:" + key); }
    void SetAppId(const std::string& id) override { setup.push_back("app:" + id); }
    void Start(const std::string& key, const std::string& receiver) override {
        setup.push_back("start:" + key + "|" + receiver);
    }
    void TrackRichEvent(const std::string& id, const EventParams& params) override {
        // This SDK takes no label, so the field stays empty.
        events.push_back({id, "", params});
    }
};

class TrackEventTest : public AdsTest {
  public:
    void SetUp() override {
        AdsTest::SetUp();
        // The channels are global: TrackEvent finds these recorders without being handed them.
        InstallGeneralChannel(general);
        InstallAttributionChannel(attribution);
    }
    void TearDown() override {
        // Takes the recorders out again, so that later tests do not report into them.
        InstallGeneralChannel(nullptr);
        InstallAttributionChannel(nullptr);
        // One test sets this variable, and the environment lasts as long as the process.
        unsetenv(AnalyticsKeys::kDevKeyVariable);
        AdsTest::TearDown();
    }

    // The host's "facebookTrack" calls, each as its event id and its map (if any).
    std::vector<std::pair<std::string, EventParams>> HostEvents() const {
        std::vector<std::pair<std::string, EventParams>> out;
        for (const auto& c : host.calls) {
            if (c.method != "facebookTrack") continue;
            EventParams map;
            // A call without a second argument gives an empty map here, so a test that must tell
            // the two apart counts the arguments itself.
            if (c.args.size() > 1) map = std::get<EventParams>(c.args[1]);
            out.emplace_back(std::get<std::string>(c.args[0]), map);
        }
        return out;
    }

    std::shared_ptr<RecordingGeneral> general = std::make_shared<RecordingGeneral>();
    std::shared_ptr<RecordingAttribution> attribution = std::make_shared<RecordingAttribution>();
};

TEST_F(TrackEventTest, AParameterEventReachesTheGeneralSdkAndTheHostAndIsLogged) {
    TrackEvent::Track("InterAdsPos", "Position", "Complete");
    const EventParams map{{"Position", "Complete"}};
    // The parameter's name serves as the label and also as the key of the map.
    EXPECT_EQ(general->events, (std::vector<RecordedEvent>{{"InterAdsPos", "Position", map}}));
    ASSERT_EQ(HostEvents().size(), 1u);
    EXPECT_EQ(HostEvents()[0], std::make_pair(std::string("InterAdsPos"), map));
    EXPECT_TRUE(LoggedLine("--track InterAdsPos Position Complete"));
    EXPECT_TRUE(attribution->events.empty());
}

TEST_F(TrackEventTest, APlainEventCallsTheHostWithTheIdAlone) {
    TrackEvent::TrackEnterMoreGame();
    EXPECT_EQ(general->events, (std::vector<RecordedEvent>{{"enter_moregame", "", {}}}));
    ASSERT_EQ(host.calls.size(), 1u);
    // The id and nothing else: a missing map is left out, not sent as an empty one.
    EXPECT_EQ(host.calls[0].args.size(), 1u);
}

TEST_F(TrackEventTest, ShowReportsNameTheNetworkAndTheVersion) {
    TrackEvent::TrackInterShow(AD_ADMOB);
    TrackEvent::TrackVideoShow(AD_IRONSRC);
    // The suffix glued to the network's name: the app version followed by "_2".
    const std::string version = std::string(Configuration::APP_VERSION) + "_2";
    ASSERT_EQ(general->events.size(), 2u);
    EXPECT_EQ(general->events[0].params, (EventParams{{"ad_name", "AD_ADMOB" + version}}));
    EXPECT_EQ(general->events[1].id, "show_video");
    EXPECT_EQ(general->events[1].params, (EventParams{{"ad_name", "AD_IRONSRC" + version}}));
}

TEST_F(TrackEventTest, TheCompetitorNetworkReportsItsReadyTiersNotItself) {
    // This game has no competitor tier ready, so its shows report nothing at all.
    TrackEvent::TrackInterShow(AD_COMPETITOR);
    TrackEvent::TrackVideoShow(AD_COMPETITOR);
    // The recorder and the host both stay empty, so the network's own name is not sent either.
    EXPECT_TRUE(general->events.empty());
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(TrackEventTest, APlacementVideoEventCarriesItsMapWithoutALabel) {
    // Giving a placement selects another event: "show_ad" with three parameters in place of
    // "show_video" with one.
    TrackEvent::TrackVideoShow(AD_UNITY, "get 1 hints");
    const EventParams map{{"type", "video"}, {"ad_name", "AD_UNITY"}, {"placement", "get 1 hints"}};
    EXPECT_EQ(general->events, (std::vector<RecordedEvent>{{"show_ad", "", map}}));
    EXPECT_EQ(HostEvents()[0].second, map);
}

TEST_F(TrackEventTest, ADueBreakReportsTheAttributionPairWithTheReadinessSuffix) {
    AdsManager::instance().SetAdValue({AdItem{}});  // the built-in weights: IronSource in "1"
    AdsManager& ads = AdsManager::instance();
    // No network is ready yet, so the suffix is the one for "NO".
    TrackEvent::AFTrackCommonInterShow("Complete", ads.InterReadySuffix());
    // IronSource lies in group "1", which turns the suffix into "G1" for the second report.
    ReadyFor("isInterReady", {AD_IRONSRC});
    TrackEvent::AFTrackplayFirstInterShow("MainStart", ads.InterReadySuffix());
    std::vector<std::string> ids;
    for (const auto& e : attribution->events) {
        ids.push_back(e.id);
        // Each attribution event carries one parameter, named like the event itself.
        EXPECT_EQ(e.params, (EventParams{{e.id, "1"}}));
    }
    // Each report sends two events: that a break was due, then what was ready for it, with the
    // suffix at the end.
    EXPECT_EQ(ids, (std::vector<std::string>{"InterShouldShow", "InterShow_NO",
                                             "InterFirstShouldShow", "InterFirstShow_G1"}));
    EXPECT_TRUE(general->events.empty());
}

TEST_F(TrackEventTest, ANullMapIsNothingForTheHost) {
    // The host's argument type has an empty state, which stands for "no map".
    EXPECT_TRUE(std::holds_alternative<std::monostate>(TrackEvent::DicToMap(nullptr)));
    const EventParams map{{"b", "2"}, {"a", "1"}};
    EXPECT_EQ(std::get<EventParams>(TrackEvent::DicToMap(&map)), map);
}

TEST_F(TrackEventTest, TheGeneralSdkStartsOncePerProcessAndStopsWithItsComponent) {
    // The flag is static and may be left set by an earlier test, in which case nothing would start
    // here.
    Statistics::started = false;
    engine::SceneObject* a = world.CreateObject("Statistics");
    a->Attach<Statistics>();
    world.CreateObject("Statistics")->Attach<Statistics>();
    // Two components but one start: the second finds the flag set.
    EXPECT_EQ(general->starts, (std::vector<std::string>{"|googleplay"}));
    world.Destroy(a);
    // The component's end is handled by the time this step is over.
    world.Step();
    EXPECT_EQ(general->stops, 1);
    EXPECT_TRUE(LoggedLine("onDestroy"));
    // Cleared again so that a later test can start the SDK.
    Statistics::started = false;
}

TEST_F(TrackEventTest, TheAttributionSdkStartsOnlyWithARealDeveloperKey) {
    struct Case {
        const char* key;
        bool starts;
    };
    // An empty key and the words "none" and "unused" count as no key.
    for (const Case& c : {Case{"", false}, Case{"none", false}, Case{"unused", false},
                          Case{"k3yK3yk3yK3yk3yK3yk3yK", true}}) {
        // What an earlier case recorded must not pass for a start in this one.
        attribution->setup.clear();
        // Set before the component exists, since the component takes its key from the environment.
        setenv(AnalyticsKeys::kDevKeyVariable, c.key, 1);
        world.CreateObject("Attribution")->Attach<AttributionSetup>();
        world.Step();
        EXPECT_EQ(!attribution->setup.empty(), c.starts) << "key \"" << c.key << "\"";
    }
    // The case with a key runs last, so its calls are still recorded. Start comes at the end, with
    // the key and the name of the object that receives the callbacks.
    EXPECT_EQ(attribution->setup.back(),
              std::string("start:k3yK3yk3yK3yk3yK3yk3yK|") + AttributionSetup::kCallbackReceiver);
    // Looks for a piece of the key, so that a shortened one in the log is found too.
    EXPECT_FALSE(LoggedContaining("k3yK3yk3y")) << "the key never reaches the log";
}

TEST_F(TrackEventTest, TheMediationCoreReportsShownInterstitials) {
    AdsManager::instance().SetAdValue({AdItem{}});
    ReadyFor("isInterReady", {AD_IRONSRC});
    // The test calls no tracking itself: the report comes from the show.
    AdsManager::instance().ShowADInter();
    ASSERT_FALSE(general->events.empty());
    EXPECT_EQ(general->events.back().id, "show_inter");
}

}  // namespace
