#pragma once
// Analytics of the competitor network's shows: when an interstitial or a video of that network
// is shown, each tier of each of its SDKs that has one ready is reported as its own event.
#include <string>

namespace VantorLib {

class AdMultiTrackEvent {
  public:
    // Asks the competitor bridge for the Facebook, AdMob and ironSource interstitials of the
    // tiers 1, 2 and 3, and reports each ready one.
    static void CompetitorInterTrack(const std::string& eventName, const std::string& paramName,
                                     const std::string& trackVersion);
    // The same for videos.
    static void CompetitorVideoTrack(const std::string& eventName, const std::string& paramName,
                                     const std::string& trackVersion);

    // What a ready tier reports: the event, the parameter and "<sdk>_<tier>_<version>"
    // ("facebook_1_12_2").
    static std::string TierContent(const char* sdk, int tier, const std::string& trackVersion);
};

}  // namespace VantorLib
