/*
 * Chooses the network for each banner and interstitial, and starts, loads and shows it through the
 * dispatch functions. The weight tables begin with built-in rows, and SetAdValue overwrites them
 * from a served distribution. GenVersionAdGroup then copies the banner and interstitial rows into
 * one list per group, and the draws read those lists. A table change therefore has no effect on a
 * draw until the groups are built again. Video rows are stored here but grouped by a registered
 * callback.
 */
#include "servicelib/ads/mediation/ads_manager.h"
#include "servicelib/ads/mediation/ad_expiry.h"

#include <fmt/format.h>

#include "platform/core/log.h"
#include "servicelib/ads/bridges/ad_bridge.h"
#include "servicelib/ads/bridges/ad_dispatch.h"
#include "servicelib/ads/mediation/ad_draw.h"
#include "servicelib/ads/wire/log_text.h"
#include "servicelib/services/analytics/track_event.h"

namespace VantorLib {

namespace {
constexpr DrawLogs kBannerLogs{"Banner {} ready!", "", "ready count = {}",
                               "banner rand ad = {} val_add = {}", "banner gen ad type = {}"};
constexpr DrawLogs kInterLogs{"inter {} ready!", "", "ready count = {}",
                              "inter rand ad = {} val_add = {}", "inter gen ad type = {}"};

// The group number becomes a text key, so group 2 is found under "2". Rows are copied and keep
// their table order within a group.
AdGroups Group(const AdTable& table) {
    AdGroups groups;
    for (const VersionAd& ad : table) groups[std::to_string(ad.g)].push_back(ad);
    return groups;
}

// Writes the entry into the slot of its name; false for a name without a slot.
bool WriteSlot(AdTable& table, int index, const std::string& adName, int value, int group) {
    // The match is by name, so an entry can give a slot another network number as well as a new
    // weight and group. Slots that no entry names keep their values.
    for (VersionAd& slot : table) {
        if (slot.n == adName) {
            slot = VersionAd{index, adName, value, group};
            return true;
        }
    }
    return false;
}

// The member pointer selects the field to return, which lets one search serve weights and groups.
// A missing network gives 0, the same answer as a stored 0.
int FirstOf(const AdTable& table, int type, int VersionAd::*field) {
    for (const VersionAd& ad : table)
        if (ad.i == type) return ad.*field;
    return 0;
}

// Keys outside these four, such as "0" or "5", are what GetInterVersionAdsOthers collects.
bool IsFixedGroup(const std::string& key) {
    return key == "1" || key == "2" || key == "3" || key == "4";
}
}  // namespace

AdsManager& AdsManager::instance() {
    static AdsManager manager;
    return manager;
}

AdsManager::AdsManager()
    : banners_amount(BuiltinBannerTable()),
      inters_amount(BuiltinInterTable()),
      ad_videos(BuiltinVideoTable()) {
    AdBridge::instance();
    GenVersionAdGroup();
}

void AdsManager::Reset() {
    AdsManager& m = instance();
    m.bannerStartTime = {};
    m.currBanner = AD_NONE;
    m.currInter = AD_NONE;
    m.bannerActive = false;
    m.currInterName = std::string(1, '0');  // a literal here trips a false -Wrestrict at -O3
    m.banners_amount = BuiltinBannerTable();
    m.inters_amount = BuiltinInterTable();
    m.ad_videos = BuiltinVideoTable();
    m.adShowStarted = nullptr;
    m.adShowFinished = nullptr;
    m.videoRegroup_ = nullptr;
    bannerAutoShow = true;
    // Has to follow the table assignments above; otherwise the group lists would still hold the
    // rows from before the reset.
    m.GenVersionAdGroup();
}

std::string AdsManager::InterReadySuffix() {
    // The order decides the suffix: "_G1" wins even when group 2 is ready too, and "_GO" means
    // that only groups other than 1 and 2 have something to show.
    if (!IsInterReady()) return "_NO";
    if (IsInterGroupReady("1")) return "_G1";
    if (IsInterGroupReady("2")) return "_G2";
    return "_GO";
}

void AdsManager::SetVideoRegroup(std::function<void()> regroup) {
    instance().videoRegroup_ = std::move(regroup);
}

void AdsManager::InitAd() {
    for (int type = 0; type < AD_NUM; ++type)
        if (AdBridge::IsAdEnable(type) > 0) dispatch::Init(type);
}

void AdsManager::SetAdValue(const std::vector<AdItem>& items) {
    if (items.empty()) {
        engine::log::Error("--ad distribution without a record; the tables in force stay");
        return;
    }
    // Only the first record is applied; further ones are ignored.
    const AdItem& item = items.front();
    // An entry naming a network number outside 0..10 would index the switches and bridges out
    // of range: it is dropped.
    auto apply = [](const std::vector<VersionAd>& entries, const char* table, auto&& set) {
        for (const VersionAd& e : entries) {
            if (!IsNetworkNumber(e.i)) {
                engine::log::Warn("--{} entry {} with network number {} ignored", table,
                                  TextForLog(e.n, 40), e.i);
                continue;
            }
            set(e);
        }
    };
    apply(item.banners, "banner",
          [this](const VersionAd& e) { SetBannerValue(e.i, e.n, e.a, e.g); });
    apply(item.inters, "inter", [this](const VersionAd& e) { SetInterValue(e.i, e.n, e.a, e.g); });
    apply(item.videos, "video", [this](const VersionAd& e) { SetVideoValue(e.i, e.n, e.a, e.g); });
    // The order matters: the groups and the video callback need the tables already written, and
    // networks are started last, from the new weights.
    GenVersionAdGroup();
    if (videoRegroup_) videoRegroup_();
    AdEnableInit();
}

void AdsManager::SetBannerValue(int index, const std::string& adName, int value, int group) {
    // The result is dropped, so a name without a slot changes nothing. Called on its own, this
    // leaves bannerDict as it was until GenVersionAdGroup runs.
    WriteSlot(banners_amount, index, adName, value, group);
}
void AdsManager::SetInterValue(int index, const std::string& adName, int value, int group) {
    WriteSlot(inters_amount, index, adName, value, group);
}
void AdsManager::SetVideoValue(int index, const std::string& adName, int value, int group) {
    WriteSlot(ad_videos, index, adName, value, group);
}

void AdsManager::GenVersionAdGroup() {
    bannerDict = Group(banners_amount);
    interDict = Group(inters_amount);
}

void AdsManager::AdEnableInit() {
    for (const VersionAd& slot : inters_amount) {
        // A positive interstitial weight switches on a network that was off; banner and video
        // weights are not looked at. Networks already on are not started a second time, and a
        // weight of 0 does not switch one off.
        if (slot.a > 0 && IsNetworkNumber(slot.i) && AdBridge::IsAdEnable(slot.i) <= 0) {
            AdBridge::SetAdEnable(slot.i, 1);
            dispatch::Init(slot.i);
        }
    }
}

AdType AdsManager::GenBanner() {
    // A later group gets its turn only when the earlier ones yield AD_NONE, that is, when they
    // have no ready network with weight. Weights compete inside a group, not between groups.
    for (const auto& [key, list] : bannerDict) {
        engine::log::Info("--group {} size {}", key, list.size());
        AdType chosen = GenBannerSub(list);
        if (chosen != AD_NONE) return chosen;
    }
    return AD_NONE;
}

AdType AdsManager::GenInter() {
    for (const auto& [key, list] : interDict) {
        engine::log::Info("--inter group {} size {}", key, list.size());
        AdType chosen = GenInterSub(list);
        if (chosen != AD_NONE) return chosen;
    }
    return AD_NONE;
}

AdType AdsManager::GenBannerSub(const std::vector<VersionAd>& list) {
    return DrawAmongReady(
        list, [this](int type) { return IsBannerReady(type); }, kBannerLogs);
}

AdType AdsManager::GenInterSub(const std::vector<VersionAd>& list) {
    return DrawAmongReady(
        list, [this](int type) { return IsInterReady(type); }, kInterLogs);
}

void AdsManager::ShowADBanner(BannerAlign by) {
    currBanner = GenBanner();
    const int yOffset = by == BannerAlign::BOTTOM_Y_15 ? -15 : 0;
    if (!dispatch::IsBannerNetwork(currBanner)) return;  // a banner on screen stays
    if (currBanner == AD_ADMOB) engine::log::Info("banner admob");
    if (currBanner == AD_APPLOVIN) engine::log::Info("banner applovin");
    if (currBanner == AD_IRONSRC) engine::log::Info("banner ironsrc");
    // The other networks' banners are removed before the new one is shown, so that two do not
    // overlap. The chosen network is left out, which spares a banner it already has on screen.
    for (int type = 0; type < AD_NUM; ++type)
        if (type != currBanner && dispatch::IsBannerNetwork(type)) dispatch::RemoveBanner(type);
    dispatch::BannerShow(currBanner, yOffset);
}

void AdsManager::RemoveADBanner() {
    engine::log::Info("--ads remove banner");
    for (int type = 0; type < AD_NUM; ++type)
        if (dispatch::IsBannerNetwork(type)) dispatch::RemoveBanner(type);
}

void AdsManager::ShowADInter() {
    currInter = GenInter();
    if (currInter == AD_NONE) return;
    // A stale ad is loaded again rather than shown; this break goes without.
    if (!FreshOrDropped("Inter", currInter)) {
        // The load request needs the network number, so currInter is cleared only afterwards.
        // AD_NONE then records that nothing was shown.
        PreLoadInter(currInter);
        currInter = AD_NONE;
        return;
    }
    // Keeps two characters after the first three: a name like "AD_ADMOB" would give "AD". A name
    // shorter than three characters would make substr throw.
    currInterName = AdTypeName(currInter).substr(3, 2);
    TrackEvent::TrackInterShow(currInter);
    dispatch::InterShow(currInter);
}

bool AdsManager::IsBannerReady(int type) {
    return dispatch::BannerReady(type);
}

bool AdsManager::IsInterReady(int type) {
    // Relies on the enum order: numbers outside AD_ADMOB to AD_COMPETITOR answer false without
    // reaching the bridge.
    if (type < AD_ADMOB || type > AD_COMPETITOR) return false;
    return dispatch::InterReady(type);
}

bool AdsManager::IsInterReady() {
    // A ready network of weight 0 does not count, because the draw would not choose it.
    for (int type = 0; type < AD_NUM; ++type)
        if (IsInterReady(type) && GetInterAmount(type) > 0) return true;
    return false;
}

bool AdsManager::IsInterGroupReady(const std::string& groupKey) {
    auto it = interDict.find(groupKey);
    if (it == interDict.end()) return false;
    // Readiness comes from the bridge at the time of the call; the group list only says which
    // networks to ask.
    for (const VersionAd& ad : it->second)
        if (IsInterReady(ad.i) && GetInterAmount(ad.i) > 0) return true;
    return false;
}

bool AdsManager::IsInterGroupContainsAdType(const std::string& groupKey, AdType type) const {
    auto it = interDict.find(groupKey);
    if (it == interDict.end()) return false;
    for (const VersionAd& ad : it->second)
        if (ad.i == type) return true;
    return false;
}

int AdsManager::GetInterAmount(int type) const {
    return FirstOf(inters_amount, type, &VersionAd::a);
}
int AdsManager::GetBannerAmount(int type) const {
    return FirstOf(banners_amount, type, &VersionAd::a);
}
// Looks in the interstitial table only, so the group a network has for banners or videos may
// differ.
int AdsManager::GetGroupByAdType(int type) const {
    return FirstOf(inters_amount, type, &VersionAd::g);
}

// Returns a copy, which stays valid when the groups are rebuilt. An unknown key gives an empty
// list.
std::vector<VersionAd> AdsManager::GetInterVersionAdsGroup(const std::string& groupKey) const {
    auto it = interDict.find(groupKey);
    return it == interDict.end() ? std::vector<VersionAd>{} : it->second;
}

std::vector<VersionAd> AdsManager::GetInterVersionAdsOthers() const {
    std::vector<VersionAd> others;
    for (const auto& [key, list] : interDict)
        if (!IsFixedGroup(key)) others.insert(others.end(), list.begin(), list.end());
    return others;
}

void AdsManager::PreLoadInter(int type) {
    dispatch::InterPreLoad(type);
}

void AdsManager::PreLoadInter() {
    engine::log::Info("--start preload inter");
    // Neither the switch nor the weight of a network is checked here; each number is passed on.
    for (int type = 0; type < AD_NUM; ++type) PreLoadInter(type);
}

void AdsManager::PreLoadBanner(int type) {
    dispatch::BannerPreLoad(type);
}

void AdsManager::StartBannerTime() {
    bannerStartTime = std::chrono::system_clock::now();
}

void AdsManager::BannerActiveCheck(BannerAlign by) {
    if (bannerActive) return;
    // Compares wall-clock times, so a change of the device clock shortens or lengthens the wait.
    // After Reset the start time is the clock's epoch, and the wait counts as over unless
    // StartBannerTime has run.
    if (std::chrono::system_clock::now() - bannerStartTime <=
        std::chrono::seconds(WAIT_BANNER_TIME))
        return;
    // Set before the draw, so the banner is tried once: if no network is ready, later calls still
    // return at the top.
    bannerActive = true;
    ShowADBanner(by);
}

namespace {
void PrintTable(const char* title, const AdTable& table) {
    // Doubled braces print as single ones, giving a line such as banner:{A:10,B:0,}. The finished
    // text is logged as an argument, so braces in it are not read as placeholders.
    std::string line = fmt::format("{}:{{", title);
    for (const VersionAd& ad : table) line += fmt::format("{}:{},", ad.n, ad.a);
    engine::log::Info("{}}}", line);
}
}  // namespace

void AdsManager::PrintBannerValue() const {
    PrintTable("banner", banners_amount);
}
void AdsManager::PrintInterValue() const {
    PrintTable("inter", inters_amount);
}

}  // namespace VantorLib
