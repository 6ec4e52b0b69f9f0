#pragma once
// The weighted draw inside one priority group: among the networks of the group that are ready,
// each is chosen with the chance of its weight over the sum of the ready weights; a ready
// network of weight 0 is never chosen. The banner, interstitial and video choices differ only
// in their readiness question and their log lines.
#include <functional>
#include <string_view>
#include <vector>

#include "servicelib/ads/wire/ad_type.h"
#include "servicelib/ads/wire/version_ad.h"

namespace VantorLib {

struct DrawLogs {
    std::string_view ready;     // "{}" = the AdType name
    std::string_view notReady;  // empty: not logged
    std::string_view count;     // "{}" = number of ready networks
    std::string_view rand;      // "{}" r, "{}" total
    std::string_view chosen;    // "{}" = the AdType name
};

// The weight `a` of the first entry of the list whose `i` is `id`; 0 if none.
int GetAmountById(const std::vector<VersionAd>& list, int id);

// An integer in [0, total) from the world's random source (0 for a total of 0 or less).
int DrawBelow(int total);

// The network drawn, or AD_NONE when no ready network carries weight.
AdType DrawAmongReady(const std::vector<VersionAd>& list, const std::function<bool(int)>& ready,
                      const DrawLogs& logs);

}  // namespace VantorLib
