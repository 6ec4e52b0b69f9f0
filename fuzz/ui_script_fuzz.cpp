// An interface script (--ui-script).
#include "app/ui_script.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The static initialiser runs on the first input only, so logging is switched off once per
    // process.
    static const bool ready = [] {
        fuzz::Quiet();
        return true;
    }();
    (void)ready;
    std::string why;
    (void)app::ParseUiScript(fuzz::Text(data, size), &why);
    return 0;
}
