/*
 * Turns calls on five ad networks into host calls, each bridge sending its own network number with
 * shared method names such as "isInterReady". Readiness questions go through AskHost and return
 * the host's answer; the other operations go through TellHost and report nothing back. Chartboost
 * and ironSource first look at their switch in AdBridge, which starts at 0, so it has to be set
 * before they do more than Init. The bridges hold no state, and each is created at its first
 * instance() call.
 */
#include "servicelib/ads/bridges/hosted_bridges.h"

#include "servicelib/ads/bridges/ad_bridge.h"
#include "servicelib/ads/bridges/host_calls.h"

namespace VantorLib {

// AdMob: no switch guards it.
AdmobBridge& AdmobBridge::instance() {
    static AdmobBridge bridge;
    return bridge;
}
void AdmobBridge::Init() {
    TellHost("initAds", AD_ADMOB);
}
bool AdmobBridge::InterReady() {
    return AskHost("isInterReady", AD_ADMOB);
}
void AdmobBridge::InterShow() {
    TellHost("showInter", AD_ADMOB);
}
void AdmobBridge::InterPreLoad() {
    TellHost("loadInter", AD_ADMOB);
}
bool AdmobBridge::VideoReady() {
    return AskHost("isVideoReady", AD_ADMOB);
}
void AdmobBridge::ShowVideo() {
    TellHost("showVideo", AD_ADMOB);
}
void AdmobBridge::VideoPreLoad() {
    TellHost("loadVideo", AD_ADMOB);
}

// Chartboost: the switch guards everything but Init.
ChartboostBridge& ChartboostBridge::instance() {
    static ChartboostBridge bridge;
    return bridge;
}
// Reads the switch on each call, so a change takes effect at the next request. Exactly 0 means
// off; 1, or any other value, means on.
bool ChartboostBridge::Disable() {
    return AdBridge::IsAdEnable(AD_CHARTBOOST) == 0;
}
// Reaches the host even while the switch is 0, so this call does not depend on when the switches
// are filled.
void ChartboostBridge::Init() {
    TellHost("initAds", AD_CHARTBOOST);
}
bool ChartboostBridge::InterReady() {
    // The && stops at a switched-off network: with the switch at 0 the result is false and the
    // host is not asked, with 1 it is the host's answer.
    return !Disable() && AskHost("isInterReady", AD_CHARTBOOST);
}
void ChartboostBridge::ShowInter() {
    if (!Disable()) TellHost("showInter", AD_CHARTBOOST);
}
void ChartboostBridge::InterPreLoad() {
    if (!Disable()) TellHost("loadInter", AD_CHARTBOOST);
}
bool ChartboostBridge::VideoReady() {
    return !Disable() && AskHost("isVideoReady", AD_CHARTBOOST);
}
void ChartboostBridge::ShowVideo() {
    if (!Disable()) TellHost("showVideo", AD_CHARTBOOST);
}
void ChartboostBridge::VideoPreLoad() {
    if (!Disable()) TellHost("loadVideo", AD_CHARTBOOST);
}

// ironSource: the switch guards everything but Init; the only banner network of the game.
IronsrcBridge& IronsrcBridge::instance() {
    static IronsrcBridge bridge;
    return bridge;
}
bool IronsrcBridge::Disable() {
    return AdBridge::IsAdEnable(AD_IRONSRC) == 0;
}
void IronsrcBridge::Init() {
    TellHost("initAds", AD_IRONSRC);
}
// A false does not tell the caller whether the switch is off or the host said no.
bool IronsrcBridge::BannerReady() {
    return !Disable() && AskHost("isBannerReady", AD_IRONSRC);
}
void IronsrcBridge::BannerShow(int /*y_offset*/) {
    if (!Disable()) TellHost("showBanner", AD_IRONSRC);
}
void IronsrcBridge::RemoveBanner() {
    if (!Disable()) TellHost("removeBanner", AD_IRONSRC);
}
void IronsrcBridge::BannerPreLoad() {
    if (!Disable()) TellHost("loadBanner", AD_IRONSRC);
}
bool IronsrcBridge::InterReady() {
    return !Disable() && AskHost("isInterReady", AD_IRONSRC);
}
void IronsrcBridge::InterShow() {
    if (!Disable()) TellHost("showInter", AD_IRONSRC);
}
void IronsrcBridge::InterPreLoad() {
    if (!Disable()) TellHost("loadInter", AD_IRONSRC);
}
bool IronsrcBridge::VideoReady() {
    return !Disable() && AskHost("isVideoReady", AD_IRONSRC);
}
// This network has no video load call to the host; its VideoPreLoad is empty in the header.
void IronsrcBridge::ShowVideo() {
    if (!Disable()) TellHost("showVideo", AD_IRONSRC);
}

// Vungle: no switch guards it.
VungleBridge& VungleBridge::instance() {
    static VungleBridge bridge;
    return bridge;
}
void VungleBridge::Init() {
    TellHost("initAds", AD_VUNGLE);
}
bool VungleBridge::InterReady() {
    return AskHost("isInterReady", AD_VUNGLE);
}
// Sent without checking InterReady, which is left to the caller.
void VungleBridge::InterShow() {
    TellHost("showInter", AD_VUNGLE);
}
void VungleBridge::InterPreLoad() {
    TellHost("loadInter", AD_VUNGLE);
}
bool VungleBridge::VideoReady() {
    return AskHost("isVideoReady", AD_VUNGLE);
}
void VungleBridge::ShowVideo() {
    TellHost("showVideo", AD_VUNGLE);
}
void VungleBridge::VideoPreLoad() {
    TellHost("loadVideo", AD_VUNGLE);
}

// Facebook Audience Network: no switch guards it; no banners in this game.
FBAudienceBridge& FBAudienceBridge::instance() {
    static FBAudienceBridge bridge;
    return bridge;
}
void FBAudienceBridge::Init() {
    TellHost("initAds", AD_FACEBOOK);
}
// Changing this network's switch in AdBridge has no effect here, because nothing in this bridge
// reads it.
bool FBAudienceBridge::InterReady() {
    return AskHost("isInterReady", AD_FACEBOOK);
}
void FBAudienceBridge::InterShow() {
    TellHost("showInter", AD_FACEBOOK);
}
void FBAudienceBridge::InterPreLoad() {
    TellHost("loadInter", AD_FACEBOOK);
}
bool FBAudienceBridge::VideoReady() {
    return AskHost("isVideoReady", AD_FACEBOOK);
}
void FBAudienceBridge::ShowVideo() {
    TellHost("showVideo", AD_FACEBOOK);
}
void FBAudienceBridge::VideoPreLoad() {
    TellHost("loadVideo", AD_FACEBOOK);
}

}  // namespace VantorLib
