#pragma once
// The bridges of the networks this game integrates on the host side: AdMob, Chartboost,
// ironSource, Vungle and Facebook. Each forwards to the host with its network number; those
// with a Disable() do nothing (and answer false) while their switch is off.
#include "servicelib/ads/wire/ad_type.h"

namespace VantorLib {

class AdmobBridge {
  public:
    static AdmobBridge& instance();
    void Init();
    bool BannerReady() { return false; }
    void ShowBanner(int /*y_offset*/, float /*alpha*/) {}
    void RemoveBanner() {}
    void BannerPreLoad() {}
    bool InterReady();
    void InterShow();
    void InterPreLoad();
    bool VideoReady();
    void ShowVideo();
    void VideoPreLoad();
};

class ChartboostBridge {
  public:
    static ChartboostBridge& instance();
    bool Disable();
    void Init();
    bool InterReady();
    void ShowInter();
    void InterPreLoad();
    bool VideoReady();
    void ShowVideo();
    void VideoPreLoad();
};

class IronsrcBridge {
  public:
    static IronsrcBridge& instance();
    bool Disable();
    void Init();
    bool BannerReady();
    // The offset is not passed on: the host places the banner.
    void BannerShow(int y_offset);
    void RemoveBanner();
    void BannerPreLoad();
    bool InterReady();
    void InterShow();
    void InterPreLoad();
    bool VideoReady();
    void ShowVideo();
    void VideoPreLoad() {}
};

class VungleBridge {
  public:
    static VungleBridge& instance();
    void Init();
    bool InterReady();
    void InterShow();
    void InterPreLoad();
    bool VideoReady();
    void ShowVideo();
    void VideoPreLoad();
};

class FBAudienceBridge {
  public:
    static FBAudienceBridge& instance();
    void Init();
    bool BannerReady() { return false; }
    void BannerShow(int /*y_offset*/) {}
    void RemoveBanner() {}
    void BannerPreLoad() {}
    bool InterReady();
    void InterShow();
    void InterPreLoad();
    bool VideoReady();
    void ShowVideo();
    void VideoPreLoad();
};

}  // namespace VantorLib
