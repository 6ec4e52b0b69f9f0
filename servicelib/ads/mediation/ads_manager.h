#pragma once
// The mediation core: owns the banner, interstitial and rewarded-video tables, groups them by
// priority group, switches networks on when the distribution gives them interstitial weight,
// answers readiness questions and picks the network of the next banner or interstitial
// (group by group in ascending key order, then a weighted draw among the ready networks).
#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "servicelib/ads/mediation/ad_draw.h"
#include "servicelib/ads/mediation/builtin_distribution.h"
#include "servicelib/ads/wire/ad_type.h"
#include "servicelib/ads/wire/version_ad.h"

namespace VantorLib {

using AdEvent = std::function<void()>;
// Slots grouped by the decimal text of their group: "1" < "10" < "2".
using AdGroups = std::map<std::string, std::vector<VersionAd>>;

class AdsManager {
  public:
    static AdsManager& instance();

    static constexpr const std::array<std::string_view, AD_NUM>& AD_NAME = kAdNames;
    static constexpr int WAIT_BANNER_TIME = 5;  // seconds
    static constexpr const char* AD_DIST_SAVE = "AdDistSave";
    static inline bool bannerAutoShow = true;

    std::chrono::system_clock::time_point bannerStartTime{};
    AdType currBanner = AD_NONE;
    AdType currInter = AD_NONE;
    bool bannerActive = false;
    std::string currInterName = "0";
    AdTable banners_amount;
    AdTable inters_amount;
    AdTable ad_videos;
    AdGroups bannerDict;
    AdGroups interDict;
    AdEvent adShowStarted;
    AdEvent adShowFinished;

    // Initialises every network whose switch is on, in number order.
    void InitAd();
    // Applies the first record of a downloaded distribution.
    void SetAdValue(const std::vector<AdItem>& items);
    // Writes into the slot of the named network; a name without a slot changes nothing.
    void SetBannerValue(int index, const std::string& adName, int value, int group);
    void SetInterValue(int index, const std::string& adName, int value, int group);
    void SetVideoValue(int index, const std::string& adName, int value, int group);
    void GenVersionAdGroup();
    // Switches on and initialises every network with interstitial weight that was off.
    void AdEnableInit();

    const AdTable& GetCurrentBanners() const { return banners_amount; }
    const AdTable& VideoVersionAds() const { return ad_videos; }

    void ShowADBanner(BannerAlign by);
    void RemoveADBanner();
    void ShowADInter();
    AdType GenBanner();
    AdType GenInter();
    AdType GenBannerSub(const std::vector<VersionAd>& list);
    AdType GenInterSub(const std::vector<VersionAd>& list);
    static int GetAmountById(const std::vector<VersionAd>& list, int id) {
        return VantorLib::GetAmountById(list, id);
    }

    bool IsBannerReady(int type);
    bool IsInterReady(int type);
    // Some network is ready and carries interstitial weight.
    bool IsInterReady();
    bool IsInterGroupReady(const std::string& groupKey);
    // "_NO" without a ready interstitial, else "_G1", "_G2" or "_GO" by the first ready group
    // (the attribution events of a due break carry it).
    std::string InterReadySuffix();
    bool IsInterGroupContainsAdType(const std::string& groupKey, AdType type) const;
    int GetInterAmount(int type) const;
    int GetBannerAmount(int type) const;
    int GetGroupByAdType(int type) const;
    std::vector<VersionAd> GetInterVersionAdsGroup(const std::string& groupKey) const;
    // Every group but "1".."4", in key order.
    std::vector<VersionAd> GetInterVersionAdsOthers() const;

    void PreLoadInter(int type);
    void PreLoadInter();
    void PreLoadBanner(int type);

    void SetAdStarted(AdEvent e) { adShowStarted = std::move(e); }
    void SetAdFinished(AdEvent e) { adShowFinished = std::move(e); }

    void StartBannerTime();
    void BannerActiveCheck(BannerAlign by);
    void PrintBannerValue() const;
    void PrintInterValue() const;

    // The video controller's regrouping after a new distribution (one slot; a later call
    // replaces the earlier, a missing one is skipped).
    static void SetVideoRegroup(std::function<void()> regroup);

    // Back to the state at creation, with the built-in distribution (tests, a fresh run).
    static void Reset();

  private:
    AdsManager();
    std::function<void()> videoRegroup_;
};

}  // namespace VantorLib
