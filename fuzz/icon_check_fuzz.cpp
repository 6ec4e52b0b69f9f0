// A more-games icon from outside: what passes the check is decoded as the game later does.
#include <SDL_image.h>

#include "fuzz_support.h"
#include "servicelib/promo/icon_texture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string why;
    if (!VantorLib::IsUsableIcon(fuzz::Text(data, size), &why)) return 0;
    if (SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size)))
        if (SDL_Surface* surface = IMG_Load_RW(rw, 1)) SDL_FreeSurface(surface);
    return 0;
}
