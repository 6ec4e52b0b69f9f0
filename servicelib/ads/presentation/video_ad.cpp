/*
 * Chooses a network for a rewarded video, asks it to play and pays out when the host reports back.
 * ShowADVideo raises the overlay and hands over to CheckAD, which draws a network, resets the
 * per-show state and calls the dispatcher. The report arrives later through the handlers that Wake
 * installs and ends in the relive or reward callback, bracketed by a ledger entry. The draw works
 * on videoDict, which is built from the video table in Start and again on each regroup. Callbacks
 * and the chosen network are static and outlive a controller; the grant flag and position do not.
 */
#include "servicelib/ads/presentation/video_ad.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "servicelib/ads/bridges/ad_bridge.h"
#include "servicelib/ads/bridges/android_plugin_callback.h"
#include "servicelib/ads/bridges/video_dispatch.h"
#include "servicelib/ads/mediation/ad_draw.h"
#include "servicelib/ads/mediation/ad_expiry.h"
#include "servicelib/ads/presentation/inter_timing.h"
#include "servicelib/ads/presentation/reward_ledger.h"
#include "servicelib/ads/requests/ad_request_timer.h"
#include "servicelib/ads/timers/timer.h"
#include "servicelib/services/analytics/track_event.h"

namespace VantorLib {

namespace {

constexpr DrawLogs kVideoLogs{"--video {} ready!", "--video {} NOT ready!", "--ready count = {}",
                              "--video rand ad = {} val_add = {}", "--video gen ad type = {}"};

bool IsFixedGroup(const std::string& key) {
    return key == "1" || key == "2" || key == "3" || key == "4";
}

template <class Callback>
void Run(const Callback& callback) {
    Callback keep = callback;  // the callback may replace itself
    keep();
}

// What the preload clocks ask of the video side; answered by the live controller, or as if
// there were no videos while there is none.
class LiveVideoLoads : public VideoLoads {
  public:
    std::vector<VersionAd> GetVideoVersionAdsGroup(const std::string& groupKey) override {
        VideoAD* video = VideoAD::instance();
        return video ? video->GetVideoVersionAdsGroup(groupKey) : std::vector<VersionAd>{};
    }
    std::vector<VersionAd> GetVideoVersionAdsOthers() override {
        VideoAD* video = VideoAD::instance();
        return video ? video->GetVideoVersionAdsOthers() : std::vector<VersionAd>{};
    }
    int GetVideoAmount(int type) override { return VideoAD::GetVideoAmount(type); }
    void PreLoadVideo(int type) override { VideoAD::PreLoadVideo(type); }
};

// Static, because AdRequestTimer keeps the bare pointer after the controller that passed it is
// gone.
LiveVideoLoads g_liveVideoLoads;

}  // namespace

void VideoAD::Reset() {
    videoInstance = nullptr;
    rewardCallback = nullptr;
    reliveCallback = nullptr;
    failRewardCallback = nullptr;
    callbackSetDone = false;
    videoIndex = AD_UNITY;
    currVideoName.assign(1, '0');  // a literal here trips a false -Wrestrict at -O3
}

void VideoAD::Wake() {
    videoInstance = this;
    // The handlers look the controller up when they run instead of capturing this, so they stay
    // usable after this controller is destroyed or replaced.
    AdsManager::SetVideoRegroup([] {
        if (VideoAD* video = instance()) video->GenVersionAdGroup();
    });
    AdRequestTimer::SetVideoLoads(&g_liveVideoLoads);
    AndroidPluginCallback::SetOnRewarded([] {
        if (VideoAD* video = instance())
            video->RewardedVideoCallback();
        else
            engine::log::Warn("--video rewarded with no video controller");
    });
    AndroidPluginCallback::SetOnRewardFailed([] { RewardVideoFail(); });
    // A second controller in the same process replaces the handlers above but does not register
    // the listener again.
    if (!callbackSetDone) {
        AndroidPluginCallback::Register();
        callbackSetDone = true;
    }
}

void VideoAD::Start() {
    currVideoName.assign(1, '0');  // a literal here trips a false -Wrestrict at -O3
    GenVersionAdGroup();
}

void VideoAD::Update() {
    // The bar fills while the network's player comes up, full at the end of the wait.
    engine::SceneObject* overlay = Loading.Get();
    if (!overlay || !overlay->activeFlag()) return;
    loadingSeconds_ += world().clock().realFrameSeconds();
    // With a 10 s wait, 2.5 s gives 25; the cap holds the bar at 100 if the overlay stays up
    // longer.
    SetValue(std::min(100, static_cast<int>(loadingSeconds_ * 100 / kLoadingWaitSeconds)));
}

void VideoAD::OnDestroy() {
    // A newer controller may already have taken the slot in its Wake; clearing it without the
    // check would unhook that one.
    if (videoInstance == this) videoInstance = nullptr;
}

void VideoAD::SetRewardCallback(VideoCallback callback) {
    engine::log::Info("--set reward callback");
    rewardCallback = std::move(callback);
}
void VideoAD::SetReliveCallback(VideoCallback callback) {
    reliveCallback = std::move(callback);
}
void VideoAD::SetFailCallback(VideoCallback callback) {
    failRewardCallback = std::move(callback);
}

bool VideoAD::VideoReady() {
    for (int type = 0; type < AD_NUM; ++type)
        if (IsRewardVideoReady(type)) return true;
    return false;
}

bool VideoAD::IsRewardVideoReady(int type) {
    switch (type) {
        case AD_ADMOB:
        case AD_CHARTBOOST:
        case AD_APPLOVIN:
        case AD_IRONSRC:
        case AD_VUNGLE:
        case AD_FACEBOOK:
        case AD_BYTEDANCE:
        case AD_COMPETITOR:
            // A loaded video is not enough: a weight of 0 in the table switches the network off,
            // even when it is the test network.
            return dispatch::VideoReady(type) && GetVideoAmount(type) > 0;
        default:
            return false;
    }
}

bool VideoAD::IsVideoGroupReady(const std::string& groupKey) const {
    auto it = videoDict.find(groupKey);
    if (it == videoDict.end()) return false;
    for (const VersionAd& ad : it->second)
        if (IsRewardVideoReady(ad.i)) return true;
    return false;
}

bool VideoAD::IsVideoGroupContainsAdType(const std::string& groupKey, AdType type) const {
    auto it = videoDict.find(groupKey);
    if (it == videoDict.end()) return false;
    for (const VersionAd& ad : it->second)
        if (ad.i == type) return true;
    return false;
}

std::vector<VersionAd> VideoAD::GetVideoVersionAdsGroup(const std::string& groupKey) const {
    auto it = videoDict.find(groupKey);
    return it == videoDict.end() ? std::vector<VersionAd>{} : it->second;
}

std::vector<VersionAd> VideoAD::GetVideoVersionAdsOthers() const {
    std::vector<VersionAd> others;
    for (const auto& [key, list] : videoDict)
        if (!IsFixedGroup(key)) others.insert(others.end(), list.begin(), list.end());
    return others;
}

int VideoAD::GetVideoAmount(int type) {
    for (const VersionAd& ad : AdsManager::instance().VideoVersionAds())
        if (ad.i == type) return ad.a;
    return 0;
}

void VideoAD::GenVersionAdGroup() {
    // Emptied first, since each regroup walks the whole table again and would otherwise append
    // duplicates. An entry with g = 2 goes under "2".
    videoDict.clear();
    for (const VersionAd& ad : AdsManager::instance().VideoVersionAds())
        videoDict[std::to_string(ad.g)].push_back(ad);
}

AdType VideoAD::GenVideoSub(const std::vector<VersionAd>& list) {
    return DrawAmongReady(list, &VideoAD::IsRewardVideoReady, kVideoLogs);
}

AdType VideoAD::GenRewardVideo() const {
    const int test = AdBridge::GetTestAdVideo();
    // A test network of 0 or more is taken ahead of the groups and the draw, provided it is ready;
    // otherwise the normal choice follows.
    if (test >= 0 && IsRewardVideoReady(test)) return static_cast<AdType>(test);
    for (const auto& [key, list] : videoDict) {
        engine::log::Info("--video group {} size {}", key, list.size());
        // Weights compete only inside a group: the first group that yields a network ends the
        // search, so a later group is reached only when the earlier ones yield none.
        AdType chosen = GenVideoSub(list);
        if (chosen != AD_NONE) return chosen;
    }
    return AD_NONE;
}

void VideoAD::ShowADVideo(const std::string& position) {
    loadingSeconds_ = 0;
    SetValue(0);
    LoadingActive();
    Timer* timer = Timer::createTimer(world(), "Wait10SecondFinishedTimer");
    engine::Handle<VideoAD> self = HandleOf<VideoAD>();
    // Takes the overlay down if nothing else has, for instance when no outcome is reported. The
    // handle covers a controller destroyed during the wait.
    timer->startTiming(kLoadingWaitSeconds, [self] {
        VideoAD* video = self.Get();
        if (!video) return;
        engine::SceneObject* overlay = video->Loading.Get();
        if (overlay && overlay->activeFlag()) video->LoadingInactive();
    });
    CheckAD(position);
}

void VideoAD::CheckAD(const std::string& position) {
    videoIndex = GenRewardVideo();
    // A stale video is loaded again rather than shown: the player is told none is ready.
    if (videoIndex != AD_NONE && !FreshOrDropped("Video", videoIndex)) {
        PreLoadVideo(videoIndex);
        videoIndex = AD_NONE;
    }
    // Set before VideoShow, because the report for this show reads both: the flag must be clear
    // for the reward to be granted, and the position names it in the ledger.
    rewardGranted_ = false;
    position_ = position;
    if (videoIndex != AD_NONE) {
        currVideoName = AdTypeName(videoIndex).substr(3, 2);
        TrackEvent::TrackVideoShow(videoIndex);
        // A rewarded video counts as an ad: the next interstitial waits a full period.
        if (InterTiming::Instance) InterTiming::Instance->ResetSaveTime();
        TrackEvent::Track("RewardedAdsPos", "Position", position);
    }
    // Also reached with AD_NONE. A false result leads to the failure callback, which is how the
    // caller learns that no video is coming.
    if (dispatch::VideoShow(videoIndex)) return;
    engine::log::Info("--ALL VIDEO NOT READY!");
    if (failRewardCallback) Run(failRewardCallback);
}

void VideoAD::RewardedVideoCallback() {
    if (rewardGranted_) {
        engine::log::Warn("--video reward reported again: already granted");
        return;
    }
    engine::log::Info("The ad was successfully shown.");
    if (callbackType == CallbackType::ReliveCallBack) {
        // Without a callback the flag stays clear and the ledger untouched, so a later report for
        // this show can still be granted.
        if (!reliveCallback) {
            engine::log::Info("--rewardlive callback null ");
            return;
        }
        LoadingInactive();
        // Raised before the callback: one that starts another show has CheckAD lower it again, and
        // raising it afterwards would make the report of that show look like a repeat.
        rewardGranted_ = true;
        const int grant = RewardLedger::Open(position_);
        Run(reliveCallback);
        // The local id still names this grant if the callback led to others being opened. An id of
        // 0, from a failed write, is ignored.
        RewardLedger::Close(grant);
        return;
    }
    if (videoIndex != AD_ADMOB) LoadingInactive();
    if (!rewardCallback) {
        engine::log::Info("--reward callback null ");
        return;
    }
    engine::log::Info("--exe reward callback");
    LoadingInactive();
    rewardGranted_ = true;
    // On disk before the game credits it: a process that ends in between credits it next start.
    const int grant = RewardLedger::Open(position_);
    Run(rewardCallback);
    RewardLedger::Close(grant);
}

void VideoAD::RewardVideoFail() {
    if (failRewardCallback) Run(failRewardCallback);
}

void VideoAD::PreLoadVideo() {
    engine::log::Info("--start preload video");
    for (int type = 0; type < AD_NUM; ++type) PreLoadVideo(type);
}

void VideoAD::PreLoadVideo(int type) {
    dispatch::VideoPreLoad(type);
}

void VideoAD::PrintVideoValue() {
    const AdTable& table = AdsManager::instance().VideoVersionAds();
    std::string line = "video:{";
    // Names and entries are paired by position, so the shorter of the two sets the length.
    for (std::size_t k = 0; k < AdsManager::AD_NAME.size() && k < table.size(); ++k)
        line += fmt::format("{}:{},", AdsManager::AD_NAME[k], table[k].a);
    engine::log::Info("{}}}", line);
}

void VideoAD::TrackADFail(const std::string& eventId) {
    TrackEvent::Track(eventId);
}

}  // namespace VantorLib
