/*
 * Passes the store address, joined from two more_game_links constants, to the host activity, and
 * asks the ads manager for a banner; neither method reads the component's state or reports a
 * result.
 */
#include "servicelib/promo/more_game.h"

#include <string>

#include "platform/core/log.h"
#include "platform/host/host_activity.h"
#include "servicelib/ads/mediation/ads_manager.h"
#include "servicelib/ads/wire/ad_type.h"
#include "servicelib/promo/more_game_links.h"

namespace VantorLib {

void MoreGame::MoreGameLink() {
    engine::log::Info("--open google play market");
    engine::HostActivity::Current().Call(
        more_game_links::kOpenUrlMethod,
        {std::string(more_game_links::kStoreDeveloperPage) + more_game_links::kDeveloperId});
}

void MoreGame::ShowBanner() {
    AdsManager::instance().ShowADBanner(BannerAlign::BOTTOM_Y_0);
}

}  // namespace VantorLib
