#pragma once
// The library's built-in constants and defaults. The remote configuration overwrites the
// defaults in memory for the run; nothing here is stored.
#include <array>
#include <string>

#include "platform/core/math.h"
#include "servicelib/ads/wire/ad_type.h"

namespace VantorLib {

struct ServedSettings;

class Configuration {
  public:
    static Configuration& instance();

    // Product id and market channel: the first two segments of every server path.
    static constexpr const char* APP_NAME = "strandix";
    static constexpr const char* CHANNEL = "googleplay";
    // Format versions of the distribution request.
    static constexpr int AD_BANNER_VERSION = 2;
    static constexpr int AD_INTER_VERSION = 2;
    static constexpr int AD_VIDEO_VERSION = 2;
    static constexpr int AD_BANNER_VERSION_CN = 2;
    static constexpr int AD_INTER_VERSION_CN = 2;
    static constexpr int AD_VIDEO_VERSION_CN = 2;
    static constexpr const char* APP_ID = "";
    // The app's version string (analytics version texts, the debug overlay).
    static constexpr const char* APP_VERSION = "0.1.0";
    static constexpr const char* SHARE_DESCRIPTION_EN =
        "Strandix: one stroke, every cell, every line. Can you solve them all?";
    static constexpr const char* SHARE_DESCRIPTION_CN =
        "Strandix：一笔画完所有格子和线条，你能全部通关吗？";
    // Leaderboards of the platform's game services (fill mode, line mode).
    static constexpr std::array<const char*, 2> LEADERBOARD_ID = {"CgkIstrandixFillAQ",
                                                                  "CgkIstrandixLineAQ"};

    // Defaults that the remote configuration may change for the run.
    static inline float InterShowPeriod = 60;  // seconds between interstitials
    // A loaded interstitial or video older than this is loaded again before it is shown
    // (remote key "AdExpiry").
    static inline int AdExpirySeconds = 3600;
    static inline std::string AFFirstInterTimingName = "MainStart";
    static inline int TrackEventVersion = 0;
    static inline int TouTiao_Inter = 1;
    static inline int TouTiao_Video = 1;
    static inline int TouTiao_DrawType = 1;
    static inline engine::Color logColor{1, 0, 0, 1};
    // 1 = the network is switched on at start: AdMob, Chartboost and Vungle.
    static constexpr std::array<int, AD_NUM> kDefaultAdEnable = {0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 0};
    static inline std::array<int, AD_NUM> adEnableAdnroid = kDefaultAdEnable;
    static inline std::array<int, AD_NUM> adEnableiOS = kDefaultAdEnable;

    // Takes the served interstitial period, ad expiry and the two ByteDance values.
    static void ApplyServed(const ServedSettings& served);
    // Back to the built-in defaults, as at process start.
    static void RestoreDefaults();

  private:
    Configuration() = default;
};

}  // namespace VantorLib
