/*
 * Defines the single bridge objects of five ad networks and the few methods that need a body here.
 * Four of them ask AdBridge whether their network is enabled; when it is, AppLovin's show calls
 * take AdBridge's lock and Unity's Init writes a log line.
 */
#include "servicelib/ads/bridges/absent_bridges.h"

#include "platform/core/log.h"
#include "servicelib/ads/bridges/ad_bridge.h"

namespace VantorLib {

// Built on the first call and shared by all later ones.
ApplovinBridge& ApplovinBridge::instance() {
    static ApplovinBridge bridge;
    return bridge;
}
// Only an answer of 0 means disabled; any other number counts as enabled.
bool ApplovinBridge::Disable() {
    return AdBridge::IsAdEnable(AD_APPLOVIN) == 0;
}
void ApplovinBridge::ShowInter() {
    if (!Disable()) AdBridge::LockAding();
}
void ApplovinBridge::VideoShow() {
    if (!Disable()) AdBridge::LockAding();
}

UnityAdsBridge& UnityAdsBridge::instance() {
    static UnityAdsBridge bridge;
    return bridge;
}
bool UnityAdsBridge::Disable() {
    return AdBridge::IsAdEnable(AD_UNITY) == 0;
}
void UnityAdsBridge::Init() {
    if (!Disable()) engine::log::Info("--unity ads init!");
}

BytedanceBridge& BytedanceBridge::instance() {
    static BytedanceBridge bridge;
    return bridge;
}
bool BytedanceBridge::Disable() {
    return AdBridge::IsAdEnable(AD_BYTEDANCE) == 0;
}

UPLTVBridge& UPLTVBridge::instance() {
    static UPLTVBridge bridge;
    return bridge;
}
bool UPLTVBridge::Disable() {
    return AdBridge::IsAdEnable(AD_UPLTV) == 0;
}

// Unlike the other four, this bridge gets no Disable here.
CompetitorBridge& CompetitorBridge::instance() {
    static CompetitorBridge bridge;
    return bridge;
}

}  // namespace VantorLib
