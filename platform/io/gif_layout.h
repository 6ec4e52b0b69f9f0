#pragma once
// The layout of a GIF read from its blocks, without decoding: the logical screen and the size
// of every frame. A decoder keeps a raster per frame and a full picture per frame, so this is
// what a GIF from outside is checked against before it is decoded.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct GifLayout {
    int screenWidth = 0;
    int screenHeight = 0;
    struct Frame {
        int width = 0;
        int height = 0;
    };
    std::vector<Frame> frames;  // those cut short included, as far as their size is written
};

// Nothing when the bytes are not laid out as a GIF.
std::optional<GifLayout> ReadGifLayout(const std::uint8_t* bytes, std::size_t size);

struct GifPixelBudget {
    int maxSide = 8192;                        // of the screen and of each frame
    std::size_t maxDecodedBytes = 512u << 20;  // every frame's raster and picture together
};

// The bytes a full decode takes: per frame, its raster (one byte a pixel) and a picture of the
// whole screen (four bytes a pixel).
std::uint64_t GifDecodedBytes(const GifLayout& layout);

// True when the layout fits the budget; otherwise false with the reason in *why.
bool GifWithinBudget(const GifLayout& layout, const GifPixelBudget& budget, std::string* why);

}  // namespace engine
