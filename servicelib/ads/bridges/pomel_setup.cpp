/*
 * Passes ad requests to the host activity as named calls and keeps just enough state to choose
 * between two of them. A flag each for the banner and the feed ad picks the first-show call or the
 * make-visible call. The feed ad also runs a callback held outside the class, which SetOnFeedShown
 * fills and Reset empties.
 */
#include "servicelib/ads/bridges/pomel_setup.h"

#include "platform/core/log.h"
#include "platform/host/host_activity.h"

namespace VantorLib {

namespace {
// Built on first use, so a caller that runs during static initialization still finds a constructed
// slot.
std::function<void()>& FeedShownSlot() {
    static std::function<void()> slot;
    return slot;
}
engine::HostActivity& Host() {
    return engine::HostActivity::Current();
}
}  // namespace

PomelSetup& PomelSetup::instance() {
    static PomelSetup setup;
    return setup;
}

void PomelSetup::SetOnFeedShown(std::function<void()> onFeedShown) {
    FeedShownSlot() = std::move(onFeedShown);
}

void PomelSetup::ShowBanner() {
    engine::log::Info("--show banner");
    if (!isBannerShowed) {
        // Hiding does not lower the flag: show, hide, show sends "showBanner",
        // "setBannerInvisibility", "setBannerVisibility".
        isBannerShowed = true;
        Host().Call("showBanner", {});
    } else {
        Host().Call("setBannerVisibility", {});
    }
}

void PomelSetup::HiddenBanner() {
    engine::log::Info("--hide banner");
    Host().Call("setBannerInvisibility", {});
}

void PomelSetup::ShowFeedAd() {
    engine::log::Info("--show feed");
    // Runs on first and later shows alike, ahead of the host call. An empty std::function tests
    // false; calling it would throw.
    if (auto& onFeedShown = FeedShownSlot()) onFeedShown();
    if (!isFeedShowed) {
        isFeedShowed = true;
        Host().Call("showFeedAd", {});
    } else {
        Host().Call("setFeedVisibility", {});
    }
}

void PomelSetup::HiddenFeedAd() {
    engine::log::Info("--hide feed");
    Host().Call("setFeedInvisibility", {});
}

bool PomelSetup::IsInterReady() {
    return Host().CallBool("isInsertReady", {});
}
void PomelSetup::PreloadInter() {
    Host().Call("insertPreload", {});
}
void PomelSetup::ShowInter() {
    Host().Call("showInsert", {});
}
bool PomelSetup::IsVideoReady() {
    return Host().CallBool("isVideoReady", {});
}
void PomelSetup::PreloadVideo() {
    Host().Call("videoPreload", {});
}
void PomelSetup::ShowVideo() {
    Host().Call("showVideo", {});
}
void PomelSetup::TrackEvent(const std::string& eventId, const std::string& label) {
    Host().Call("uMengEventTrack", {eventId, label});
}
void PomelSetup::InitUCSDK() {
    Host().Call("InitUCGameSdk", {});
}

void PomelSetup::Reset() {
    // The host is not told, so the next show sends the first-show call again.
    instance().isBannerShowed = false;
    instance().isFeedShowed = false;
    FeedShownSlot() = nullptr;
}

}  // namespace VantorLib
