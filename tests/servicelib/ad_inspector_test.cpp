// The ad inspector's text: each network's switch, its place in the distribution in force,
// readiness and counts with the last error, the interstitial clock and the privacy choice; and
// its card shows only while the debug switch is on.
#include "servicelib/services/ad_inspector.h"
#include "ads_fixture.h"
#include "platform/ui/text.h"
#include "servicelib/ads/bridges/ad_stats.h"
#include "servicelib/services/state/consent.h"

using namespace VantorLib;

namespace {
// The ad counters are process-wide, so they are cleared on both sides of a test: earlier counts
// would change the 2/1/1/1 expected below, and counts left behind could show up in other tests.
class AdInspectorTest : public AdsTest {
  public:
    void SetUp() override {
        AdsTest::SetUp();
        AdStats::Reset();
    }
    void TearDown() override {
        AdStats::Reset();
        AdsTest::TearDown();
    }
};
}  // namespace

TEST_F(AdInspectorTest, TheTextFollowsTheDistributionTheHostAndTheChoice) {
    AdItem item;
    item.inters = {{AD_ADMOB, "admob", 30, 2}, {AD_IRONSRC, "ironsrc", 0, 1}};
    AdsManager::instance().SetAdValue({item});
    AdsManager& ads = AdsManager::instance();
    // From here on the calls build the counts that the text prints as 2/1/1/1: two preloads, one
    // ready answer, one show and one failure.
    ads.PreLoadInter(AD_ADMOB);
    ReadyFor("isInterReady", {AD_ADMOB});
    EXPECT_TRUE(ads.IsInterReady(AD_ADMOB));
    ads.PreLoadInter(AD_ADMOB);
    AdStats::Shown(false, AD_ADMOB);
    // The control byte must appear in the text as the four characters \x01.
    AdStats::Failed(AD_ADMOB, "no fill\x01");
    struct Case {
        const char* expected;
    };
    for (Case c : {Case{"admob on\n  inter g2 w30 -  2/1/1/1  \"no fill\\x01\""}, Case{"gdt off\n"},
                   Case{"Interstitial clock 0.0 of 60 s"},
                   Case{"Privacy: personalised ads, usage measured"}})
        EXPECT_NE(AdInspector::Text().find(c.expected), std::string::npos) << c.expected << "\n"
                                                                           << AdInspector::Text();
    // Once the question is due, usage is not measured until it is answered, so the privacy line
    // changes with this call alone.
    Consent::WillAsk();
    EXPECT_NE(AdInspector::Text().find("usage not measured (not answered yet)"), std::string::npos);
}

TEST_F(AdInspectorTest, TheCardShowsWhileTheDebugSwitchIsOn) {
    world.CreateObject("Inspector")->Attach<AdInspector>();
    world.Step();
    // The card is built while the switch is off and starts inactive, so a search of active objects
    // alone would miss it.
    engine::SceneObject* card = world.FindIncludingInactive("AdInspectorCanvas");
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->activeFlag());
    Common::instance().logOpen = true;
    world.StepFrames(2);
    EXPECT_TRUE(card->activeFlag());
    const auto* text = world.FindIncludingInactive("AdInspectorText")->Get<engine::Text>();
    EXPECT_NE(text->text.find("Ad inspector"), std::string::npos);
    Common::instance().logOpen = false;
    world.Step();
    EXPECT_FALSE(card->activeFlag());
}
