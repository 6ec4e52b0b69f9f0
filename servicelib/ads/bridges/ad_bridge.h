#pragma once
// The bridge facade: the per-network enable switches, the ad-on-screen flag, the forwarding of
// the competitor network's load priorities and a few device utilities.
#include <array>
#include <functional>
#include <string>

#include "servicelib/ads/wire/ad_type.h"

namespace VantorLib {

class AdBridge {
  public:
    static AdBridge& instance();

    // One switch per network number, all 0 when the facade is created.
    std::array<int, AD_NUM> adEnableAndroid{};

    // A number outside 0..10 is ignored (set) or reads as switched off (query).
    static void SetAdEnable(int adTypeIndex, int val);
    static int IsAdEnable(int adTypeIndex);
    // Sets the switches to the start-up ones of the configuration, before any network is
    // initialised.
    static void InitDefaultAdEnable();

    static void LockAding();
    static void UnlockAding();
    static bool IsAding();

    // Where the competitor network's load priorities go (its setup component registers
    // itself; a later call replaces the earlier one). Without a target the value is dropped
    // with a log line.
    using PriorityTarget = std::function<void(int)>;
    static void SetInterLoadPriorityTarget(PriorityTarget target);
    static void SetVideoLoadPriorityTarget(PriorityTarget target);
    static void SetInterLoadPriority(int priorty);
    static void SetVideoLoadPriority(int priorty);

    // The app's version code as decimal text, from the host's package manager; "0" where the
    // host has none.
    static std::string GetBuildNumber();
    // A short vibration; the style is ignored.
    static void ImpactFeedBack(int feedbackStyle);

    static int GetTestAdVideo() { return AD_FACEBOOK; }
    static int GetTestAdInter() { return AD_NONE; }
    static int isChineseLanguge() { return 1; }
    static int DeviceBannerSizeWidth() { return 0; }
    static int DeviceBannerPositionY() { return 0; }
    static bool isIphoneXDevice() { return false; }
    static float GetScreenScale() { return 2; }
    // Platform variants that this game does not have.
    static void FIRtrack(const std::string&) {}
    static void FIRtrackKeyValue(const std::string&, const std::string&, const std::string&) {}
    static void IOSMoreGameCheck() {}
    static void RequestReview() {}
    static void DialogBox(const std::string&, const std::string&) {}
    static void SetMoreGameLanguage(int) {}

    // Switches all off and forgets the priority targets, as at process start.
    static void Reset();

  private:
    AdBridge() = default;
    PriorityTarget interPriorityTarget_;
    PriorityTarget videoPriorityTarget_;
};

}  // namespace VantorLib
