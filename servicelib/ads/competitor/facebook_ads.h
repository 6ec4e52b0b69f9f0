#pragma once
// One tier of the competitor network: a Facebook ad object and an AdMob ad object. Neither
// reaches an SDK in this game; their loaded flags stay false unless someone sets them.
#include <string>

#include "platform/core/handle.h"

namespace engine {
class SceneObject;
}

namespace VantorLib {

class FacebookAds {
  public:
    FacebookAds(engine::SceneObject* receiver, std::string bannerId, std::string interId,
                std::string videoId, std::string name);

    std::string INTER_ID;
    std::string BANNER_ID;
    std::string VIDEO_ID;
    bool isVideoLoaded = false;
    bool isReward = false;
    bool isBannerLoaded = false;
    bool isInterLoaded = false;
    engine::Handle<engine::SceneObject> gameObject;  // receives the SDK's events
    std::string adName;                              // "HIGH", "MID" or "LOW"

    void InitBanner() {}
    void InitInter() {}
    void InitVideo() {}
    void LoadInter() {}
    void LoadVideo() {}
    void HiddenBanner() {}
    void ShowBanner() {}
    bool bannerReady() const { return isBannerLoaded; }
    bool InterReady() const { return isInterLoaded; }
    bool VideoReady() const { return isVideoLoaded; }
    // Only log whether there was one to show.
    void ShowInter() const;
    void ShowVideo() const;
};

class AdmobAds {
  public:
    // The unit ids are not kept: no AdMob SDK is reached from here.
    AdmobAds(const std::string& /*bannerId*/, const std::string& /*interId*/,
             const std::string& /*videoId*/, std::string name)
        : adName(std::move(name)) {}

    std::string adName;

    void Init() {}
    void AdmobVideoSetup() {}
    void ShowBanner() {}
    void ShowBanner(int /*yOffset*/) {}
    void HideBanner() {}
    void BannerInit() {}
    void BannerPreLoad() {}
    void LoadInterstitial() {}
    void ShowInterstitial() {}
    void LoadVideo() {}
    void ShowVideo() {}
    bool IsInsterstitialReady() const { return false; }
    bool IsBannerReady() const { return false; }
    bool IsVideoReady() const { return false; }
    // No adapter: null.
    const char* AdapterInterName() const { return nullptr; }
    const char* AdapterVideoName() const { return nullptr; }
};

}  // namespace VantorLib
