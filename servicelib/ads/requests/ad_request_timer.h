#pragma once
// Asks the networks to load on a schedule rather than on demand: one preload clock for each of
// the priority groups "1".."4" of the interstitial and video distributions and one shared
// clock for every other group. The clocks count frames at the engine's target frame rate.
// When an interstitial closes, its group's clock is pulled back to half its period so a
// replacement is loaded sooner.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "servicelib/ads/timers/timing.h"
#include "servicelib/ads/wire/version_ad.h"

namespace VantorLib {

struct ServedSettings;

// The rewarded-video side of the preload passes: the video controller's groups, weights and
// loads over the video table. Without one the passes load interstitials only.
class VideoLoads {
  public:
    virtual ~VideoLoads() = default;
    virtual std::vector<VersionAd> GetVideoVersionAdsGroup(const std::string& groupKey) = 0;
    virtual std::vector<VersionAd> GetVideoVersionAdsOthers() = 0;
    virtual int GetVideoAmount(int type) = 0;
    virtual void PreLoadVideo(int type) = 0;
};

class AdRequestTimer : public engine::ComponentOf<AdRequestTimer> {
  public:
    static inline AdRequestTimer* instance = nullptr;

    // Periods in seconds; the first four follow "AdTimer_P1".."AdTimer_P4" (30..120).
    static inline int adP1CheckTime = 45;
    static inline int adP2CheckTime = 50;
    static inline int adP3CheckTime = 55;
    static inline int adP4CheckTime = 60;
    static inline int adOthersCheckTime = 60;
    static void RestoreDefaultPeriods();
    // Takes the served periods "AdTimer_P1".."AdTimer_P4".
    static void ApplyServed(const ServedSettings& served);

    // One slot; a later call replaces the earlier one. The source must outlive its use.
    static void SetVideoLoads(VideoLoads* videoLoads);

    float P1Timer() const { return static_cast<float>(p1_.Seconds()); }
    float P2Timer() const { return static_cast<float>(p2_.Seconds()); }
    float P3Timer() const { return static_cast<float>(p3_.Seconds()); }
    float P4Timer() const { return static_cast<float>(p4_.Seconds()); }
    float OtherTimer() const { return static_cast<float>(other_.Seconds()); }

    // Preload pass over one group: its weighted interstitials, then its weighted videos.
    static void AdRequest(const std::string& groupKey);
    // Banner loads of every weighted banner network that has none ready.
    static void AdBannerRequest();
    // Preload pass over every group other than "1".."4".
    static void AdOthersRequest();
    // Pulls the clock of group 1..4 back to half its period; other groups do nothing.
    void ReseTimerHalfTime(int group);

    void Wake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    FrameSeconds p1_, p2_, p3_, p4_, other_;
};

}  // namespace VantorLib
