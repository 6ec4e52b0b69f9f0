// The privacy choice through the app's own start: the panel of the first start holds back the
// ads and analytics until answered, by a tap or the keys; the answer reaches the host, is
// stored for the next start and shown in the settings; the served key turns the panel off.
#include <filesystem>
#include <memory>

#include "app_start_fixture.h"
#include "game/screens/consent_panel.h"
#include "game/screens/keys/keyboard_focus.h"
#include "platform/io/file_io.h"
#include "servicelib/services/analytics/analytics_channels.h"
#include "servicelib/services/analytics/track_event.h"
#include "servicelib/services/state/consent.h"

using namespace app_start_test;
using VantorLib::Consent;

namespace {

class Recorder : public VantorLib::GeneralAnalytics {
  public:
    void EnableLog(bool) override {}
    void StartTracking(const std::string&, const std::string&) override {}
    void StopTracking() override {}
    void TrackEvent(const std::string& id) override { events.push_back(id); }
    void TrackEvent(const std::string& id, const std::string&,
                    const VantorLib::EventParams&) override {
        events.push_back(id);
    }
    std::vector<std::string> events;
};

class ConsentStart : public AppStart {
  protected:
    ConsentStart() {
        Consent::Reset();  // a first start: nothing answered
        recorder = std::make_shared<Recorder>();
        VantorLib::InstallGeneralChannel(recorder);
    }
    ~ConsentStart() override {
        VantorLib::InstallGeneralChannel(nullptr);
        Consent::Reset();
    }
    bool PanelUp() const {
        const engine::SceneObject* p = world.FindIncludingInactive("ConsentPanel");
        return p && p->activeWithParents();
    }
    std::vector<int> ConsentCalls() const {
        std::vector<int> out;
        for (const auto& c : host.calls)
            if (c.method == Consent::kHostMethod)
                for (const auto& a : c.args) out.push_back(std::get<std::int32_t>(a));
        return out;
    }
    std::shared_ptr<Recorder> recorder;
};

}  // namespace

struct AnswerCase {
    const char* name;
    const char* button;  // tapped, or pressed from the keys when `keys`
    bool keys;
    bool allow;
};

class ConsentAnswers : public ConsentStart, public ::testing::WithParamInterface<AnswerCase> {};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

TEST_P(ConsentAnswers, NothingLoadsOrIsMeasuredUntilThePlayerAnswers) {
    const AnswerCase& c = GetParam();
    StartApp();
    world.StepFrames(10 * 60);
    ASSERT_TRUE(PanelUp());
    EXPECT_EQ(Count("loadInter") + Count("loadVideo") + Count("loadBanner"), 0);
    VantorLib::TrackEvent::Track("LevelPass");
    EXPECT_TRUE(recorder->events.empty()) << "no event leaves before the answer";

    if (c.keys) {
        // Tab walks the ring to the panel's first button, Return presses it.
        ASSERT_TRUE(UIManager::HandleFocusKey(world, "Tab", true));
        world.Step();
        ASSERT_TRUE(UIManager::HandleFocusKey(world, "Return", true));
        world.StepFrames(2);
    } else {
        Tap(world.FindIncludingInactive(c.button));
    }
    EXPECT_FALSE(PanelUp());
    const std::vector<int> told = ConsentCalls();
    ASSERT_GE(told.size(), 2u);
    EXPECT_EQ(std::vector<int>(told.end() - 2, told.end()), (std::vector<int>{c.allow, c.allow}))
        << "the host is told";
    world.StepFrames(60);
    EXPECT_GT(Count("loadInter"), 0) << "the first loads follow the answer either way";
    VantorLib::TrackEvent::Track("LevelPass");
    EXPECT_EQ(recorder->events.size(), c.allow ? 1u : 0u);
    const auto stored = engine::io::ReadFile(std::filesystem::path(dataDir_) / Consent::kFileName);
    ASSERT_TRUE(stored.has_value());
    EXPECT_NE(stored->find(c.allow ? "true" : "false"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(TapsAndKeys, ConsentAnswers,
                         ::testing::Values(AnswerCase{"AllowTapped", "Allow", false, true},
                                           AnswerCase{"RefuseTapped", "Refuse", false, false},
                                           AnswerCase{"AllowByKeys", "Allow", true, true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ConsentStart, AStoredAnswerIsNotAskedAgainAndTheSettingsShowAndChangeIt) {
    StartApp();
    world.StepFrames(2);
    Tap(world.FindIncludingInactive("Refuse"));
    // The next start reads the answer: not asked again, and the host hears it at once.
    Consent::Reset();
    host.calls.clear();
    Consent::Load();
    Consent::WillAsk();
    EXPECT_FALSE(Consent::NeedsAnswer());
    EXPECT_EQ(ConsentCalls(), (std::vector<int>{0, 0}));
    // The settings say it, and their entry opens the panel again to change it.
    engine::SceneObject* entry = world.FindIncludingInactive("ConsentEntry");
    ASSERT_NE(entry, nullptr);
    world.Step();
    EXPECT_EQ(entry->FindChild("Text")->Get<engine::Text>()->text,
              "Privacy: non-personalised ads, usage not measured");
    UIManager::OpenConsentPanel(world);
    world.StepFrames(2);
    ASSERT_TRUE(PanelUp());
    Tap(world.FindIncludingInactive("Allow"));
    EXPECT_TRUE(Consent::Current().personalisedAds);
}

TEST_F(ConsentStart, TheServedKeyTurnsThePanelOff) {
    StartApp();
    world.StepFrames(2);
    ASSERT_TRUE(PanelUp());
    ASSERT_TRUE(VantorLib::KestoConfigRequest::HandleAnswer(
        "", 200, R"([{"conKey":"ConsentPanel","conValue":"0"}])"));
    EXPECT_FALSE(Consent::NeedsAnswer());
    world.StepFrames(4 * 60);
    EXPECT_FALSE(PanelUp()) << "the panel goes with the need";
    EXPECT_GT(Count("loadInter"), 0);
}
