#pragma once
// Finds the game's font through fontconfig: a sans-serif face that has the Chinese glyphs
// (asked for with the language "zh-cn": a plain "zh" matches fonts without them).
#include <string>

namespace engine::sdl {

struct FontFile {
    std::string path;  // empty when none was found
    int index = 0;     // face index within a collection (.ttc)
};

FontFile FindChineseCapableFont();

}  // namespace engine::sdl
