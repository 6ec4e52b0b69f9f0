/*
 * Turns a small JSON text into the timings and fill chances the simulated ad networks follow. The
 * environment variable leads to a path, the path to a text and the text to a profile; when a
 * variable, file or text gives nothing usable, the result is a default profile. Networks are
 * stored by number, and a name is only another way to write that number. A network without an
 * entry of its own shares the fallback.
 */
#include "platform/host/host_profile.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/core/log.h"
#include "platform/io/file_io.h"
#include "platform/io/json.h"

namespace engine {

namespace {
// A name's position is its network number, so the order must stay: "admob" is 1, "unity" is 6.
constexpr std::array<const char*, 11> kNames = {"gdt",       "admob",  "chartboost", "applovin",
                                                "ironsrc",   "vungle", "unity",      "facebook",
                                                "bytedance", "upltv",  "competitor"};

std::optional<int> NetworkOfKey(const std::string& key) {
    for (std::size_t k = 0; k < kNames.size(); ++k)
        if (key == kNames[k]) return static_cast<int>(k);
    // At most three digits, which keeps std::stoi far from overflow: "12" gives 12, while "1000"
    // and "-1" are unknown keys.
    if (!key.empty() && key.size() < 4 && std::all_of(key.begin(), key.end(), ::isdigit))
        return std::stoi(key);
    return std::nullopt;
}

void ReadNetwork(const json::Json& object, NetworkProfile& out) {
    if (!object.is_object()) return;
    json::ReadMember(object, "fill", out.fill);
    json::ReadMember(object, "latency", out.latency);
    json::ReadMember(object, "failure", out.failure);
    out.fill = std::clamp(out.fill, 0.0, 1.0);
    out.latency = std::clamp(out.latency, 0.0, 600.0);
}
}  // namespace

std::string SimulatedNetworkName(int network) {
    if (network >= 0 && network < static_cast<int>(kNames.size()))
        return kNames[static_cast<std::size_t>(network)];
    return "network " + std::to_string(network);
}

// The reference points into this profile, so it lasts only until `networks` loses that entry or
// the profile goes away.
const NetworkProfile& HostProfile::For(int network) const {
    auto it = networks.find(network);
    return it == networks.end() ? fallback : it->second;
}

std::optional<HostProfile> HostProfile::FromJson(std::string_view text, std::string* error) {
    auto doc = json::Parse(text, error);
    if (!doc) return std::nullopt;
    if (!doc->is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    HostProfile profile;
    if (auto it = doc->find("default"); it != doc->end()) ReadNetwork(*it, profile.fallback);
    if (auto it = doc->find("networks"); it != doc->end() && it->is_object()) {
        for (const auto& [key, value] : it->items()) {
            auto network = NetworkOfKey(key);
            if (!network) {
                log::Warn("host profile: unknown network \"{}\" ignored", key);
                continue;
            }
            // Each entry starts from the fallback, so "default" has to be read first. Two keys for
            // one network, such as "admob" and "1", do not merge: the later one replaces the whole
            // profile.
            NetworkProfile p = profile.fallback;
            ReadNetwork(value, p);
            profile.networks[*network] = p;
        }
    }
    json::ReadMember(*doc, "interSeconds", profile.interSeconds);
    json::ReadMember(*doc, "videoSeconds", profile.videoSeconds);
    profile.interSeconds = std::clamp(profile.interSeconds, 0.0, 120.0);
    profile.videoSeconds = std::clamp(profile.videoSeconds, 0.0, 120.0);
    return profile;
}

HostProfile HostProfile::FromFile(const std::string& path) {
    std::string why;
    const auto text = io::ReadFile(path, &why, kMaxFileBytes);
    if (!text) {
        log::Error("host profile {} cannot be read ({}); every network fills", path, why);
        return {};
    }
    auto profile = FromJson(*text, &why);
    if (!profile) {
        log::Error("host profile {} is not a profile ({}); every network fills", path, why);
        return {};
    }
    log::Info("host profile {}", path);
    return *profile;
}

HostProfile HostProfile::FromEnvironment() {
    const char* path = std::getenv(kEnvironmentVariable);
    if (!path || !*path) return {};
    return FromFile(path);
}

}  // namespace engine
