#pragma once
// A second channel to the host activity whose calls name no network: the host decides which
// network serves the banner, the feed ad, the interstitial or the video; the library only asks
// it to show, hide, preload and answer readiness.
#include <functional>
#include <string>

namespace VantorLib {

class PomelSetup {
  public:
    static PomelSetup& instance();

    bool isBannerShowed = false;
    bool isFeedShowed = false;

    // The first show is "showBanner", every later one "setBannerVisibility".
    void ShowBanner();
    void HiddenBanner();
    // Restarts the interstitial clock; the first show is "showFeedAd", then "setFeedVisibility".
    void ShowFeedAd();
    void HiddenFeedAd();
    bool IsInterReady();
    void PreloadInter();
    void ShowInter();
    bool IsVideoReady();
    void PreloadVideo();
    void ShowVideo();
    void TrackEvent(const std::string& eventId, const std::string& label);
    void InitUCSDK();

    // What a feed ad shown restarts: the interstitial timing's clock (one slot; a later call
    // replaces the earlier one; a missing one is skipped).
    static void SetOnFeedShown(std::function<void()> onFeedShown);

    // Both flags back to false and the slot empty, as at process start.
    static void Reset();

  private:
    PomelSetup() = default;
};

}  // namespace VantorLib
