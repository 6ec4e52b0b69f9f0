#pragma once
// Decodes an animated GIF into full frames (RGBA, composed with each frame's disposal and
// transparency) with their delays and the loop count.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct GifFrame {
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows from the top
    float delay = 0.1f;              // seconds this frame stays on screen
};

struct GifAnimation {
    int width = 0;
    int height = 0;
    int loopCount = 0;  // 0: for ever
    std::vector<GifFrame> frames;
};

// Nothing when the bytes are not a readable GIF; `error` then says why.
std::optional<GifAnimation> DecodeGif(const std::vector<std::uint8_t>& bytes, std::string* error);

// The same with every frame scaled down (never up) to fit within fitWidth x fitHeight, keeping
// its shape: only the composing picture is kept at full size, so a large GIF shown small
// holds a small picture per frame.
std::optional<GifAnimation> DecodeGif(const std::vector<std::uint8_t>& bytes, std::string* error,
                                      int fitWidth, int fitHeight);

// The size a picture of width x height takes when fitted as above.
void FitGifSize(int width, int height, int fitWidth, int fitHeight, int* outWidth, int* outHeight);

}  // namespace engine
