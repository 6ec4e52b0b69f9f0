#pragma once
// The app as it starts (strandix::StartApp) against a phone side that fills: every load of an
// interstitial, video or banner becomes ready a moment later, a shown full-screen ad opens and
// closes (a video reports its reward first), and ironSource videos load themselves as that
// network's own player does. The library's process-wide state is back at its start values
// before and after each test, and the host's calls are kept with the frame they came in.
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/scenes.h"
#include "platform/host/scripted_host.h"
#include "screens_fixture.h"
#include "servicelib/ads/bridges/ad_bridge.h"
#include "servicelib/ads/competitor/competitor_setup.h"
#include "servicelib/ads/mediation/ads_manager.h"
#include "servicelib/ads/presentation/inter_timing.h"
#include "servicelib/ads/presentation/video_ad.h"
#include "servicelib/ads/requests/ad_request_timer.h"
#include "servicelib/ads/requests/kesto_config_request.h"
#include "servicelib/ads/wire/config_server.h"
#include "servicelib/promo/config_download.h"
#include "servicelib/services/application_monitor.h"
#include "servicelib/services/state/ading.h"
#include "servicelib/services/state/app_pause_handler.h"
#include "servicelib/services/state/common.h"
#include "servicelib/services/state/configuration.h"
#include "support/log_capture.h"

namespace app_start_test {

inline void ResetLibrary() {
    using namespace VantorLib;
    ApplicationMonitor::Reset();
    AdBridge::Reset();
    AdsManager::Reset();
    VideoAD::Reset();
    InterTiming::Reset();
    Configuration::RestoreDefaults();
    AdRequestTimer::RestoreDefaultPeriods();
    AdRequestTimer::SetVideoLoads(nullptr);
    AppPauseHandler::Reset();
    Common::instance().adTestOpen = false;
    Common::instance().logOpen = false;
    KestoConfigRequest::SetLoadAds(nullptr);
    ConfigServer::SetBaseAddress("");
    Ading::instance().DelayUnlock();
    ConfigDownload::Reset();
}

class AppStart : public screens_test::ScreensScene {
  protected:
    struct HostCall {
        long frame;
        std::string method;
        int network;
    };

    AppStart() {
        ResetLibrary();
        engine::HostActivity::SetCurrent(&host);
        FillingPhone();
    }
    ~AppStart() override {
        engine::HostActivity::SetCurrent(nullptr);
        ResetLibrary();
    }

    // The app's own start, as the command runs it.
    void StartApp() { world.LoadScene(app::GameScene()); }

    // One frame, with real time given to the web answers' worker.
    void StepWithRealTime(std::chrono::milliseconds pause = std::chrono::milliseconds(2)) {
        world.Step();
        std::this_thread::sleep_for(pause);
    }

    long Frame() const { return static_cast<long>(world.clock().frameCount()); }
    std::vector<long> FramesOf(const std::string& method, int network = -1) const {
        std::vector<long> frames;
        for (const HostCall& c : log)
            if (c.method == method && (network < 0 || c.network == network))
                frames.push_back(c.frame);
        return frames;
    }
    int Count(const std::string& method, int network = -1) const {
        return static_cast<int>(FramesOf(method, network).size());
    }

    engine::ScriptedHost host;
    std::vector<HostCall> log;
    test_support::LogCapture logCapture;
    // Frames from a load to its ad being ready.
    long loadFrames = 30;

  private:
    void Keep(const std::string& method, const engine::HostArgs& args) {
        log.push_back({Frame(), method, engine::FirstIntArg(args)});
    }
    void FillingPhone() {
        for (const char* kind : {"Inter", "Video", "Banner"}) {
            const std::string k = kind;
            host.OnCall("load" + k, [this, k](const engine::HostArgs& args) {
                Keep("load" + k, args);
                readyAt_[{k, engine::FirstIntArg(args)}] = Frame() + loadFrames;
                return engine::HostValue{};
            });
            host.OnCall("is" + k + "Ready", [this, k](const engine::HostArgs& args) {
                return engine::HostValue{Ready(k, engine::FirstIntArg(args))};
            });
        }
        host.OnCall("initAds", [this](const engine::HostArgs& args) {
            Keep("initAds", args);
            // ironSource's own player keeps a video loaded.
            if (engine::FirstIntArg(args) == VantorLib::AD_IRONSRC)
                readyAt_[{"Video", VantorLib::AD_IRONSRC}] = Frame() + loadFrames;
            return engine::HostValue{};
        });
        host.OnCall("showBanner", [this](const engine::HostArgs& args) {
            Keep("showBanner", args);
            return engine::HostValue{};
        });
        for (const char* kind : {"Inter", "Video"}) {
            const std::string k = kind;
            host.OnCall("show" + k, [this, k](const engine::HostArgs& args) {
                const int network = engine::FirstIntArg(args);
                Keep("show" + k, args);
                if (!Ready(k, network)) {
                    host.Raise(engine::CallbackQueue::Kind::Failed, network, "no fill");
                    return engine::HostValue{};
                }
                readyAt_.erase({k, network});
                host.Raise(engine::CallbackQueue::Kind::Opened, network, "opened");
                if (k == "Video") {
                    host.Raise(engine::CallbackQueue::Kind::Rewarded, network, "rewarded");
                    if (network == VantorLib::AD_IRONSRC)
                        readyAt_[{k, network}] = Frame() + loadFrames;
                }
                host.Raise(engine::CallbackQueue::Kind::Closed, network, "closed");
                return engine::HostValue{};
            });
        }
    }
    bool Ready(const std::string& kind, int network) const {
        auto it = readyAt_.find({kind, network});
        return it != readyAt_.end() && it->second <= Frame();
    }
    std::map<std::pair<std::string, int>, long> readyAt_;
};

}  // namespace app_start_test
