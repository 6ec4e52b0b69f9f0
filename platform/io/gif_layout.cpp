/*
 * Walks the blocks of a GIF to learn the screen and frame sizes without decompressing anything,
 * then judges from those sizes alone what a decode would cost. The walk is lenient with data that
 * ends early: the frames met so far are kept and still count. The budget check therefore works on
 * whatever layout the walk could establish.
 */
#include "platform/io/gif_layout.h"

namespace engine {

namespace {
constexpr std::size_t kHeaderBytes = 13;  // signature and logical screen descriptor

// Skips a chain of data sub-blocks from `i`; the index after its terminator, or the end.
std::size_t SkipSubBlocks(const std::uint8_t* b, std::size_t n, std::size_t i) {
    // Each sub-block is a length byte and that many bytes, and length 0 ends the chain: 2, a, b, 0
    // moves the index on by 4. A length reaching past the data leaves the loop and gives n.
    while (i < n) {
        const std::size_t size = b[i];
        ++i;
        if (size == 0) return i;
        i += size;
    }
    return n;
}

// The top bit says whether a table follows and the low three bits give its size: 0x80 means 2
// colours or 6 bytes, 0x87 means 256 colours or 768 bytes.
std::size_t ColourTableBytes(std::uint8_t packed) {
    return (packed & 0x80) ? 3u * (2u << (packed & 7)) : 0u;
}

int Little16(const std::uint8_t* b) {
    return b[0] | b[1] << 8;
}
}  // namespace

std::optional<GifLayout> ReadGifLayout(const std::uint8_t* b, std::size_t n) {
    if (n < kHeaderBytes || b[0] != 'G' || b[1] != 'I' || b[2] != 'F') return std::nullopt;
    GifLayout layout;
    layout.screenWidth = Little16(b + 6);
    layout.screenHeight = Little16(b + 8);
    // This may already lie past the end; the loop then does not run and the layout has no frames.
    std::size_t i = kHeaderBytes + ColourTableBytes(b[10]);
    while (i < n) {
        const std::uint8_t block = b[i];
        if (block == 0x3B) break;  // trailer
        if (block == 0x21) {       // extension: label, then sub-blocks
            i = SkipSubBlocks(b, n, i + 2);
        } else if (block == 0x2C) {  // image: descriptor, colour table, code size, sub-blocks
            // The descriptor takes 10 bytes with its marker, so this test covers the reads up to i
            // + 9 below.
            if (i + 10 > n) {
                // Its size is not all there: it counts, as large as it could be.
                layout.frames.push_back({0xFFFF, 0xFFFF});
                break;
            }
            layout.frames.push_back({Little16(b + i + 5), Little16(b + i + 7)});
            i += 10 + ColourTableBytes(b[i + 9]);
            i = SkipSubBlocks(b, n, i + 1);
        } else {
            // An unknown block before any frame means this is no GIF; after a frame it merely ends
            // the walk.
            if (layout.frames.empty()) return std::nullopt;
            break;
        }
    }
    return layout;
}

// A 10 x 10 frame on a 100 x 100 screen costs 100 + 40000 = 40100 bytes, so small frames on a
// large screen are still expensive.
std::uint64_t GifDecodedBytes(const GifLayout& layout) {
    const std::uint64_t screen =
        std::uint64_t(layout.screenWidth) * std::uint64_t(layout.screenHeight);
    std::uint64_t total = 0;
    for (const auto& f : layout.frames)
        total += std::uint64_t(f.width) * std::uint64_t(f.height) + screen * 4;
    return total;
}

// Sides are tested before the total. A frame whose size was cut off stands at 65535 a side and so
// fails the default side limit. With the default total, full frames of 1000 x 1000 cost 5000000
// bytes each: 107 fit, 108 do not.
bool GifWithinBudget(const GifLayout& layout, const GifPixelBudget& budget, std::string* why) {
    auto fail = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    auto size = [](int w, int h) { return std::to_string(w) + " x " + std::to_string(h); };
    if (layout.screenWidth > budget.maxSide || layout.screenHeight > budget.maxSide)
        return fail("a GIF of " + size(layout.screenWidth, layout.screenHeight) +
                    " pixels is too large");
    for (std::size_t k = 0; k < layout.frames.size(); ++k) {
        const auto& f = layout.frames[k];
        if (f.width > budget.maxSide || f.height > budget.maxSide)
            return fail("frame " + std::to_string(k + 1) + " of " + size(f.width, f.height) +
                        " pixels is too large");
    }
    if (GifDecodedBytes(layout) > budget.maxDecodedBytes)
        return fail(std::to_string(layout.frames.size()) + " frames on a screen of " +
                    size(layout.screenWidth, layout.screenHeight) + " pixels are too many to keep");
    return true;
}

}  // namespace engine
