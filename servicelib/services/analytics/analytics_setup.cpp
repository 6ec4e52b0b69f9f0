/*
 * Starts the two analytics SDKs as soon as the consent allows measuring. Both components try once
 * at the beginning and again in each Update until their flag is set. Statistics keeps that flag
 * for the whole process, AttributionSetup one for each component.
 */
#include "servicelib/services/analytics/analytics_setup.h"

#include "platform/core/log.h"
#include "servicelib/services/analytics/analytics_channels.h"
#include "servicelib/services/state/configuration.h"
#include "servicelib/services/state/consent.h"

namespace VantorLib {

void Statistics::Wake() {
    instance = this;
    TryStart();
}

void Statistics::Update() {
    // Tracking starts once the player's privacy choice allows measuring.
    if (!started) TryStart();
}

void Statistics::TryStart() {
    // The consent test has to come first: without consent GeneralChannel is the silent one, and
    // the start would be lost although the flag is set.
    if (started || !Consent::MeasuringAllowed()) return;
    GeneralChannel().EnableLog(true);
    engine::log::Info("--Statistics start");
    GeneralChannel().StartTracking(AnalyticsKeys::AppKey(), Configuration::CHANNEL);
    started = true;
}

void Statistics::OnDestroy() {
    GeneralChannel().StopTracking();
    engine::log::Info("onDestroy");
    // Another Statistics may have taken over the pointer since; only the current one clears it.
    if (instance == this) instance = nullptr;
}

bool AttributionSetup::IsUsableKey(const std::string& devKey) {
    return !devKey.empty() && devKey != "unused" && devKey != "none";
}

void AttributionSetup::Start() {
    TryStart();
}

void AttributionSetup::Update() {
    if (!started_) TryStart();
}

void AttributionSetup::TryStart() {
    if (started_ || !Consent::MeasuringAllowed()) return;
    // Set before the key is checked, so an unusable key ends the attempts instead of being read
    // again every frame.
    started_ = true;
    const std::string devKey = AnalyticsKeys::DevKey();
    if (!IsUsableKey(devKey)) return;
    AttributionChannel().SetDevKey(devKey);
    engine::log::Info("--attribution setup");
    AttributionChannel().SetAppId(appId);
    AttributionChannel().Start(devKey, kCallbackReceiver);
}

}  // namespace VantorLib
