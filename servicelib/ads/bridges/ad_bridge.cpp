/*
 * Holds the process-wide ad switches and the two load-priority targets in one lazily created
 * object that the static methods share. InitDefaultAdEnable copies the start-up values from the
 * configuration, SetAdEnable changes single ones, and the bridges with a switch read it through
 * IsAdEnable. The ad-on-screen calls pass straight to Ading, and the build number and vibration go
 * to the current host activity.
 */
#include "servicelib/ads/bridges/ad_bridge.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/log.h"
#include "platform/host/host_activity.h"
#include "servicelib/services/state/ading.h"
#include "servicelib/services/state/configuration.h"

namespace VantorLib {

AdBridge& AdBridge::instance() {
    static AdBridge bridge;
    return bridge;
}

void AdBridge::SetAdEnable(int adTypeIndex, int val) {
    if (!IsNetworkNumber(adTypeIndex)) {
        engine::log::Warn("--ad enable of network {} ignored: no such network", adTypeIndex);
        return;
    }
    instance().adEnableAndroid[static_cast<std::size_t>(adTypeIndex)] = val;
}

int AdBridge::IsAdEnable(int adTypeIndex) {
    if (!IsNetworkNumber(adTypeIndex)) return 0;
    return instance().adEnableAndroid[static_cast<std::size_t>(adTypeIndex)];
}

// Overwrites all the switches, so a value set before this call is lost.
void AdBridge::InitDefaultAdEnable() {
    for (int i = 0; i < AD_NUM; ++i)
        SetAdEnable(i, Configuration::adEnableAdnroid[static_cast<std::size_t>(i)]);
}

void AdBridge::LockAding() {
    Ading::instance().Lock();
}
void AdBridge::UnlockAding() {
    Ading::instance().Unlock();
}
bool AdBridge::IsAding() {
    return Ading::instance().ading();
}

void AdBridge::SetInterLoadPriorityTarget(PriorityTarget target) {
    instance().interPriorityTarget_ = std::move(target);
}
void AdBridge::SetVideoLoadPriorityTarget(PriorityTarget target) {
    instance().videoPriorityTarget_ = std::move(target);
}

void AdBridge::SetInterLoadPriority(int priorty) {
    // An empty std::function tests false, and calling it would throw std::bad_function_call. A
    // dropped value is not kept for a target registered later.
    if (auto& target = instance().interPriorityTarget_)
        target(priorty);
    else
        engine::log::Warn("--inter load priority {} dropped: no competitor setup", priorty);
}

void AdBridge::SetVideoLoadPriority(int priorty) {
    if (auto& target = instance().videoPriorityTarget_)
        target(priorty);
    else
        engine::log::Warn("--video load priority {} dropped: no competitor setup", priorty);
}

std::string AdBridge::GetBuildNumber() {
    const std::optional<std::int32_t> code = engine::HostActivity::Current().VersionCode();
    // A version code of 42 gives "42".
    return code ? std::to_string(*code) : "0";
}

void AdBridge::ImpactFeedBack(int /*feedbackStyle*/) {
    engine::HostActivity::Current().Call("StartShock",
                                         {std::vector<std::int64_t>{1, 20}, std::int32_t{-1}});
}

void AdBridge::Reset() {
    // The ad-on-screen state belongs to Ading and is left as it is.
    AdBridge& b = instance();
    b.adEnableAndroid.fill(0);
    b.interPriorityTarget_ = nullptr;
    b.videoPriorityTarget_ = nullptr;
}

}  // namespace VantorLib
