#pragma once
// Turns the bytes of a more-games icon into the row's texture. Icons come from the image
// server: only PNG, JPEG or GIF pictures of a sensible size are shown; anything else leaves
// the placeholder (and a log line).
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "servicelib/promo/picture.h"

namespace VantorLib {

inline constexpr std::size_t kIconMaxBytes = 2u << 20;
inline constexpr int kIconMaxSide = 1024;
// A GIF icon's frames, decoded: a few frames of a full-size icon.
inline constexpr std::size_t kIconMaxDecodedBytes = 32u << 20;

// True when the bytes are a picture fit to be an icon; otherwise false with the reason.
bool IsUsableIcon(std::string_view bytes, std::string* why);

// The texture of an icon whose bytes are (or will be) stored at `file`: the picture's size and
// file, or the placeholder when the bytes are not a usable icon. A GIF icon is decoded here
// (its first frame, as pixels) by the decoder its check was made for.
std::shared_ptr<Picture> IconTexture(std::string_view bytes, const std::filesystem::path& file,
                                     const std::string& name);

}  // namespace VantorLib
