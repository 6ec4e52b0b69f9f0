// A GIF from outside: what passes the budget is decoded, and the decode must stay within it
// (the sanitizer's memory limit catches a GIF that passes and then takes far more).
#include "fuzz_support.h"
#include "platform/io/gif_decoder.h"
#include "servicelib/promo/gif_budget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    std::string why;
    VantorLib::GifBudget budget;
    budget.maxDecodedBytes = 64u << 20;  // small enough for many runs a second
    if (!VantorLib::GifFitsBudget(bytes, budget, &why)) return 0;
    (void)engine::DecodeGif(bytes, &why);
    return 0;
}
