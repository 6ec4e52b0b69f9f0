/*
 * Checks the age of a loaded ad with the host just before a show, and has the host drop it when it
 * is too old.
 */
#include "servicelib/ads/mediation/ad_expiry.h"

#include "platform/core/log.h"
#include "platform/host/host_activity.h"
#include "servicelib/ads/wire/ad_type.h"
#include "servicelib/services/state/configuration.h"

namespace VantorLib {

bool FreshOrDropped(const std::string& kind, int network) {
    if (network < 0) return true;
    engine::HostActivity& host = engine::HostActivity::Current();
    const engine::HostValue age = host.Call("get" + kind + "LoadedSeconds", {network});
    const auto* seconds = std::get_if<std::int32_t>(&age);
    // An unknown age counts as fresh, be it a non-integer answer or -1. With a limit of 3600, 3599
    // passes and 3600 is dropped.
    if (!seconds || *seconds < Configuration::AdExpirySeconds) return true;
    engine::log::Info("--{} {} loaded {} s ago, past its {} s: loaded again", kind,
                      AdTypeName(network), *seconds, Configuration::AdExpirySeconds);
    host.Call("expire" + kind, {network});
    return false;
}

}  // namespace VantorLib
