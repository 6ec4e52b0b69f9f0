/*
 * Logs the store page address taken from the settings, then passes it to the host's method for
 * opening addresses.
 */
#include "servicelib/services/rate.h"

#include <string>

#include "platform/core/log.h"
#include "platform/host/host_activity.h"
#include "servicelib/services/state/store_settings.h"

namespace VantorLib {

void Rate::RateStar() {
    const std::string url = StoreSettings::StorePageUrl();
    engine::log::Info("--rate {}", url);
    engine::HostActivity::Current().Call(OpenUrlMethod, {url});
}

}  // namespace VantorLib
