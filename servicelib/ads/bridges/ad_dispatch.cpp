/*
 * Routes each request to the network's adapter row and, for interstitials, records loads,
 * readiness and shows in AdStats. Banner and init requests are not counted.
 */
#include "servicelib/ads/bridges/ad_dispatch.h"

#include "servicelib/ads/bridges/ad_stats.h"
#include "servicelib/ads/bridges/network_adapters.h"

namespace VantorLib::dispatch {

void Init(int type) {
    CallAdapter<&NetworkAdapter::init>(type);
}
bool IsBannerNetwork(int type) {
    const NetworkAdapter* row = AdapterOf(type);
    return row && row->bannerShow;
}
bool BannerReady(int type) {
    return CallAdapter<&NetworkAdapter::bannerReady>(type);
}
void BannerPreLoad(int type) {
    CallAdapter<&NetworkAdapter::bannerPreLoad>(type);
}
void BannerShow(int type, int yOffset) {
    CallAdapter<&NetworkAdapter::bannerShow>(type, yOffset);
}
void RemoveBanner(int type) {
    CallAdapter<&NetworkAdapter::removeBanner>(type);
}
bool InterReady(int type) {
    const bool ready = CallAdapter<&NetworkAdapter::interReady>(type);
    // False answers are recorded too, because a fill is counted on the change from not ready to
    // ready.
    AdStats::Ready(false, type, ready);
    return ready;
}
void InterPreLoad(int type) {
    AdStats::Loaded(false, type);
    CallAdapter<&NetworkAdapter::interPreLoad>(type);
}
void InterShow(int type) {
    // Recorded first, so a failure reported while the show call runs is counted as an
    // interstitial's.
    AdStats::Shown(false, type);
    CallAdapter<&NetworkAdapter::interShow>(type);
}

}  // namespace VantorLib::dispatch
