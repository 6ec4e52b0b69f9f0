/*
 * Passes the built-in account ids of five networks to the current host activity, one call for each
 * network.
 */
#include "servicelib/ads/wire/ad_unit_code.h"

#include <string>

#include "platform/host/host_activity.h"

namespace VantorLib {

void AdUnitCode::InitAdUnitCode() {
    engine::HostActivity& host = engine::HostActivity::Current();
    auto text = [](const char* s) { return engine::HostValue(std::string(s)); };
    // The host gets the ids by position, without names, so the order inside each argument list is
    // part of the contract.
    host.Call("setChartboost", {text(CHARTBOOST_APP_ID), text(CHARTBOOST_APP_SIGNATURE)});
    host.Call("setVungle",
              {text(VUNGLE_APP_ID), text(VUNGLE_BANNER), text(VUNGLE_INTER), text(VUNGLE_VIDEO)});
    host.Call("setAdmob", {text(ADMOB_INTER_ID_LOW), text(ADMOB_VIDEO_ID_LOW)});
    host.Call("setFacebook", {text(FACEBOOK_INTER_ID_LOW), text(FACEBOOK_VIDEO_ID_LOW)});
    host.Call("setIron", {text(IRONSRC_APP_ID)});
}

}  // namespace VantorLib
