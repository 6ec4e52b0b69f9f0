#include "servicelib/services/application_monitor.h"

#include "platform/core/log.h"
#include "platform/core/persistent.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "servicelib/ads/bridges/ad_bridge.h"
#include "servicelib/ads/mediation/ads_manager.h"
#include "servicelib/ads/requests/ad_request_timer.h"
#include "servicelib/ads/requests/kesto_ad_request.h"
#include "servicelib/ads/requests/kesto_config_request.h"
#include "servicelib/ads/wire/ad_unit_code.h"
#include "servicelib/services/state/app_pause_handler.h"
#include "servicelib/services/state/common.h"
#include "servicelib/services/state/consent.h"

namespace VantorLib {

void ApplicationMonitor::Wake() {
    if (!engine::ClaimPersistentInstance(instance, this)) return;
    Common::instance();
    AdUnitCode::InitAdUnitCode();
    AdBridge::InitDefaultAdEnable();
    // The remote settings start the first loads as soon as they are applied.
    KestoConfigRequest::SetLoadAds(&ApplicationMonitor::LoadAds);
    KestoAdRequest::SetOnLiveSettled(&ApplicationMonitor::OnDistributionSettled);
    Consent::SetOnAnswered([] {
        if (adFirstLoadWaitingForConsent) {
            adFirstLoadWaitingForConsent = false;
            LoadAds();
        }
    });
}

void ApplicationMonitor::Start() {
    if (instance != this) return;
    AdsManager::instance().InitAd();
    CallLater("LoadAds", LoadAdsDelay, &ApplicationMonitor::LoadAds);
}

void ApplicationMonitor::OnDestroy() {
    // A second copy's end must not clear the pointer to the one that was kept.
    if (instance == this) instance = nullptr;
}

namespace {
// Has no guard of its own, because a late distribution needs a second round; the callers decide
// when it may run.
void RequestFirstLoads() {
    // The networks the tables in force weigh are switched on first: with no distribution from
    // a server the built-in one stays, and its networks must load too.
    AdsManager::instance().AdEnableInit();
    for (const char* group : {"1", "2", "3", "4"}) AdRequestTimer::AdRequest(group);
    AdRequestTimer::AdOthersRequest();
    // The banner's first show comes at 20 s, before the preload clocks' first banner pass.
    AdRequestTimer::AdBannerRequest();
}
}  // namespace

void ApplicationMonitor::LoadAds() {
    if (adFirstLoaded) return;
    if (!Consent::AdsMayLoad()) {
        // Nothing loads before the player's privacy choice; its answer starts the loads.
        if (!adFirstLoadWaitingForConsent)
            engine::log::Info("--first ad loads wait for the privacy choice");
        adFirstLoadWaitingForConsent = true;
        return;
    }
    if (KestoAdRequest::LivePending() && !distributionWaitOver) {
        // Loads now would go to the built-in networks and be lost when the distribution lands;
        // but a slow server must not hold the first ads back for long.
        if (!adFirstLoadWaiting) {
            engine::log::Info("--first ad loads wait for the distribution");
            waitStartedAt = std::chrono::steady_clock::now();
        }
        adFirstLoadWaiting = true;
        return;
    }
    adFirstLoaded = true;
    adFirstLoadWaiting = false;
    engine::log::Info("--first ad loads");
    RequestFirstLoads();
}

void ApplicationMonitor::DistributionWaitOver() {
    distributionWaitOver = true;
    if (!adFirstLoadWaiting || adFirstLoaded) return;
    engine::log::Info("--the distribution has not answered in {} s: the first ad loads go on",
                      DistributionWaitSeconds);
    adFirstLoadWaiting = false;
    LoadAds();
}

void ApplicationMonitor::OnDistributionSettled(bool applied) {
    // Waiting loads are released even when applied is false, since a failed answer would otherwise
    // hold them for good. If nothing has waited or loaded yet, nothing happens here and a later
    // LoadAds does the work.
    if (adFirstLoadWaiting) {
        adFirstLoadWaiting = false;
        LoadAds();
    } else if (adFirstLoaded && applied) {
        engine::log::Info("--distribution applied after the first loads: its networks load now");
        RequestFirstLoads();
    }
}

void ApplicationMonitor::Update() {
    if (instance != this) return;
    // The wait is for the network, so it is bounded in the wall clock's seconds, whatever
    // pace the frames keep.
    if (adFirstLoadWaiting && !distributionWaitOver &&
        std::chrono::steady_clock::now() - waitStartedAt >=
            std::chrono::duration<double>(DistributionWaitSeconds))
        DistributionWaitOver();
    const float dt = world().clock().frameSeconds();
    TrackIdleTime(dt);
    RefreshBanner(dt);
}

void ApplicationMonitor::TrackIdleTime(float dt) {
    if (idleStart) screenIdleTime += dt;
    const engine::Input& input = world().input();
    if (input.fingerCount() == 0) return;
    switch (input.finger(0).phase) {
        case engine::FingerStage::Down:
            idleStart = false;
            screenIdleTime = 0;
            break;
        case engine::FingerStage::Up:
        case engine::FingerStage::Lost:
            idleStart = true;
            break;
        default:
            break;
    }
}

void ApplicationMonitor::RefreshBanner(double dt) {
    if (!Consent::AdsMayLoad()) return;  // the schedule starts with the privacy choice
    bannerAutoFreshTime += dt;
    const bool autoShow = AdsManager::bannerAutoShow;
    AdsManager& ads = AdsManager::instance();
    if (autoShow) {
        if (bannerCheckTwo == 2 && bannerAutoFreshTime > BannerFirstShowTime) {
            engine::log::Info("--banner first show");
            ads.ShowADBanner(BannerAlign::BOTTOM_Y_0);
            bannerCheckTwo = 1;
        }
        if (bannerCheckTwo == 1 && bannerAutoFreshTime > BannerSecondShowTime) {
            engine::log::Info("--banner 2nd show");
            ads.ShowADBanner(BannerAlign::BOTTOM_Y_0);
            bannerCheckTwo = 0;
        }
    }
    if (bannerAutoFreshTime > static_cast<double>(bannerNextFreshTime)) {
        bannerAutoFreshTime = 0;
        bannerNextFreshTime = world().random().Range(BannerFreshMin, BannerFreshMax + 1);
        engine::log::Info("--bannerNextFreshTime {}", bannerNextFreshTime);
        if (autoShow) {
            engine::log::Info("--banner auto fresh");
            ads.ShowADBanner(BannerAlign::BOTTOM_Y_0);
        }
    }
}

void ApplicationMonitor::OnAppPauseChanged(bool paused) {
    if (instance != this) return;
    if (paused) {
        engine::log::Info("--Enter Background");
        AppPauseHandler::instance().SaveBGScene();
        return;
    }
    engine::log::Info("--Enter Foreground");
    AppPauseHandler::instance().BGSceneBack();
}

void ApplicationMonitor::Reset() {
    screenIdleTime = 0;
    bannerCheckTwo = 2;
    adFirstLoaded = false;
    adFirstLoadWaiting = false;
    distributionWaitOver = false;
    adFirstLoadWaitingForConsent = false;
}

}  // namespace VantorLib
