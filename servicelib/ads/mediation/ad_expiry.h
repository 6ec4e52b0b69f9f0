#pragma once
// Loaded ads go stale: a network's interstitial or video loaded longer ago than the served
// limit (Configuration::AdExpirySeconds, an hour unless served) is dropped and loaded again
// before it would be shown. The host says how old the loaded ad is
// ("getInterLoadedSeconds" / "getVideoLoadedSeconds", -1 or no answer when it cannot tell)
// and drops it on "expireInter" / "expireVideo".
#include <string>

namespace VantorLib {

// True when the network's loaded ad of the kind ("Inter" or "Video") may be shown; false when
// it was past its age and has been dropped: the caller asks for a fresh load.
bool FreshOrDropped(const std::string& kind, int network);

}  // namespace VantorLib
