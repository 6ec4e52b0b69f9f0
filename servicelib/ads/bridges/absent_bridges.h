#pragma once
// The bridges of networks this game leaves out: AppLovin, Unity Ads, ByteDance, UPLTV and the
// competitor network. They answer that nothing is ready and reach no host; this is how a
// network is left out of an app while the mediation keeps its slot.
#include "servicelib/ads/wire/ad_type.h"

namespace VantorLib {

class ApplovinBridge {
  public:
    static ApplovinBridge& instance();
    bool Disable();
    void Init() {}
    bool BannerReady() { return false; }
    void ShowBanner(int /*y_offset*/, float /*alpha*/) {}
    void RemoveBanner() {}
    void BannerPreLoad() {}
    bool InterReady() { return false; }
    // Raises the ad-on-screen flag while switched on; shows nothing.
    void ShowInter();
    void InterPreLoad() {}
    bool VideoReady() { return false; }
    void VideoShow();
    void VideoPreLoad() {}
};

class UnityAdsBridge {
  public:
    static UnityAdsBridge& instance();
    bool Disable();
    void Init();  // only logs, while switched on
    bool BannerReady() { return false; }
    void BannerShow(int /*y_offset*/) {}
    void RemoveBanner() {}
    void BannerPreLoad() {}
    bool InterReady() { return false; }
    void InterShow() {}
    void InterPreLoad() {}
    bool VideoReady() { return false; }
    void ShowVideo() {}
    void VideoPreLoad() {}
};

class BytedanceBridge {
  public:
    static BytedanceBridge& instance();
    bool Disable();
    void Init(int /*drawType*/) {}
    bool InterReady() { return false; }
    void InterShow() {}
    void InterPreLoad() {}
    bool VideoReady() { return false; }
    void ShowVideo() {}
    void VideoPreLoad() {}
};

class UPLTVBridge {
  public:
    static UPLTVBridge& instance();
    bool Disable();
    void Init() {}
    bool BannerReady() { return false; }
    void BannerShow(int /*y_offset*/) {}
    void RemoveBanner() {}
    void BannerPreLoad() {}
    bool InterReady() { return false; }
    void InterShow() {}
    void InterPreLoad() {}
    bool VideoReady() { return false; }
    void ShowVideo() {}
    void VideoPreLoad() {}
};

class CompetitorBridge {
  public:
    static CompetitorBridge& instance();
    void Init() {}
    bool InterReady() { return false; }
    void InterShow() {}
    void InterPreLoad() {}
    bool VideoReady() { return false; }
    void ShowVideo() {}
    void VideoPreLoad() {}
    // Per tier (1..3) readiness, read by the competitor tracking; no tier is ever ready here.
    bool FBInterReady(int /*index*/) { return false; }
    bool AdmobInterReady(int /*index*/) { return false; }
    bool IronInterReady(int /*index*/) { return false; }
    bool FBVideoReady(int /*index*/) { return false; }
    bool AdmobVideoReady(int /*index*/) { return false; }
    bool IronVideoReady(int /*index*/) { return false; }
};

}  // namespace VantorLib
