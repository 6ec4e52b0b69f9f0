#pragma once
// Rewarded videos: which networks may serve one (the video table of the mediation core, by
// priority group and weight), whether one can be shown now, which network shows the next one
// (groups in ascending key order, then a weighted draw among the ready networks), and the
// caller's reward or failure callback when the host reports the outcome. A loading overlay
// covers the wait for the network's player, for at most 10 s.
#include <functional>
#include <string>
#include <vector>

#include "servicelib/ads/mediation/ads_manager.h"
#include "servicelib/ads/presentation/common_ui.h"
#include "servicelib/ads/wire/ad_type.h"
#include "servicelib/ads/wire/version_ad.h"

namespace VantorLib {

// Which callback a watched video runs.
enum class CallbackType : int { RewardCallback = 0, ReliveCallBack = 1 };

using VideoCallback = std::function<void()>;

class VideoAD : public engine::ComponentOf<VideoAD, CommonUI> {
  public:
    static constexpr float kLoadingWaitSeconds = 10;

    static VideoAD* instance() { return videoInstance; }
    static inline VideoAD* videoInstance = nullptr;

    CallbackType callbackType = CallbackType::RewardCallback;
    // They stay set until replaced; a show grants its reward once, however often the host
    // reports it watched.
    static inline VideoCallback rewardCallback;
    static inline VideoCallback reliveCallback;
    static inline VideoCallback failRewardCallback;
    // The host's ad listener has been registered in this process.
    static inline bool callbackSetDone = false;
    // The network of the last video chosen; AD_NONE when none was found.
    static inline AdType videoIndex = AD_UNITY;
    // Two-letter code of the network of the last video shown ("IR"); "0" before the first.
    static inline std::string currVideoName = "0";

    // The video entries by the decimal text of their group.
    AdGroups videoDict;

    static void SetRewardCallback(VideoCallback callback);
    static void SetReliveCallback(VideoCallback callback);
    static void SetFailCallback(VideoCallback callback);

    // Some network has a video ready and a weight above 0.
    static bool VideoReady();
    // The network's bridge has a video ready and the network carries weight; never for GDT,
    // Unity Ads, UPLTV or a number outside the networks.
    static bool IsRewardVideoReady(int type);
    bool IsVideoGroupReady(const std::string& groupKey) const;
    bool IsVideoGroupContainsAdType(const std::string& groupKey, AdType type) const;
    // The group's entries, or an empty list.
    std::vector<VersionAd> GetVideoVersionAdsGroup(const std::string& groupKey) const;
    // Every group but "1".."4", in key order.
    std::vector<VersionAd> GetVideoVersionAdsOthers() const;
    // The weight of the network's first entry in the video table; 0 when it has none.
    static int GetVideoAmount(int type);
    static int GetAmountById(const std::vector<VersionAd>& list, int id) {
        return VantorLib::GetAmountById(list, id);
    }

    void GenVersionAdGroup();
    static AdType GenVideoSub(const std::vector<VersionAd>& list);
    AdType GenRewardVideo() const;

    // Shows a video for the offer at `position` (analytics); the outcome arrives later.
    void ShowADVideo(const std::string& position);
    void CheckAD(const std::string& position);
    // The host's reports: the video was watched; it failed.
    void RewardedVideoCallback();
    static void RewardVideoFail();

    static void PreLoadVideo();
    static void PreLoadVideo(int type);
    static void PrintVideoValue();
    static void TrackADFail(const std::string& eventId);

    void Wake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Process-wide state back to its start values (tests, a fresh run).
    static void Reset();

  private:
    // The reward of the show in progress has been granted (a repeated report is ignored).
    bool rewardGranted_ = false;
    std::string position_;  // of the video on its way
    // Real seconds the loading overlay has been up; its bar fills over the wait.
    float loadingSeconds_ = 0;
};

}  // namespace VantorLib
