// A touch script (--touch-script).
#include "app/headless_play.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The result and this text are both dropped; the parse only has to return.
    std::string why;
    (void)CtrlManager::ParseTouchScript(fuzz::Text(data, size), &why);
    return 0;
}
