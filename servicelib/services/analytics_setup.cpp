/*
 * Two components drive the analytics channels from their lifecycle calls. The started flag is
 * static and outlives the component, so a later Statistics takes over instance without starting
 * tracking again.
 */
#include "servicelib/services/analytics_setup.h"

#include "platform/core/log.h"
#include "servicelib/ads/configuration.h"
#include "servicelib/services/analytics_channels.h"

namespace VantorLib {

void Statistics::Wake() {
    instance = this;
    if (started) return;
    GeneralChannel().EnableLog(true);
    engine::log::Info("--Statistics start");
    GeneralChannel().StartTracking(AnalyticsKeys::AppKey(), Configuration::CHANNEL);
    started = true;
}

void Statistics::OnDestroy() {
    GeneralChannel().StopTracking();
    engine::log::Info("onDestroy");
    // A newer component may already have taken instance, and its pointer must survive this one's
    // end.
    if (instance == this) instance = nullptr;
}

bool AttributionSetup::IsUsableKey(const std::string& devKey) {
    return !devKey.empty() && devKey != "unused" && devKey != "none";
}

// The key and app id are handed over before the channel starts; without a usable key the channel
// is not touched.
void AttributionSetup::Start() {
    const std::string devKey = AnalyticsKeys::DevKey();
    if (!IsUsableKey(devKey)) return;
    AttributionChannel().SetDevKey(devKey);
    engine::log::Info("--attribution setup");
    AttributionChannel().SetAppId(appId);
    AttributionChannel().Start(devKey, kCallbackReceiver);
}

}  // namespace VantorLib
