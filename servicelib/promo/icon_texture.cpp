/*
 * Decides whether icon bytes may be shown and fills a picture from them. IsUsableIcon() goes from
 * cheap to costly: byte count, header, then for a GIF the layout of its frames. IconTexture() runs
 * that check first and returns the placeholder unchanged on failure; a PNG or JPEG is passed on as
 * a file path with its size, a GIF as decoded pixels.
 */
#include "servicelib/promo/icon_texture.h"

#include "platform/core/log.h"
#include "platform/io/gif_decoder.h"
#include "platform/io/gif_layout.h"
#include "servicelib/promo/image_probe.h"

namespace VantorLib {

bool IsUsableIcon(std::string_view bytes, std::string* why) {
    if (bytes.size() > kIconMaxBytes) {
        if (why) *why = "too large (" + std::to_string(bytes.size()) + " bytes)";
        return false;
    }
    // On failure ProbeImage() has already put the reason in *why.
    auto probe = ProbeImage(bytes, why);
    if (!probe) return false;
    // The limit itself is allowed: a side of 1024 passes, 1025 does not.
    if (probe->width > kIconMaxSide || probe->height > kIconMaxSide) {
        if (why)
            *why = "too large (" + std::to_string(probe->width) + " x " +
                   std::to_string(probe->height) + " pixels)";
        return false;
    }
    if (probe->format == ImageProbe::Format::Gif) {
        // A GIF's frames need not fit its screen: each one is checked before any decode.
        const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
        const auto layout = engine::ReadGifLayout(data, bytes.size());
        if (!layout) {
            if (why) *why = "a broken GIF";
            return false;
        }
        const engine::GifPixelBudget budget{kIconMaxSide, kIconMaxDecodedBytes};
        if (std::string reason; !engine::GifWithinBudget(*layout, budget, &reason)) {
            if (why) *why = "too large (" + reason + ")";
            return false;
        }
    }
    return true;
}

std::shared_ptr<Picture> IconTexture(std::string_view bytes, const std::filesystem::path& file,
                                     const std::string& name) {
    auto tex = Picture::Placeholder();
    std::string why;
    if (!IsUsableIcon(bytes, &why)) {
        engine::log::Warn("--icon {} is not usable: {}", name, why);
        return tex;
    }
    // Used below without a test, because IsUsableIcon() has just probed the same bytes
    // successfully.
    auto probe = ProbeImage(bytes);
    if (probe->format == ImageProbe::Format::Gif) {
        // Decoded here, by the decoder whose frames the check above walked: a picture loader
        // of its own would read hostile bytes its own way, past the check.
        const std::vector<std::uint8_t> gif(bytes.begin(), bytes.end());
        auto animation = engine::DecodeGif(gif, &why);
        if (!animation || animation->frames.empty()) {
            engine::log::Warn("--icon {} is not usable: {}", name, why);
            return tex;
        }
        auto pixels = std::make_shared<engine::PixelData>();
        pixels->width = animation->width;
        pixels->height = animation->height;
        // front() relies on the empty check above; the remaining frames are discarded.
        pixels->rgba = std::move(animation->frames.front().rgba);
        tex->width = pixels->width;
        tex->height = pixels->height;
        // A picture carries either pixels or a file: here the path is emptied, and the PNG and
        // JPEG branch sets the path and nulls the pixels.
        tex->file.clear();
        tex->pixels = std::move(pixels);
        return tex;
    }
    tex->width = probe->width;
    tex->height = probe->height;
    tex->file = file.string();
    tex->pixels = nullptr;
    return tex;
}

}  // namespace VantorLib
