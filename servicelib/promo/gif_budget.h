#pragma once
// Whether an animated GIF from outside may be decoded: every frame becomes a full RGBA picture,
// so a small file of many large frames would take far more memory than it looks. The frames
// are counted by walking the file's blocks, without decoding them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace VantorLib {

struct GifBudget {
    std::size_t maxFileBytes = 8u << 20;
    int maxSide = 2048;
    std::size_t maxDecodedBytes = 256u << 20;  // every frame's raster and full picture
};

// The number of frames the file announces (those cut short included), or -1 when the bytes
// are not laid out as a GIF.
int CountGifFrames(const std::vector<std::uint8_t>& bytes);

// True when the GIF fits the budget; otherwise false with the reason in *why.
bool GifFitsBudget(const std::vector<std::uint8_t>& bytes, const GifBudget& budget,
                   std::string* why);

}  // namespace VantorLib
