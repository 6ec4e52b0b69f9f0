// The desktop host's profile ($STRANDIX_HOST_PROFILE) as a player may write it: read from its
// file through the file guard; whatever it holds, every value comes out in its range.
#include "fuzz_support.h"
#include "platform/host/host_profile.h"
#include "platform/io/file_io.h"

namespace {
bool InRange(const engine::NetworkProfile& p) {
    return p.fill >= 0 && p.fill <= 1 && p.latency >= 0 && p.latency <= 600;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = fuzz::EmptyDataFolder("host-profile");
    const auto file = folder / "profile.json";
    engine::io::WriteFileAtomic(file, fuzz::Text(data, size));
    const engine::HostProfile profile = engine::HostProfile::FromFile(file.string());
    if (!InRange(profile.fallback)) __builtin_trap();
    for (const auto& [network, p] : profile.networks)
        if (!InRange(p) || !InRange(profile.For(network))) __builtin_trap();
    if (profile.interSeconds < 0 || profile.interSeconds > 120 || profile.videoSeconds < 0 ||
        profile.videoSeconds > 120)
        __builtin_trap();
    (void)engine::SimulatedNetworkName(static_cast<int>(profile.networks.size()));
    return 0;
}
