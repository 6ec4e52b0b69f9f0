/*
 * Turns one show of the competitor network into as many as nine events, one for each pair of SDK
 * and tier that reports an ad ready. The two public methods differ only in their table of bridge
 * queries; TrackTiers walks the table and sends the events through TrackEvent::Track. If nothing
 * is ready, nothing is sent.
 */
#include "servicelib/services/analytics/ad_multi_track_event.h"

#include <fmt/format.h>

#include "servicelib/ads/bridges/absent_bridges.h"
#include "servicelib/services/analytics/track_event.h"

namespace VantorLib {

namespace {
using TierQuery = bool (CompetitorBridge::*)(int);

// Pairs the name written into the event with the bridge method to ask; both must belong to the
// same SDK, or events carry the wrong name.
struct SdkQuery {
    const char* sdk;
    TierQuery ready;
};

void TrackTiers(const SdkQuery (&queries)[3], const std::string& eventName,
                const std::string& paramName, const std::string& trackVersion) {
    CompetitorBridge& bridge = CompetitorBridge::instance();
    // Tiers form the outer loop, so with everything ready the order is facebook_1, admob_1,
    // ironsrc_1, then facebook_2 and so on, each followed by the version.
    for (int tier = 1; tier <= 3; ++tier)
        for (const SdkQuery& q : queries)
            if ((bridge.*q.ready)(tier))
                TrackEvent::Track(eventName, paramName,
                                  AdMultiTrackEvent::TierContent(q.sdk, tier, trackVersion));
}
}  // namespace

std::string AdMultiTrackEvent::TierContent(const char* sdk, int tier,
                                           const std::string& trackVersion) {
    return fmt::format("{}_{}_{}", sdk, tier, trackVersion);
}

void AdMultiTrackEvent::CompetitorInterTrack(const std::string& eventName,
                                             const std::string& paramName,
                                             const std::string& trackVersion) {
    static constexpr SdkQuery kQueries[3] = {{"facebook", &CompetitorBridge::FBInterReady},
                                             {"admob", &CompetitorBridge::AdmobInterReady},
                                             {"ironsrc", &CompetitorBridge::IronInterReady}};
    TrackTiers(kQueries, eventName, paramName, trackVersion);
}

void AdMultiTrackEvent::CompetitorVideoTrack(const std::string& eventName,
                                             const std::string& paramName,
                                             const std::string& trackVersion) {
    // The names match those of the interstitial table, so only the caller's event name tells
    // videos from interstitials.
    static constexpr SdkQuery kQueries[3] = {{"facebook", &CompetitorBridge::FBVideoReady},
                                             {"admob", &CompetitorBridge::AdmobVideoReady},
                                             {"ironsrc", &CompetitorBridge::IronVideoReady}};
    TrackTiers(kQueries, eventName, paramName, trackVersion);
}

}  // namespace VantorLib
