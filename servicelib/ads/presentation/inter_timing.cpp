/*
 * Counts play time and turns a break of the game into an interstitial. Update ticks the counter,
 * InterShowTiming weighs it against the period, InterShow requests the ad once the break screen
 * has had its second, and AdBreakHidden ends the break. isAdBreaking_ is set while that screen is
 * up, and otherAdInBreak_ notes a counter reset from elsewhere in that time, which cancels the
 * request. Wake has to claim Instance first: Start and Update return at once on any other object,
 * and host events go to whichever object Instance points at.
 */
#include "servicelib/ads/presentation/inter_timing.h"

#include <fmt/format.h>

#include "platform/core/log.h"
#include "platform/core/persistent.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/io/preferences.h"
#include "platform/render/world_text.h"
#include "platform/ui/text.h"
#include "servicelib/ads/bridges/ad_bridge.h"
#include "servicelib/ads/bridges/android_plugin_callback.h"
#include "servicelib/ads/mediation/ads_manager.h"
#include "servicelib/ads/presentation/video_ad.h"
#include "servicelib/ads/requests/ad_request_timer.h"
#include "servicelib/ads/requests/kesto_config_request.h"
#include "servicelib/ads/timers/timer.h"
#include "servicelib/ads/wire/number_text.h"
#include "servicelib/services/analytics/track_event.h"
#include "servicelib/services/state/ading.h"
#include "servicelib/services/state/app_pause_handler.h"
#include "servicelib/services/state/common.h"
#include "servicelib/services/state/configuration.h"

