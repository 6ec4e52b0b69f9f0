/*
 * Routes ad calls to the bridge of the network given by number. Each function is a switch on that
 * number that forwards to the network's single bridge object, so callers need not know the bridges
 * or their differing method names. No state is kept here, and a number without a case does nothing
 * or answers false. A network has cases only in the switches for what it offers, so a new one must
 * be added to each switch that applies.
 */
#include "servicelib/ads/ad_dispatch.h"

#include "servicelib/ads/absent_bridges.h"
#include "servicelib/ads/configuration.h"
#include "servicelib/ads/hosted_bridges.h"

namespace VantorLib::dispatch {

// `return` on a void call both forwards and leaves the switch, so no case can fall through into
// the next network.
void Init(int type) {
    switch (type) {
        case AD_ADMOB:
            return AdmobBridge::instance().Init();
        case AD_CHARTBOOST:
            return ChartboostBridge::instance().Init();
        case AD_APPLOVIN:
            return ApplovinBridge::instance().Init();
        case AD_IRONSRC:
            return IronsrcBridge::instance().Init();
        case AD_VUNGLE:
            return VungleBridge::instance().Init();
        case AD_UNITY:
            return UnityAdsBridge::instance().Init();
        case AD_FACEBOOK:
            return FBAudienceBridge::instance().Init();
        // The only Init here that takes an argument. The draw type is read at the moment of the
        // call, so Configuration must hold its final value by then.
        case AD_BYTEDANCE:
            return BytedanceBridge::instance().Init(Configuration::TouTiao_DrawType);
        case AD_UPLTV:
            return UPLTVBridge::instance().Init();
        case AD_COMPETITOR:
            return CompetitorBridge::instance().Init();
        default:
            return;
    }
}

// Answers from the number alone, without asking a bridge. The same six networks have cases in the
// four banner functions below, and the lists must stay in step: a network added only here would
// count as a banner network but never report a banner ready.
bool IsBannerNetwork(int type) {
    switch (type) {
        case AD_ADMOB:
        case AD_APPLOVIN:
        case AD_IRONSRC:
        case AD_UNITY:
        case AD_FACEBOOK:
        case AD_UPLTV:
            return true;
        default:
            return false;
    }
}

// A network without banners, such as AD_VUNGLE, gets false and its bridge is not touched, so
// callers may ask about any number without calling IsBannerNetwork first.
bool BannerReady(int type) {
    switch (type) {
        case AD_ADMOB:
            return AdmobBridge::instance().BannerReady();
        case AD_APPLOVIN:
            return ApplovinBridge::instance().BannerReady();
        case AD_IRONSRC:
            return IronsrcBridge::instance().BannerReady();
        case AD_UNITY:
            return UnityAdsBridge::instance().BannerReady();
        case AD_FACEBOOK:
            return FBAudienceBridge::instance().BannerReady();
        case AD_UPLTV:
            return UPLTVBridge::instance().BannerReady();
        default:
            return false;
    }
}

// Gives no result; whether a banner can be shown is a separate question for BannerReady. Numbers
// outside the six banner networks are ignored.
void BannerPreLoad(int type) {
    switch (type) {
        case AD_ADMOB:
            return AdmobBridge::instance().BannerPreLoad();
        case AD_APPLOVIN:
            return ApplovinBridge::instance().BannerPreLoad();
        case AD_IRONSRC:
            return IronsrcBridge::instance().BannerPreLoad();
        case AD_UNITY:
            return UnityAdsBridge::instance().BannerPreLoad();
        case AD_FACEBOOK:
            return FBAudienceBridge::instance().BannerPreLoad();
        case AD_UPLTV:
            return UPLTVBridge::instance().BannerPreLoad();
        default:
            return;
    }
}

// yOffset goes to the bridge unchanged, with no range check or conversion here. Readiness isn't
// checked either, so a caller that cares asks BannerReady first.
void BannerShow(int type, int yOffset) {
    switch (type) {
        case AD_ADMOB:
            // AdMob and AppLovin name this method ShowBanner and take a second argument, fixed at
            // 1.0f here; the other four take just the offset.
            return AdmobBridge::instance().ShowBanner(yOffset, 1.0f);
        case AD_APPLOVIN:
            return ApplovinBridge::instance().ShowBanner(yOffset, 1.0f);
        case AD_IRONSRC:
            return IronsrcBridge::instance().BannerShow(yOffset);
        case AD_UNITY:
            return UnityAdsBridge::instance().BannerShow(yOffset);
        case AD_FACEBOOK:
            return FBAudienceBridge::instance().BannerShow(yOffset);
        case AD_UPLTV:
            return UPLTVBridge::instance().BannerShow(yOffset);
        default:
            return;
    }
}

// Forwards without knowing whether that network has a banner up, since nothing here records what
// was shown. The caller must pass the same number it gave BannerShow, or another network's bridge
// gets the call.
void RemoveBanner(int type) {
    switch (type) {
        case AD_ADMOB:
            return AdmobBridge::instance().RemoveBanner();
        case AD_APPLOVIN:
            return ApplovinBridge::instance().RemoveBanner();
        case AD_IRONSRC:
            return IronsrcBridge::instance().RemoveBanner();
        case AD_UNITY:
            return UnityAdsBridge::instance().RemoveBanner();
        case AD_FACEBOOK:
            return FBAudienceBridge::instance().RemoveBanner();
        case AD_UPLTV:
            return UPLTVBridge::instance().RemoveBanner();
        default:
            return;
    }
}

// Covers the same ten networks as Init and InterShow, including the four that have no banner
// cases: Chartboost, Vungle, Bytedance and the competitor network.
bool InterReady(int type) {
    switch (type) {
        case AD_ADMOB:
            return AdmobBridge::instance().InterReady();
        case AD_CHARTBOOST:
            return ChartboostBridge::instance().InterReady();
        case AD_APPLOVIN:
            return ApplovinBridge::instance().InterReady();
        case AD_IRONSRC:
            return IronsrcBridge::instance().InterReady();
        case AD_VUNGLE:
            return VungleBridge::instance().InterReady();
        case AD_UNITY:
            return UnityAdsBridge::instance().InterReady();
        case AD_FACEBOOK:
            return FBAudienceBridge::instance().InterReady();
        case AD_BYTEDANCE:
            return BytedanceBridge::instance().InterReady();
        case AD_UPLTV:
            return UPLTVBridge::instance().InterReady();
        case AD_COMPETITOR:
            return CompetitorBridge::instance().InterReady();
        // An unknown number is never ready, so code that tries networks in turn simply passes over
        // it.
        default:
            return false;
    }
}

// Nine of the ten interstitial networks have a case. AD_COMPETITOR reaches the default like an
// unknown number, yet InterReady and InterShow still serve it.
void InterPreLoad(int type) {
    switch (type) {
        case AD_ADMOB:
            return AdmobBridge::instance().InterPreLoad();
        case AD_CHARTBOOST:
            return ChartboostBridge::instance().InterPreLoad();
        case AD_APPLOVIN:
            return ApplovinBridge::instance().InterPreLoad();
        case AD_IRONSRC:
            return IronsrcBridge::instance().InterPreLoad();
        case AD_VUNGLE:
            return VungleBridge::instance().InterPreLoad();
        case AD_UNITY:
            return UnityAdsBridge::instance().InterPreLoad();
        case AD_FACEBOOK:
            return FBAudienceBridge::instance().InterPreLoad();
        case AD_BYTEDANCE:
            return BytedanceBridge::instance().InterPreLoad();
        case AD_UPLTV:
            return UPLTVBridge::instance().InterPreLoad();
        default:
            return;  // the competitor network loads its own tiers
    }
}

// Shows without asking InterReady, and returns nothing, so the caller has to check readiness
// beforehand and can't learn from this call whether an ad appeared.
void InterShow(int type) {
    switch (type) {
        case AD_ADMOB:
            return AdmobBridge::instance().InterShow();
        case AD_CHARTBOOST:
            // Chartboost and AppLovin call this method ShowInter, the rest InterShow; a new case
            // must use its own bridge's name.
            return ChartboostBridge::instance().ShowInter();
        case AD_APPLOVIN:
            return ApplovinBridge::instance().ShowInter();
        case AD_IRONSRC:
            return IronsrcBridge::instance().InterShow();
        case AD_VUNGLE:
            return VungleBridge::instance().InterShow();
        case AD_UNITY:
            return UnityAdsBridge::instance().InterShow();
        case AD_FACEBOOK:
            return FBAudienceBridge::instance().InterShow();
        case AD_BYTEDANCE:
            return BytedanceBridge::instance().InterShow();
        case AD_UPLTV:
            return UPLTVBridge::instance().InterShow();
        case AD_COMPETITOR:
            return CompetitorBridge::instance().InterShow();
        default:
            return;
    }
}

}  // namespace VantorLib::dispatch
