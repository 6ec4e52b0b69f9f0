#include "servicelib/promo/gif_budget.h"

namespace VantorLib {

namespace {
constexpr std::size_t kHeaderBytes = 13;  // signature and logical screen descriptor

// Skips a chain of data sub-blocks from `i`; the index after its terminator, or the end.
std::size_t SkipSubBlocks(const std::vector<std::uint8_t>& b, std::size_t i) {
    while (i < b.size()) {
        const std::size_t size = b[i];
        ++i;
        if (size == 0) return i;
        i += size;
    }
    return b.size();
}

std::size_t ColourTableBytes(std::uint8_t packed) {
    return (packed & 0x80) ? 3u * (2u << (packed & 7)) : 0u;
}
}  // namespace

int CountGifFrames(const std::vector<std::uint8_t>& b) {
    if (b.size() < kHeaderBytes || b[0] != 'G' || b[1] != 'I' || b[2] != 'F') return -1;
    std::size_t i = kHeaderBytes + ColourTableBytes(b[10]);
    int frames = 0;
    while (i < b.size()) {
        const std::uint8_t block = b[i];
        if (block == 0x3B) break;  // trailer
        if (block == 0x21) {       // extension: label, then sub-blocks
            i = SkipSubBlocks(b, i + 2);
        } else if (block == 0x2C) {  // image: descriptor, colour table, code size, sub-blocks
            ++frames;
            if (i + 10 > b.size()) break;
            i += 10 + ColourTableBytes(b[i + 9]);
            i = SkipSubBlocks(b, i + 1);
        } else {
            return frames > 0 ? frames : -1;
        }
    }
    return frames;
}

bool GifFitsBudget(const std::vector<std::uint8_t>& b, const GifBudget& budget, std::string* why) {
    auto fail = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    if (b.size() > budget.maxFileBytes)
        return fail("the file has " + std::to_string(b.size()) + " bytes, more than " +
                    std::to_string(budget.maxFileBytes));
    const int frames = CountGifFrames(b);
    if (frames < 0) return fail("not a GIF");
    const int width = b[6] | b[7] << 8;
    const int height = b[8] | b[9] << 8;
    if (width > budget.maxSide || height > budget.maxSide)
        return fail("a GIF of " + std::to_string(width) + " x " + std::to_string(height) +
                    " pixels is too large");
    const std::size_t decoded = static_cast<std::size_t>(frames) * static_cast<std::size_t>(width) *
                                static_cast<std::size_t>(height) * 4;
    if (decoded > budget.maxDecodedBytes)
        return fail(std::to_string(frames) + " frames of " + std::to_string(width) + " x " +
                    std::to_string(height) + " pixels are too many to keep");
    return true;
}

}  // namespace VantorLib