namespace VantorLib {

namespace {

constexpr const char* kUiRoot = "VantorUI";
constexpr const char* kAdBreak = "AdBreak";
constexpr const char* kAdBreakText = "AdBreakText";
constexpr const char* kLogShowText = "LogShowText";

// A child's whole subtree is searched before its next sibling, so a match deep under the first
// child wins over a direct second child. Objects marked for destruction are skipped together with
// everything below them.
engine::SceneObject* FindBelow(engine::SceneObject* parent, const std::string& name) {
    for (engine::SceneObject* child : parent->children()) {
        if (child->IsMarkedForDestroy()) continue;
        if (child->name == name) return child;
        if (engine::SceneObject* found = FindBelow(child, name)) return found;
    }
    return nullptr;
}

// The overlay may be an interface text or a text in the world.
void ColourText(engine::SceneObject* overlay) {
    if (auto* text = overlay->Get<engine::Text>()) text->color = Configuration::logColor;
    if (auto* mesh = overlay->Get<engine::WorldText>()) mesh->color = Configuration::logColor;
}

// False means the object has neither kind of text, which ShowLog reports as a warning.
bool SetText(engine::SceneObject* overlay, const std::string& value) {
    bool set = false;
    if (auto* text = overlay->Get<engine::Text>()) {
        text->text = value;
        set = true;
    }
    if (auto* mesh = overlay->Get<engine::WorldText>()) {
        mesh->text = value;
        set = true;
    }
    return set;
}

const char* Flag(bool on) {
    return on ? "1" : "0";
}

}  // namespace

// The timing is left out because its save callback holds the source's this pointer; a copied one
// would save through the wrong object.
InterTiming::InterTiming(const InterTiming& other)
    : engine::ComponentOf<InterTiming>(other),
      beforeCall(other.beforeCall),
      afterCall(other.afterCall) {}

void InterTiming::Reset() {
    isPlayFirstInter = true;
}

void InterTiming::Wake() {
    // A duplicate stops here and leaves the callbacks alone. The lambdas capture nothing and read
    // Instance when called, so they stay valid after this object is destroyed.
    if (!engine::ClaimPersistentInstance(Instance, this)) return;
    // The host's ad events and the remote configuration reach whichever instance is live.
    AndroidPluginCallback::SetOnAdStarted([](const std::string& adType) {
        if (Instance) Instance->OnAdStarted(adType);
    });
    AndroidPluginCallback::SetOnAdFinished([](const std::string& adType) {
        if (Instance) Instance->OnAdFinished(adType);
    });
    KestoConfigRequest::SetAddTimeStore([] {
        if (Instance) Instance->AddTimeStore();
    });
}

void InterTiming::OnDestroy() {
    // A duplicate is destroyed too, and must not clear the pointer to the live instance.
    if (Instance == this) Instance = nullptr;
}

// Replaces the counter with one that starts at the given value. The callback may hold this because
// the timing is a member and goes away with the component.
void InterTiming::MakeTiming(float counter) {
    timing.emplace();
    timing->CurrTime(counter);
    timing->BeginTiming();
    timing->AddSaveTiming([this] { SaveTime(); });
}

void InterTiming::Start() {
    if (Instance != this) return;
    // A counter made earlier may already hold time from former runs, so it is kept.
    if (!timing) MakeTiming(0);
    FindLogText();
}

void InterTiming::FindLogText() {
    engine::SceneObject* overlay = world().FindIncludingInactive(kLogShowText);
    logShowTxt = overlay ? overlay->GetHandle() : engine::Handle<engine::SceneObject>{};
    if (overlay) ColourText(overlay);
}

void InterTiming::Update() {
    if (Instance != this) return;
    // Play time only: the counter stands still while the app is in the background.
    if (timing && !world().appPaused()) timing->TickTiming();
    if (Common::instance().logOpen) {
        ShowLog();
        logShown_ = true;
    } else if (logShown_) {
        // The debug switch went off: the overlay's last text goes with it.
        logShown_ = false;
        frame_count = 0;
        if (engine::SceneObject* overlay = logShowTxt.Get()) SetText(overlay, "");
    }
}

void InterTiming::SaveTime() {
    if (!timing) return;
    const float counter = timing->CurrTime();
    // With 0 saved, a counter of 20 writes nothing and 20.5 is written; the next write then waits
    // until the counter is above 40.5. This spares the preferences a write at each callback.
    if (counter - engine::Preferences::ReadFloat(COUNT_TIME, 0) > kSaveLagSeconds)
        engine::Preferences::WriteFloat(COUNT_TIME, counter);
}

void InterTiming::AddTimeStore() {
    if (!engine::Preferences::Has(COUNT_TIME)) engine::Preferences::WriteFloat(COUNT_TIME, 0);
    const float saved = engine::Preferences::ReadFloat(COUNT_TIME, 0);
    engine::log::Info("--AddTimeStore {}", saved);
    if (!timing)
        MakeTiming(saved);
    else
        timing->CurrTime(timing->CurrTime() + saved);
}

void InterTiming::ResetSaveTime() {
    // Reset while a break waits for its second: another ad (a video, a feed) was shown.
    if (isAdBreaking_) otherAdInBreak_ = true;
    // The stored value must fall together with the live one. With 30 left in the store, a
    // restarted counter would not be saved until it passed 50, and the next run would pick up the
    // old 30.
    engine::Preferences::WriteFloat(COUNT_TIME, 0);
    if (!timing) {
        MakeTiming(0);
        return;
    }
    timing->RestartTiming();
}

bool InterTiming::InterShowTiming(const std::string& interTimingName) {
    if (!timing) return false;
    const double counter = timing->CurrSeconds();
    const double period = Configuration::InterShowPeriod;
    const bool ready = AdsManager::instance().IsInterReady();
    engine::log::Info("--InterShowTiming {} time {} period {} ready {}", interTimingName, counter,
                      period, ready);
    timingName = interTimingName;
    // The events go out before readiness is tested, so a break that is due but has no ad is still
    // counted, with the suffix "_NO". The first-show event is spent in that case too, since its
    // flag is cleared here.
    if (counter >= period) {
        const std::string suffix = AdsManager::instance().InterReadySuffix();
        TrackEvent::AFTrackCommonInterShow(interTimingName, suffix);
        if (isPlayFirstInter && interTimingName == Configuration::AFFirstInterTimingName) {
            TrackEvent::AFTrackplayFirstInterShow(interTimingName, suffix);
            isPlayFirstInter = false;
        }
    }
    if (counter < period || !ready) return false;
    // A break already under way has its ad coming; a period of 0 must not stack a second one.
    if (isAdBreaking_) {
        engine::log::Info("--InterShowTiming {}: a break is already under way", interTimingName);
        return false;
    }
    // One ad at a time: none over a video (or any full-screen ad) still on screen.
    if (AdBridge::IsAding()) {
        engine::log::Info("--InterShowTiming {}: an ad is on screen", interTimingName);
        return false;
    }
    // Runs while isAdBreaking_ is still false, so this reset is not taken for another ad shown
    // during the break.
    ResetSaveTime();
    otherAdInBreak_ = false;
    engine::SceneObject* adBreak = FindObject(kUiRoot, kAdBreak);
    // Without a break screen there is nothing to wait for: the ad is requested at once, and
    // isAdBreaking_ stays false, so InterShow skips its second check.
    if (!adBreak) {
        InterShow();
        return true;
    }
    BreakBefore();
    adBreak->SetActiveFlag(true);
    if (engine::SceneObject* label = FindBelow(adBreak, kAdBreakText)) label->SetActiveFlag(true);
    Timer* timer = Timer::createTimer(world(), "InterShowTimer");
    // A handle is captured instead of this, because the component may be destroyed before the
    // second is over; the callback then does nothing.
    engine::Handle<InterTiming> self = HandleOf<InterTiming>();
    timer->startTiming(kAdBreakSeconds, [self] {
        if (InterTiming* t = self.Get()) t->InterShow();
    });
    isAdBreaking_ = true;
    return true;
}

void InterTiming::InterDelayShowTiming(const std::string& interTimingName) {
    // One field holds the name and is read when the call fires, so a second request within the
    // half second replaces the first one's name.
    delayedName_ = interTimingName;
    CallLater("InterDelayShow", kDelayedAskSeconds, [this] { InterDelayShow(); });
}

void InterTiming::InterDelayShow() {
    InterShowTiming(delayedName_);
}

void InterTiming::InterShow() {
    // The rules are checked again when the break screen has had its second: a video shown
    // meanwhile, or still on screen, takes the interstitial's place.
    if (isAdBreaking_ && (otherAdInBreak_ || AdBridge::IsAding())) {
        engine::log::Info("--break {} ends without its interstitial: {}", timingName,
                          otherAdInBreak_ ? "another ad was shown" : "an ad is on screen");
        otherAdInBreak_ = false;
        AdBreakHidden();
        return;
    }
    Timer* timer = Timer::createTimer(world(), "HiddenTimer");
    engine::Handle<InterTiming> self = HandleOf<InterTiming>();
    timer->startTiming(kAdBreakSeconds, [self] {
        if (InterTiming* t = self.Get()) t->AdBreakHidden();
    });
    // The flag has to be up before the ad opens, or the trip to the background that the ad causes
    // would be handled as the player leaving the app.
    AdBridge::LockAding();
    AdsManager::instance().ShowADInter();
    // Nothing to show: no ad will open or close, so the flag comes down now (left up, the next
    // trip to the background would be taken for an ad and the pause panel lost).
    if (AdsManager::instance().currInter == AD_NONE) Ading::instance().DelayUnlock();
    TrackEvent::Track("InterAdsPos", "Position", timingName);
    ResetSaveTime();
    // The reset above sets this flag when a break is under way, but the ad was the break's own, so
    // it is cleared again.
    otherAdInBreak_ = false;
}

void InterTiming::AdBreakHidden() {
    engine::SceneObject* adBreak = FindObject(kUiRoot, kAdBreak);
    // The callback runs while isAdBreaking_ is still true, so an interstitial asked for from
    // inside it is refused even with a period of 0.
    BreakAfter();
    if (adBreak) adBreak->SetActiveFlag(false);
    isAdBreaking_ = false;
    otherAdInBreak_ = false;
}

void InterTiming::OnInterClosed() {
    AdBreakHidden();
}

void InterTiming::BreakBefore() {
    if (beforeCall) {
        // A copy is run, so a callback that sets a new one through SetAdBreakBefore does not
        // destroy the function being executed.
        AdBreakCallback keep = beforeCall;
        keep();
    }
}

void InterTiming::BreakAfter() {
    if (afterCall) {
        AdBreakCallback keep = afterCall;
        keep();
    }
}

void InterTiming::OnAdStarted(const std::string& /*adType*/) {
    if (AdEvent started = AdsManager::instance().adShowStarted) started();
}

void InterTiming::OnAdFinished(const std::string& adType) {
    // Text that is not a number skips the request timer and the overlay, but the finished event
    // below still runs.
    if (auto type = ParseIntText(adType)) {
        const int group = AdsManager::instance().GetGroupByAdType(*type);
        if (AdRequestTimer::instance) AdRequestTimer::instance->ReseTimerHalfTime(group);
        engine::log::Info("--OnAdFinished {} group {}", AdTypeName(*type), group);
        // A video closed (watched or skipped): the loading overlay behind it goes at once, not
        // at the end of its ten-second guard.
        if (VideoAD* video = VideoAD::instance(); video && *type == VideoAD::videoIndex)
            video->LoadingInactive();
    }
    if (AdEvent finished = AdsManager::instance().adShowFinished) finished();
}

engine::SceneObject* InterTiming::FindObject(const std::string& parentName,
                                             const std::string& name) const {
    return FindObject(world(), parentName, name);
}

// The search starts at the parent's children, so the parent itself is never the result.
engine::SceneObject* InterTiming::FindObject(const engine::World& world,
                                             const std::string& parentName,
                                             const std::string& name) {
    engine::SceneObject* parent = world.Find(parentName);
    return parent ? FindBelow(parent, name) : nullptr;
}

void InterTiming::ShowLog() {
    ++frame_count;
    // Calls 1 to 29 return here; the 30th refreshes the text and sets the count back to 0.
    if (frame_count < HALF_TARGET_FRAME) return;
    // The overlay may not have existed at Start, or may have gone since, so the lookup is repeated
    // at each refresh until it succeeds.
    if (!logShowTxt) FindLogText();
    if (engine::SceneObject* overlay = logShowTxt.Get())
        if (!SetText(overlay, LogText(GetCurrTime())))
            engine::log::Warn("--\"{}\" has no text to show the ad state in", kLogShowText);
    frame_count = 0;
}

// Each block of four flags stands for groups "1" to "4": "1-0-0-1" means the first and last are
// ready, and other groups do not appear. A missing video controller gives four zeros, and a
// missing request timer gives 0 for t1 and t2. Seconds are cut, not rounded, so 12.7 shows as 12.
std::string InterTiming::LogText(float counter) {
    AdsManager& ads = AdsManager::instance();
    VideoAD* video = VideoAD::instance();
    auto interGroups = [&] {
        return fmt::format("{}-{}-{}-{}", Flag(ads.IsInterGroupReady("1")),
                           Flag(ads.IsInterGroupReady("2")), Flag(ads.IsInterGroupReady("3")),
                           Flag(ads.IsInterGroupReady("4")));
    };
    auto videoGroup = [&](const char* key) { return Flag(video && video->IsVideoGroupReady(key)); };
    const std::string inter = interGroups();
    const std::string videos = fmt::format("{}-{}-{}-{}", videoGroup("1"), videoGroup("2"),
                                           videoGroup("3"), videoGroup("4"));
    AdRequestTimer* loads = AdRequestTimer::instance;
    return fmt::format(
        "{}-{} {}-t{} {}-t{} {}-{}-{}\nv{}-b{} bg-{} t1-{} t2-{}", static_cast<int>(counter),
        Configuration::InterShowPeriod, inter, Flag(ads.IsInterReady(AD_BYTEDANCE)), videos,
        Flag(VideoAD::IsRewardVideoReady(AD_BYTEDANCE)), Flag(Common::instance().adTestOpen),
        ads.currInterName, VideoAD::currVideoName, Configuration::APP_VERSION,
        AdBridge::GetBuildNumber(), AppPauseHandler::instance().BGStateValue(),
        loads ? static_cast<int>(loads->P1Timer()) : 0,
        loads ? static_cast<int>(loads->P2Timer()) : 0);
}

}  // namespace VantorLib
