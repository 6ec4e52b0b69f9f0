#pragma once
// The competitor network's three tiers (HIGH, MID, LOW), each a Facebook and an AdMob ad
// object. The first load starts at a configurable tier (the remote "Inter_Load_Priority" and
// "Video_Load_Priority"); every later load fills the lowest tier that is not ready. One per
// process, kept across scene loads: a second copy destroys its own object. It registers itself
// as the target of the load priorities when it wakes, so it has to be in the scene before the
// remote settings arrive.
#include <optional>

#include "platform/core/component.h"
#include "servicelib/ads/competitor/facebook_ads.h"

namespace VantorLib {

class CompetitorSetup : public engine::ComponentOf<CompetitorSetup> {
  public:
    static inline CompetitorSetup* instance = nullptr;

    enum Tier : int { HIGH = 0, MID = 1, LOW = 2 };

    bool isLoaded = false;  // kept, read by nothing
    std::optional<FacebookAds> fbAds1, fbAds2, fbAds3;
    std::optional<AdmobAds> amAds1, amAds2, amAds3;
    static inline bool isSetup = false;
    static inline bool firstInterLoaded = false;
    static inline bool firstVideoLoaded = false;
    // The tier loaded first: 0 HIGH, 1 MID, 2 LOW, any other value none.
    static inline int interLoadPriority = 2;
    static inline int videoLoadPriority = 2;

    void Wake() override;
    void OnDestroy() override;

    // The competitor network is switched off.
    static bool Disable();
    static void SetInterLoadPriority(int priorty) { interLoadPriority = priorty; }
    static void SetVideoLoadPriority(int priorty) { videoLoadPriority = priorty; }

    // Builds the tiers, once, while the network is switched on.
    void Init();

    bool InterHighReady() const { return InterTierReady(HIGH); }
    bool InterMidReady() const { return InterTierReady(MID); }
    bool InterLowReady() const { return InterTierReady(LOW); }
    bool InterReady() const { return InterHighReady() || InterMidReady() || InterLowReady(); }
    bool VideoHighReady() const { return VideoTierReady(HIGH); }
    bool VideoMidReady() const { return VideoTierReady(MID); }
    bool VideoLowReady() const { return VideoTierReady(LOW); }
    bool VideoReady() const { return VideoHighReady() || VideoMidReady() || VideoLowReady(); }

    // The first tier, HIGH to LOW, whose Facebook object has one loaded.
    void ShowInter();
    void ShowVideo();

    void LoadInterHigh() { LoadInterTier(HIGH); }
    void LoadInterMid() { LoadInterTier(MID); }
    void LoadInterLow() { LoadInterTier(LOW); }
    void LoadVideoHigh() { LoadVideoTier(HIGH); }
    void LoadVideoMid() { LoadVideoTier(MID); }
    void LoadVideoLow() { LoadVideoTier(LOW); }
    void LoadInter();
    void LoadVideo();

    // Index 1, 2, 3 = HIGH, MID, LOW; any other index, or tiers not built, false.
    bool FBInterReady(int index) const;
    bool FBVideoReady(int index) const;
    bool AdmobInterReady(int /*index*/) const { return false; }
    bool AdmobVideoReady(int /*index*/) const { return false; }

    void ShowBanner();
    bool BannerReady() const;
    void HiddenBanner() {}

    // The tiers unbuilt and the priorities back at their defaults, as at process start.
    static void Reset();

  private:
    FacebookAds* Facebook(Tier tier);
    const FacebookAds* Facebook(Tier tier) const;
    AdmobAds* Admob(Tier tier);
    const AdmobAds* Admob(Tier tier) const;
    bool InterTierReady(Tier tier) const;
    bool VideoTierReady(Tier tier) const;
    void LoadInterTier(Tier tier);
    void LoadVideoTier(Tier tier);
};

}  // namespace VantorLib
