// The configuration server's answer, applied as it arrives.
#include "fuzz_support.h"
#include "servicelib/ads/requests/kesto_config_request.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        fuzz::Quiet();
        return true;
    }();
    (void)ready;
    VantorLib::KestoConfigRequest::HandleAnswer("", 200, std::string(fuzz::Text(data, size)));
    return 0;
}
