#pragma once
// What each network did in this run, for the ad inspector: per kind (interstitial, video),
// the loads asked, the fills seen (a network found ready that was not before), the shows
// asked, the misses (a show the host reported failed) and the last error the host gave.
#include <array>
#include <string>

#include "servicelib/ads/wire/ad_type.h"

namespace VantorLib {

struct NetworkStats {
    int loads = 0, fills = 0, shows = 0, misses = 0;
    bool ready = false;  // as last asked
    std::string lastError;
};

struct AdStats {
    std::array<NetworkStats, AD_NUM> inter{}, video{};
    // The kind of the last full-screen show, so a failure is counted where it belongs.
    bool lastShowWasVideo = false;

    static AdStats& instance();
    static NetworkStats* Of(bool video, int type);
    static void Loaded(bool video, int type);
    static void Ready(bool video, int type, bool ready);
    static void Shown(bool video, int type);
    static void Failed(int type, const std::string& error);
    static void Reset();
};

}  // namespace VantorLib
