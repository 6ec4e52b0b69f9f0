#pragma once
// What each simulated ad network of the desktop host does: how often a load fills, how long it
// takes and what a failed one reports; and how long a shown interstitial and video last. Read
// from a small JSON file (the file named by $STRANDIX_HOST_PROFILE); without one every network
// fills after half a second.
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct NetworkProfile {
    double fill = 1.0;     // chance 0..1 that a load fills
    double latency = 0.5;  // seconds from a load to its ad being ready (or failing)
    std::string failure = "no fill";
};

struct HostProfile {
    static constexpr const char* kEnvironmentVariable = "STRANDIX_HOST_PROFILE";

    NetworkProfile fallback;
    std::map<int, NetworkProfile> networks;  // by network number
    double interSeconds = 5;  // an interstitial's countdown before it closes by itself
    double videoSeconds = 6;  // a rewarded video's length

    const NetworkProfile& For(int network) const;

    // Nothing for text that is not a profile (the reason in *error). Networks are keyed by
    // name ("admob") or number ("1"); values out of range are clamped.
    static std::optional<HostProfile> FromJson(std::string_view text, std::string* error);
    // A profile file holds a few lines; a longer one is refused.
    static constexpr std::size_t kMaxFileBytes = 1u << 20;
    // The profile in the file at `path` (read through the file guard: a FIFO, a device, a folder
    // or a file over kMaxFileBytes is refused), else the default; a bad file is logged.
    static HostProfile FromFile(const std::string& path);
    // The profile of $STRANDIX_HOST_PROFILE, else the default (a bad file is logged).
    static HostProfile FromEnvironment();
};

// The simulated networks' names by number ("admob" for 1); "network N" past the known ones.
std::string SimulatedNetworkName(int network);

}  // namespace engine
