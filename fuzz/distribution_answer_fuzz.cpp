// The distribution server's answer, checked, kept and applied as it arrives; what is kept must
// read back as a distribution.
#include "fuzz_support.h"
#include "platform/io/paths.h"
#include "platform/io/preferences.h"
#include "servicelib/ads/requests/kesto_ad_request.h"
#include "servicelib/ads/wire/ad_distribution_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        fuzz::Quiet();
        engine::paths::Configure((fuzz::Scratch() / "distribution").string(), "");
        engine::Preferences::Reload();
        return true;
    }();
    (void)ready;
    engine::Preferences::Forget("AdDistSave");
    const bool applied =
        VantorLib::KestoAdRequest::HandleAnswer("", 200, std::string(fuzz::Text(data, size)));
    const std::string kept = engine::Preferences::ReadText("AdDistSave");
    if (applied != !kept.empty()) __builtin_trap();
    if (applied && !VantorLib::ReadAdItems(kept, nullptr)) __builtin_trap();
    return 0;
}
