#pragma once
// Where the more-games entries lead: the maker's developer page in the app store and the
// maker's web site. They are opened by the host activity's "openUrl" (one text argument).
#include "platform/host/host_activity.h"
#include "servicelib/services/state/store_settings.h"

namespace VantorLib::more_game_links {

inline constexpr const char* kDeveloperId = "7391052846173905528";
inline constexpr const char* kStoreDeveloperPage = "https://play.google.com/store/apps/dev?id=";
inline constexpr const char* kWebSite = StoreSettings::MAKER_WEB_ADDRESS;
inline constexpr const char* kOpenUrlMethod = engine::kOpenUrlMethod;

}  // namespace VantorLib::more_game_links
