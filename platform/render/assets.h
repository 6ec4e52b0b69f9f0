#pragma once
// Shared assets that components point at: sprites, materials and fonts. They are plain data;
// a rendering backend keeps its own texture for a sprite in `backendData`.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {

// Pixels made at run time (a decoded animation frame): 8-bit RGBA, rows from the top.
struct PixelData {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes
};

struct Sprite {
    std::string path;  // resource path, e.g. "Sprites/icon/arrow"
    std::string file;  // the file it was read from
    int pixelWidth = 128;
    int pixelHeight = 128;
    float pixelsPerUnit = 128;  // a 128-pixel sprite is one world unit wide at scale 1
    Vec2 pivot{0.5f, 0.5f};
    // When set, the sprite is drawn from these pixels instead of from `file`.
    std::shared_ptr<const PixelData> pixels;
    mutable std::shared_ptr<void> backendData;

    Vec2 WorldSize() const {
        return {static_cast<float>(pixelWidth) / pixelsPerUnit,
                static_cast<float>(pixelHeight) / pixelsPerUnit};
    }
};

// How strokes are drawn; a line material tints the renderer's colours.
struct Material {
    std::string path;
    std::string shader = "line";
    Color color = Color::White();
    bool roundCaps = true;
};

}  // namespace engine
