/*
 * Maps each network number to a row of operations that forward to that network's bridge, so the
 * dispatch code needs no switch over networks. A request reaches its row through AdapterOf, and
 * the row's entry fetches the bridge singleton and calls the matching method. The rows also level
 * out naming differences between the bridges, such as ShowInter and InterShow or VideoShow and
 * ShowVideo. Networks left out of the game still have rows, and their bridges answer that nothing
 * is ready. An entry a row does not name stays empty, which means the network lacks that
 * operation.
 */
#include "servicelib/ads/bridges/network_adapters.h"

#include <array>

#include "servicelib/ads/bridges/absent_bridges.h"
#include "servicelib/ads/bridges/hosted_bridges.h"
#include "servicelib/services/state/configuration.h"

namespace VantorLib::dispatch {

namespace {

// Fetches the singleton when an entry runs, not when the table is built, so filling kAdapters
// creates no bridge. A bridge type used here must offer a static instance() that returns a
// reference.
template <class Bridge>
Bridge& B() {
    return Bridge::instance();
}

// ironSource, Unity Ads and UPLTV load their videos on their own: the bridge only has to exist.
template <class Bridge>
void Exist() {
    // The returned reference is dropped; the call matters only because it creates the bridge if it
    // is not there yet. An entry set to Exist counts as present but sends no load request, unlike
    // an empty entry, which marks the operation as missing.
    B<Bridge>();
}

// A row's position is its network number, so the order must follow the AD_ constants: type 4 picks
// the fifth row, ironSource. Inserting or moving a row would send requests to the wrong network.
// Within a row, the named fields must keep the order in which NetworkAdapter declares them, or the
// code does not compile. Whether bannerShow is set decides IsBannerNetwork, so AdMob and Facebook
// count as banner networks although their BannerReady is always false. Leaving out videoReady, as
// Unity Ads and UPLTV do, keeps a network from reporting a video ready even though it has a
// videoShow entry.
const std::array<NetworkAdapter, AD_NUM> kAdapters = {{
    // AD_GDT: no operation.
    {},
    // AD_ADMOB
    {.init = [] { B<AdmobBridge>().Init(); },
     .bannerReady = [] { return B<AdmobBridge>().BannerReady(); },
     .bannerPreLoad = [] { B<AdmobBridge>().BannerPreLoad(); },
     .bannerShow = [](int y) { B<AdmobBridge>().ShowBanner(y, 1.0f); },
     .removeBanner = [] { B<AdmobBridge>().RemoveBanner(); },
     .interReady = [] { return B<AdmobBridge>().InterReady(); },
     .interPreLoad = [] { B<AdmobBridge>().InterPreLoad(); },
     .interShow = [] { B<AdmobBridge>().InterShow(); },
     .videoReady = [] { return B<AdmobBridge>().VideoReady(); },
     .videoShowLine = "--show video admob ",
     .videoShow = [] { B<AdmobBridge>().ShowVideo(); },
     .videoPreLoad = [] { B<AdmobBridge>().VideoPreLoad(); }},
    // AD_CHARTBOOST
    {.init = [] { B<ChartboostBridge>().Init(); },
     .interReady = [] { return B<ChartboostBridge>().InterReady(); },
     .interPreLoad = [] { B<ChartboostBridge>().InterPreLoad(); },
     .interShow = [] { B<ChartboostBridge>().ShowInter(); },
     .videoReady = [] { return B<ChartboostBridge>().VideoReady(); },
     .videoShowLine = "--video chartboost ready",
     .videoShow = [] { B<ChartboostBridge>().ShowVideo(); },
     .videoPreLoad = [] { B<ChartboostBridge>().VideoPreLoad(); }},
    // AD_APPLOVIN
    {.init = [] { B<ApplovinBridge>().Init(); },
     .bannerReady = [] { return B<ApplovinBridge>().BannerReady(); },
     .bannerPreLoad = [] { B<ApplovinBridge>().BannerPreLoad(); },
     .bannerShow = [](int y) { B<ApplovinBridge>().ShowBanner(y, 1.0f); },
     .removeBanner = [] { B<ApplovinBridge>().RemoveBanner(); },
     .interReady = [] { return B<ApplovinBridge>().InterReady(); },
     .interPreLoad = [] { B<ApplovinBridge>().InterPreLoad(); },
     .interShow = [] { B<ApplovinBridge>().ShowInter(); },
     .videoReady = [] { return B<ApplovinBridge>().VideoReady(); },
     .videoShowLine = "--show video applovin ",
     .videoShow = [] { B<ApplovinBridge>().VideoShow(); },
     .videoPreLoad = [] { B<ApplovinBridge>().VideoPreLoad(); }},
    // AD_IRONSRC
    {.init = [] { B<IronsrcBridge>().Init(); },
     .bannerReady = [] { return B<IronsrcBridge>().BannerReady(); },
     .bannerPreLoad = [] { B<IronsrcBridge>().BannerPreLoad(); },
     .bannerShow = [](int y) { B<IronsrcBridge>().BannerShow(y); },
     .removeBanner = [] { B<IronsrcBridge>().RemoveBanner(); },
     .interReady = [] { return B<IronsrcBridge>().InterReady(); },
     .interPreLoad = [] { B<IronsrcBridge>().InterPreLoad(); },
     .interShow = [] { B<IronsrcBridge>().InterShow(); },
     .videoReady = [] { return B<IronsrcBridge>().VideoReady(); },
     .videoShowLine = "--show video ironsrc ",
     .videoShow = [] { B<IronsrcBridge>().ShowVideo(); },
     .videoPreLoad = Exist<IronsrcBridge>},
    // AD_VUNGLE
    {.init = [] { B<VungleBridge>().Init(); },
     .interReady = [] { return B<VungleBridge>().InterReady(); },
     .interPreLoad = [] { B<VungleBridge>().InterPreLoad(); },
     .interShow = [] { B<VungleBridge>().InterShow(); },
     .videoReady = [] { return B<VungleBridge>().VideoReady(); },
     .videoShowLine = "--show video vungle",
     .videoShow = [] { B<VungleBridge>().ShowVideo(); },
     .videoPreLoad = [] { B<VungleBridge>().VideoPreLoad(); }},
    // AD_UNITY: never serves a rewarded video here.
    {.init = [] { B<UnityAdsBridge>().Init(); },
     .bannerReady = [] { return B<UnityAdsBridge>().BannerReady(); },
     .bannerPreLoad = [] { B<UnityAdsBridge>().BannerPreLoad(); },
     .bannerShow = [](int y) { B<UnityAdsBridge>().BannerShow(y); },
     .removeBanner = [] { B<UnityAdsBridge>().RemoveBanner(); },
     .interReady = [] { return B<UnityAdsBridge>().InterReady(); },
     .interPreLoad = [] { B<UnityAdsBridge>().InterPreLoad(); },
     .interShow = [] { B<UnityAdsBridge>().InterShow(); },
     .videoShowLine = "--video unity ready",
     .videoShow = [] { B<UnityAdsBridge>().ShowVideo(); },
     .videoPreLoad = Exist<UnityAdsBridge>},
    // AD_FACEBOOK
    {.init = [] { B<FBAudienceBridge>().Init(); },
     .bannerReady = [] { return B<FBAudienceBridge>().BannerReady(); },
     .bannerPreLoad = [] { B<FBAudienceBridge>().BannerPreLoad(); },
     .bannerShow = [](int y) { B<FBAudienceBridge>().BannerShow(y); },
     .removeBanner = [] { B<FBAudienceBridge>().RemoveBanner(); },
     .interReady = [] { return B<FBAudienceBridge>().InterReady(); },
     .interPreLoad = [] { B<FBAudienceBridge>().InterPreLoad(); },
     .interShow = [] { B<FBAudienceBridge>().InterShow(); },
     .videoReady = [] { return B<FBAudienceBridge>().VideoReady(); },
     .videoShowLine = "--show video facebook ",
     .videoShow = [] { B<FBAudienceBridge>().ShowVideo(); },
     .videoPreLoad = [] { B<FBAudienceBridge>().VideoPreLoad(); }},
    // AD_BYTEDANCE
    {.init = [] { B<BytedanceBridge>().Init(Configuration::TouTiao_DrawType); },
     .interReady = [] { return B<BytedanceBridge>().InterReady(); },
     .interPreLoad = [] { B<BytedanceBridge>().InterPreLoad(); },
     .interShow = [] { B<BytedanceBridge>().InterShow(); },
     .videoReady = [] { return B<BytedanceBridge>().VideoReady(); },
     .videoShowLine = "--show video bytedance ",
     .videoShow = [] { B<BytedanceBridge>().ShowVideo(); },
     .videoPreLoad = [] { B<BytedanceBridge>().VideoPreLoad(); }},
    // AD_UPLTV: never serves a rewarded video here.
    {.init = [] { B<UPLTVBridge>().Init(); },
     .bannerReady = [] { return B<UPLTVBridge>().BannerReady(); },
     .bannerPreLoad = [] { B<UPLTVBridge>().BannerPreLoad(); },
     .bannerShow = [](int y) { B<UPLTVBridge>().BannerShow(y); },
     .removeBanner = [] { B<UPLTVBridge>().RemoveBanner(); },
     .interReady = [] { return B<UPLTVBridge>().InterReady(); },
     .interPreLoad = [] { B<UPLTVBridge>().InterPreLoad(); },
     .interShow = [] { B<UPLTVBridge>().InterShow(); },
     .videoShowLine = "--show video upltv ",
     .videoShow = [] { B<UPLTVBridge>().ShowVideo(); },
     .videoPreLoad = Exist<UPLTVBridge>},
    // AD_COMPETITOR: loads its own tiers, so no preloads.
    {.init = [] { B<CompetitorBridge>().Init(); },
     .interReady = [] { return B<CompetitorBridge>().InterReady(); },
     .interShow = [] { B<CompetitorBridge>().InterShow(); },
     .videoReady = [] { return B<CompetitorBridge>().VideoReady(); },
     .videoShowLine = "--show video competitor ",
     .videoShow = [] { B<CompetitorBridge>().ShowVideo(); }},
}};

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and is not the
// caller's to free. A non-null row can still have empty entries, so code that uses an entry
// directly has to test both, as IsBannerNetwork does.
const NetworkAdapter* AdapterOf(int type) {
    // Both bounds are tested before the cast, since a negative number would turn into a huge
    // index. So -1 and 11 give nullptr, 10 gives the competitor row, and 0 gives the AD_GDT row,
    // which exists but has no operations.
    return type >= 0 && type < AD_NUM ? &kAdapters[static_cast<std::size_t>(type)] : nullptr;
}

}  // namespace VantorLib::dispatch
