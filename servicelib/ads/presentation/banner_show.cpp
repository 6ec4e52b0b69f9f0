/*
 * Requests the manager in Wake, ahead of the banner call that Start makes.
 */
#include "servicelib/ads/presentation/banner_show.h"

#include "servicelib/ads/mediation/ads_manager.h"

namespace VantorLib {

void BannerShow::Wake() {
    AdsManager::instance();
}

void BannerShow::Start() {
    AdsManager::instance().ShowADBanner(BannerAlign::BOTTOM_Y_0);
}

}  // namespace VantorLib
