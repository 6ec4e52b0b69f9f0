/*
 * Runs five clocks that reload ads in the background, one for each priority group 1 to 4 and one
 * for the remaining groups. Update advances them together each frame once consent allows; a clock
 * that reaches its period returns to 0 and requests interstitials from AdsManager and videos
 * through the pointer given to SetVideoLoads. While that pointer is null, only the video requests
 * are skipped. Served settings change the periods, and ReseTimerHalfTime can set a group's clock
 * back.
 */
#include "servicelib/ads/requests/ad_request_timer.h"

#include "platform/core/log.h"
#include "platform/core/persistent.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "servicelib/ads/mediation/ads_manager.h"
#include "servicelib/ads/wire/ad_type.h"
#include "servicelib/ads/wire/served_settings.h"
#include "servicelib/services/state/consent.h"

namespace VantorLib {

namespace {
VideoLoads* g_videoLoads = nullptr;

// True (and the clock back at 0) when the clock has reached its period.
bool Due(FrameSeconds& clock, int period) {
    if (clock.Seconds() < static_cast<double>(period)) return false;
    clock.Set(0);
    return true;
}
}  // namespace

void AdRequestTimer::ApplyServed(const ServedSettings& served) {
    int* periods[] = {&adP1CheckTime, &adP2CheckTime, &adP3CheckTime, &adP4CheckTime};
    // A group without a served value keeps its current period. There are four targets, so
    // preloadSeconds may hold at most four entries.
    for (std::size_t group = 0; group < served.preloadSeconds.size(); ++group)
        if (served.preloadSeconds[group]) *periods[group] = *served.preloadSeconds[group];
}

void AdRequestTimer::RestoreDefaultPeriods() {
    adP1CheckTime = 45;
    adP2CheckTime = 50;
    adP3CheckTime = 55;
    adP4CheckTime = 60;
    adOthersCheckTime = 60;
}

void AdRequestTimer::SetVideoLoads(VideoLoads* videoLoads) {
    g_videoLoads = videoLoads;
}

void AdRequestTimer::Wake() {
    if (!engine::ClaimPersistentInstance(instance, this)) return;
}

void AdRequestTimer::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AdRequestTimer::Start() {
    for (FrameSeconds* clock : {&p1_, &p2_, &p3_, &p4_, &other_}) clock->Set(0);
}

void AdRequestTimer::Update() {
    // An instance that does not hold the slot must not count, or its clocks would send the same
    // requests a second time.
    if (instance != this) return;
    // The preload clocks start with the player's privacy choice.
    if (!Consent::AdsMayLoad()) return;
    // Frames at the target rate, not measured time; without a target rate, real time.
    const int fps = world().clock().targetFramesPerSecond();
    // At a target of 60, a 45 s period takes 45 * 60 = 2700 frames, however long they really last.
    for (FrameSeconds* clock : {&p1_, &p2_, &p3_, &p4_, &other_}) {
        if (fps > 0)
            clock->AddFrame(fps);
        else
            clock->AddSeconds(world().clock().realFrameSeconds());
    }
    if (Due(p1_, adP1CheckTime)) {
        AdRequest("1");
        AdBannerRequest();
    }
    if (Due(p2_, adP2CheckTime)) AdRequest("2");
    if (Due(p3_, adP3CheckTime)) AdRequest("3");
    if (Due(p4_, adP4CheckTime)) AdRequest("4");
    if (Due(other_, adOthersCheckTime)) AdOthersRequest();
}

void AdRequestTimer::AdRequest(const std::string& groupKey) {
    AdsManager& ads = AdsManager::instance();
    for (const VersionAd& ad : ads.GetInterVersionAdsGroup(groupKey))
        if (ad.a > 0) ads.PreLoadInter(ad.i);
    if (!g_videoLoads) return;
    for (const VersionAd& ad : g_videoLoads->GetVideoVersionAdsGroup(groupKey))
        if (ad.a > 0) g_videoLoads->PreLoadVideo(ad.i);
}

void AdRequestTimer::AdBannerRequest() {
    AdsManager& ads = AdsManager::instance();
    for (int type = 0; type < AD_NUM; ++type) {
        if (ads.GetBannerAmount(type) <= 0) continue;
        engine::log::Info("--banner preload {}", AdTypeName(type));
        if (!ads.IsBannerReady(type)) ads.PreLoadBanner(type);
    }
}

void AdRequestTimer::AdOthersRequest() {
    AdsManager& ads = AdsManager::instance();
    // The weight is looked up by network here, not read from the entry as in AdRequest.
    for (const VersionAd& ad : ads.GetInterVersionAdsOthers())
        if (ads.GetInterAmount(ad.i) > 0) ads.PreLoadInter(ad.i);
    if (!g_videoLoads) return;
    for (const VersionAd& ad : g_videoLoads->GetVideoVersionAdsOthers())
        if (g_videoLoads->GetVideoAmount(ad.i) > 0) g_videoLoads->PreLoadVideo(ad.i);
}

// Pulls a clock that is past the middle of its period back to the middle, never forward. With a
// period of 45 the integer half is 22: a clock at 30 returns to 22 and has 23 s to go, while one
// at 10 is left alone. The clock of the remaining groups cannot be reached from here.
void AdRequestTimer::ReseTimerHalfTime(int group) {
    FrameSeconds* clocks[] = {&p1_, &p2_, &p3_, &p4_};
    const int periods[] = {adP1CheckTime, adP2CheckTime, adP3CheckTime, adP4CheckTime};
    if (group < 1 || group > 4) return;
    const auto k = static_cast<std::size_t>(group - 1);
    const double half = static_cast<double>(periods[k] / 2);
    if (clocks[k]->Seconds() > half) {
        clocks[k]->Set(half);
        engine::log::Info("--reset ad timer {}", group);
    }
}

}  // namespace VantorLib
