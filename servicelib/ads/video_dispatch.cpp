#include "servicelib/ads/video_dispatch.h"

#include "platform/core/log.h"
#include "servicelib/ads/absent_bridges.h"
#include "servicelib/ads/hosted_bridges.h"

namespace VantorLib::dispatch {

bool VideoReady(int type) {
    switch (type) {
        case AD_ADMOB:
            return AdmobBridge::instance().VideoReady();
        case AD_CHARTBOOST:
            return ChartboostBridge::instance().VideoReady();
        case AD_APPLOVIN:
            return ApplovinBridge::instance().VideoReady();
        case AD_IRONSRC:
            return IronsrcBridge::instance().VideoReady();
        case AD_VUNGLE:
            return VungleBridge::instance().VideoReady();
        case AD_FACEBOOK:
            return FBAudienceBridge::instance().VideoReady();
        case AD_BYTEDANCE:
            return BytedanceBridge::instance().VideoReady();
        case AD_COMPETITOR:
            return CompetitorBridge::instance().VideoReady();
        default:  // GDT, Unity Ads and UPLTV never serve a rewarded video here
            return false;
    }
}

bool VideoShow(int type) {
    switch (type) {
        case AD_ADMOB:
            engine::log::Info("--show video admob ");
            AdmobBridge::instance().ShowVideo();
            return true;
        case AD_CHARTBOOST:
            engine::log::Info("--video chartboost ready");
            ChartboostBridge::instance().ShowVideo();
            return true;
        case AD_APPLOVIN:
            engine::log::Info("--show video applovin ");
            ApplovinBridge::instance().VideoShow();
            return true;
        case AD_IRONSRC:
            engine::log::Info("--show video ironsrc ");
            IronsrcBridge::instance().ShowVideo();
            return true;
        case AD_VUNGLE:
            engine::log::Info("--show video vungle");
            VungleBridge::instance().ShowVideo();
            return true;
        case AD_UNITY:
            engine::log::Info("--video unity ready");
            UnityAdsBridge::instance().ShowVideo();
            return true;
        case AD_FACEBOOK:
            engine::log::Info("--show video facebook ");
            FBAudienceBridge::instance().ShowVideo();
            return true;
        case AD_BYTEDANCE:
            engine::log::Info("--show video bytedance ");
            BytedanceBridge::instance().ShowVideo();
            return true;
        case AD_UPLTV:
            engine::log::Info("--show video upltv ");
            UPLTVBridge::instance().ShowVideo();
            return true;
        case AD_COMPETITOR:
            engine::log::Info("--show video competitor ");
            CompetitorBridge::instance().ShowVideo();
            return true;
        default:
            return false;
    }
}

void VideoPreLoad(int type) {
    switch (type) {
        case AD_ADMOB:
            return AdmobBridge::instance().VideoPreLoad();
        case AD_CHARTBOOST:
            return ChartboostBridge::instance().VideoPreLoad();
        case AD_APPLOVIN:
            return ApplovinBridge::instance().VideoPreLoad();
        case AD_VUNGLE:
            return VungleBridge::instance().VideoPreLoad();
        case AD_FACEBOOK:
            return FBAudienceBridge::instance().VideoPreLoad();
        case AD_BYTEDANCE:
            return BytedanceBridge::instance().VideoPreLoad();
        case AD_IRONSRC:  // these load their videos on their own: the bridge only has to exist
            IronsrcBridge::instance();
            return;
        case AD_UNITY:
            UnityAdsBridge::instance();
            return;
        case AD_UPLTV:
            UPLTVBridge::instance();
            return;
        default:  // GDT, the competitor network and other numbers
            return;
    }
}

}  // namespace VantorLib::dispatch
