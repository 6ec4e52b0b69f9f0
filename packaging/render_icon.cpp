// Draws the application icon (an SVG) as PNG files of the sizes a desktop's icon theme asks
// for: render_icon ICON.svg OUT_DIR SIZE... writes OUT_DIR/SIZE.png for each size.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "render_icon: usage: render_icon ICON.svg OUT_DIR SIZE...\n");
        return 2;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        SDL_RWops* file = SDL_RWFromFile(argv[1], "rb");
        SDL_Surface* icon = file ? IMG_LoadSizedSVG_RW(file, size, size) : nullptr;
        if (file) SDL_RWclose(file);
        const std::string out = std::string(argv[2]) + "/" + argv[i] + ".png";
        if (!icon || IMG_SavePNG(icon, out.c_str()) != 0) {
            std::fprintf(stderr, "render_icon: %s: %s\n", out.c_str(), IMG_GetError());
            if (icon) SDL_FreeSurface(icon);
            return 1;
        }
        SDL_FreeSurface(icon);
    }
    return 0;
}
