// A more-games icon from outside: what passes the check is made into a texture as the game
// does, and a PNG or JPEG is decoded as the game's picture loader later does.
#include <SDL_image.h>

#include "fuzz_support.h"
#include "servicelib/promo/icon_texture.h"
#include "servicelib/promo/image_probe.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        fuzz::Quiet();
        return true;
    }();
    (void)ready;
    const std::string_view bytes = fuzz::Text(data, size);
    std::string why;
    if (!VantorLib::IsUsableIcon(bytes, &why)) return 0;
    const auto tex = VantorLib::IconTexture(bytes, "icon", "icon");
    if (tex->pixels &&
        tex->pixels->rgba.size() != static_cast<std::size_t>(tex->width) * tex->height * 4)
        __builtin_trap();
    if (VantorLib::ProbeImage(bytes)->format == VantorLib::ImageProbe::Format::Gif) return 0;
    if (SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size)))
        if (SDL_Surface* surface = IMG_Load_RW(rw, 1)) SDL_FreeSurface(surface);
    return 0;
}
