#include "servicelib/promo/gif_budget.h"

#include "platform/io/gif_layout.h"

namespace VantorLib {

int CountGifFrames(const std::vector<std::uint8_t>& b) {
    auto layout = engine::ReadGifLayout(b.data(), b.size());
    return layout ? static_cast<int>(layout->frames.size()) : -1;
}

bool GifFitsBudget(const std::vector<std::uint8_t>& b, const GifBudget& budget, std::string* why) {
    auto fail = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    if (b.size() > budget.maxFileBytes)
        return fail("the file has " + std::to_string(b.size()) + " bytes, more than " +
                    std::to_string(budget.maxFileBytes));
    const auto layout = engine::ReadGifLayout(b.data(), b.size());
    if (!layout) return fail("not a GIF");
    // Every frame is checked, not only the screen: a small screen may hold a huge frame.
    return engine::GifWithinBudget(*layout, {budget.maxSide, budget.maxDecodedBytes}, why);
}

}  // namespace VantorLib
