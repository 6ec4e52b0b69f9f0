#pragma once
// A fixture for the ad presentation (interstitial breaks, rewarded videos) on top of the ad
// mediation fixture: the analytics events recorded, the library's UI root with the ad-break
// screen, and the presentation's process-wide state back at its start values.
#include <memory>
#include <string>
#include <vector>

#include "ads_fixture.h"
#include "platform/ui/text.h"
#include "servicelib/ads/bridges/host_pump.h"
#include "servicelib/ads/presentation/inter_timing.h"
#include "servicelib/ads/presentation/video_ad.h"
#include "servicelib/services/analytics/analytics_channels.h"
#include "servicelib/services/state/app_pause_handler.h"

// An event as a channel received it: its id and its parameters, "k=v" joined by ",".
struct ShownEvent {
    std::string id;
    std::string params;
    bool operator==(const ShownEvent&) const = default;
};

inline std::string Joined(const VantorLib::EventParams& params) {
    std::string out;
    for (const auto& [k, v] : params) out += (out.empty() ? "" : ",") + k + "=" + v;
    return out;
}

struct GeneralRecorder : VantorLib::GeneralAnalytics {
    std::vector<ShownEvent> events;
    void EnableLog(bool) override {}
    void StartTracking(const std::string&, const std::string&) override {}
    void StopTracking() override {}
    void TrackEvent(const std::string& id) override { events.push_back({id, ""}); }
    void TrackEvent(const std::string& id, const std::string&,
                    const VantorLib::EventParams& params) override {
        events.push_back({id, Joined(params)});
    }
};

struct AttributionRecorder : VantorLib::AttributionAnalytics {
    std::vector<std::string> events;
    void SetDevKey(const std::string&) override {}
    void SetAppId(const std::string&) override {}
    void Start(const std::string&, const std::string&) override {}
    void TrackRichEvent(const std::string& id, const VantorLib::EventParams&) override {
        events.push_back(id);
    }
};

class AdShowTest : public AdsTest {
  public:
    void SetUp() override {
        AdsTest::SetUp();
        ResetPresentation();
        VantorLib::InstallGeneralChannel(general);
        VantorLib::InstallAttributionChannel(attribution);
    }
    void TearDown() override {
        VantorLib::InstallGeneralChannel(nullptr);
        VantorLib::InstallAttributionChannel(nullptr);
        ResetPresentation();
        AdsTest::TearDown();
    }
    static void ResetPresentation() {
        VantorLib::InterTiming::Reset();
        VantorLib::VideoAD::Reset();
        VantorLib::AppPauseHandler::Reset();
    }

    // "VantorUI" with the inactive ad-break screen, its label and the debug overlay text.
    void BuildUi(bool withBreakScreen = true) {
        ui = world.CreateObject("VantorUI");
        if (withBreakScreen) {
            adBreak = world.CreateObject("AdBreak", world.CreateObject("Panels", ui));
            adBreakText = world.CreateObject("AdBreakText", adBreak);
            adBreak->SetActiveFlag(false);
            adBreakText->SetActiveFlag(false);
        }
        logText = world.CreateObject("LogShowText", ui)->Attach<engine::Text>();
    }

    VantorLib::InterTiming* MakeInterTiming() {
        auto* timing = world.CreateObject("InterTiming")->Attach<VantorLib::InterTiming>();
        world.Step();
        return timing;
    }

    // ironSource switched on by the built-in distribution, with an interstitial ready.
    void InterReady() {
        VantorLib::AdsManager::instance().SetAdValue({VantorLib::AdItem{}});
        ReadyFor("isInterReady", {VantorLib::AD_IRONSRC});
    }

    void StepSeconds(float seconds) { world.StepFrames(static_cast<int>(seconds * 60 + 0.5f)); }

    std::vector<ShownEvent> GeneralEvents(const std::string& id) const {
        std::vector<ShownEvent> out;
        for (const auto& e : general->events)
            if (e.id == id) out.push_back(e);
        return out;
    }

    std::shared_ptr<GeneralRecorder> general = std::make_shared<GeneralRecorder>();
    std::shared_ptr<AttributionRecorder> attribution = std::make_shared<AttributionRecorder>();
    engine::SceneObject* ui = nullptr;
    engine::SceneObject* adBreak = nullptr;
    engine::SceneObject* adBreakText = nullptr;
    engine::Text* logText = nullptr;
};
