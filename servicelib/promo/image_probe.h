#pragma once
// What a downloaded picture claims to be, read from its header alone: the format and the size
// in pixels. Pictures from outside are checked with it before they are kept or shown.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace VantorLib {

struct ImageProbe {
    enum class Format { Png, Jpeg, Gif };
    Format format = Format::Png;
    int width = 0;
    int height = 0;
};

// The picture's format and size, or nothing (the reason in *error) for bytes that are not a
// PNG, JPEG or GIF, a header cut short, or a size of zero.
std::optional<ImageProbe> ProbeImage(std::string_view bytes, std::string* error = nullptr);

}  // namespace VantorLib
