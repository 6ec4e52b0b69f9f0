/*
 * Lets served values replace the static defaults in memory and puts the defaults back on request.
 * Absent keys leave the present value, so successive calls add up.
 */
#include "servicelib/services/state/configuration.h"

#include "servicelib/ads/wire/served_settings.h"

namespace VantorLib {

Configuration& Configuration::instance() {
    static Configuration configuration;
    return configuration;
}

void Configuration::ApplyServed(const ServedSettings& served) {
    if (served.interPeriod) InterShowPeriod = *served.interPeriod;
    if (served.adExpirySeconds) AdExpirySeconds = *served.adExpirySeconds;
    if (served.touTiaoInter) TouTiao_Inter = *served.touTiaoInter;
    if (served.touTiaoVideo) TouTiao_Video = *served.touTiaoVideo;
}

void Configuration::RestoreDefaults() {
    // These literals repeat the initial values in the class, so a changed default has to be
    // changed in both places.
    InterShowPeriod = 60;
    AdExpirySeconds = 3600;
    AFFirstInterTimingName = "MainStart";
    TrackEventVersion = 0;
    TouTiao_Inter = 1;
    TouTiao_Video = 1;
    TouTiao_DrawType = 1;
    logColor = engine::Color{1, 0, 0, 1};
    adEnableAdnroid = kDefaultAdEnable;
    adEnableiOS = kDefaultAdEnable;
}

}  // namespace VantorLib
