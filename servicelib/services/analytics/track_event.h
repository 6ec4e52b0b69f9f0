#pragma once
// The analytics front: every event fans out to the general analytics SDK, the host's social
// app-event logger ("facebookTrack") and, for the attribution events, the attribution SDK.
// Channel calls report nothing back and nothing is retried.
#include <functional>
#include <string>

#include "platform/host/host_activity.h"
#include "servicelib/ads/wire/ad_type.h"
#include "servicelib/services/analytics/analytics_channels.h"

namespace VantorLib {

class TrackEvent {
  public:
    static void Track(const std::string& eventId);
    static void Track(const std::string& eventId, const std::string& paramName,
                      const std::string& content);
    static void Track(const std::string& eventId, const std::string& paramName,
                      const EventParams& dic);

    // The host's channel alone.
    static void FacebookTrack(const std::string& eventId);
    static void FacebookTrack(const std::string& eventId, const EventParams& dict);
    static void FacebookTrack(const std::string& eventId, const std::string& paramName,
                              const std::string& content);
    // The host's map argument; nothing (a null map) for a null pointer.
    static engine::HostValue DicToMap(const EventParams* dic);

    // Attribution events: {eventId: "1"}.
    static void AFTrack(const std::string& eventId);
    // A due break: eventName1, then eventName2 with the mediation's readiness suffix
    // ("_NO", "_G1", "_G2", "_GO": AdsManager::InterReadySuffix).
    static void AFTrackInterShow(const std::string& eventName1, const std::string& eventName2,
                                 const std::string& timingName, const std::string& readySuffix);
    static void AFTrackCommonInterShow(const std::string& timingName,
                                       const std::string& readySuffix);
    static void AFTrackplayFirstInterShow(const std::string& timingName,
                                          const std::string& readySuffix);

    static void TrackInterShow(AdType type);
    static void TrackVideoShow(AdType type);
    static void TrackVideoShow(AdType type, const std::string& placement);
    static void TrackEnterLevel(const std::string& level);
    static void TrackEnterMoreGame();
    static void TrackClickMoreGame(const std::string& appName);
    static void TrackReceiveGift();

    // The app version, "_" and the distribution's version number ("0.1.0_2").
    static std::string VersionText();
};

}  // namespace VantorLib
