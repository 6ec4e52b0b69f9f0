// Draws the sample folder's images: three more-games icons (PNG) and three promotion GIFs,
// simple shapes in the game's colours. Run by hand after a change; the files are committed.
#include <SDL.h>
#include <SDL_image.h>
#include <gif_lib.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Rgb {
    std::uint8_t r, g, b;
};

// A node grid of n x n dots joined by a stroke through the first `stroke` of them, on a
// rounded coloured tile: the look of the maker's one-stroke games.
bool WriteIcon(const std::string& path, Rgb tile, int n, int stroke) {
    const int size = 128;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    SDL_Rect body{8, 8, size - 16, size - 16};
    SDL_FillRect(s, &body, SDL_MapRGBA(s->format, tile.r, tile.g, tile.b, 255));
    const int step = (size - 48) / (n - 1);
    auto centre = [&](int k) {
        int row = k / n, col = row % 2 == 0 ? k % n : n - 1 - k % n;  // a snake through the grid
        return SDL_Point{24 + col * step, 24 + row * step};
    };
    for (int k = 0; k + 1 < stroke; ++k) {
        SDL_Point a = centre(k), b = centre(k + 1);
        SDL_Rect seg{std::min(a.x, b.x) - 3, std::min(a.y, b.y) - 3, std::abs(a.x - b.x) + 7,
                     std::abs(a.y - b.y) + 7};
        SDL_FillRect(s, &seg, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    }
    for (int k = 0; k < n * n; ++k) {
        SDL_Point c = centre(k);
        SDL_Rect dot{c.x - 7, c.y - 7, 15, 15};
        SDL_FillRect(s, &dot, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    }
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

int WriteToFile(GifFileType* gif, const GifByteType* bytes, int length) {
    return static_cast<int>(std::fwrite(bytes, 1, static_cast<std::size_t>(length),
                                        static_cast<std::FILE*>(gif->UserData)));
}

// An animation of `frames` frames: a white square travels a path over a coloured band while
// a bar below it fills, looping for ever. Palette: 0 background, 1 band, 2 white, 3 dark.
bool WriteGif(const std::string& path, Rgb band, int frames, int variant) {
    const int w = 240, h = 120;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    int err = 0;
    GifFileType* gif = EGifOpen(file, WriteToFile, &err);
    if (!gif) {
        std::fclose(file);
        return false;
    }
    EGifSetGifVersion(gif, true);
    GifColorType colors[4] = {
        {32, 36, 48}, {band.r, band.g, band.b}, {255, 255, 255}, {20, 20, 20}};
    ColorMapObject* map = GifMakeMapObject(4, colors);
    EGifPutScreenDesc(gif, w, h, 2, 0, map);
    unsigned char netscape[] = "NETSCAPE2.0";
    unsigned char loop[3] = {1, 0, 0};
    EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE);
    EGifPutExtensionBlock(gif, 11, netscape);
    EGifPutExtensionBlock(gif, 3, loop);
    EGifPutExtensionTrailer(gif);
    std::vector<GifByteType> pixels(static_cast<std::size_t>(w * h));
    for (int f = 0; f < frames; ++f) {
        const double t = static_cast<double>(f) / frames;
        int x = 0, y = 0;
        if (variant == 0) {  // left to right
            x = 20 + static_cast<int>(t * (w - 60));
            y = 40;
        } else if (variant == 1) {  // a bounce
            x = 20 + static_cast<int>(t * (w - 60));
            y = 20 + static_cast<int>(std::abs(std::sin(t * 3.14159 * 2)) * 40);
        } else {  // a circle
            x = w / 2 - 10 + static_cast<int>(std::cos(t * 6.28318) * 70);
            y = 40 + static_cast<int>(std::sin(t * 6.28318) * 25);
        }
        for (int py = 0; py < h; ++py)
            for (int px = 0; px < w; ++px) {
                GifByteType c = 0;
                if (py >= 10 && py < 90) c = 1;
                if (px >= x && px < x + 20 && py >= y && py < y + 20) c = 2;
                if (py >= 100 && py < 110 && px >= 10 && px < w - 10)
                    c = px < 10 + static_cast<int>((t + 1.0 / frames) * (w - 20)) ? 2 : 3;
                pixels[static_cast<std::size_t>(py * w + px)] = c;
            }
        GraphicsControlBlock gcb{};
        gcb.DelayTime = 8;  // hundredths of a second
        gcb.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext);
        EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr);
        for (int py = 0; py < h; ++py)
            EGifPutLine(gif, &pixels[static_cast<std::size_t>(py * w)], w);
    }
    GifFreeMapObject(map);
    const bool ok = EGifCloseFile(gif, &err) == GIF_OK;
    std::fclose(file);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path root = argc > 1 ? argv[1] : STRANDIX_SAMPLE_DIR;
    std::filesystem::create_directories(root / "icons");
    std::filesystem::create_directories(root / "gif");
    bool ok = WriteIcon((root / "icons/knotway.png").string(), {230, 120, 60}, 3, 7) &&
              WriteIcon((root / "icons/tilefold.png").string(), {70, 150, 220}, 4, 11) &&
              WriteIcon((root / "icons/pipeline.png").string(), {90, 180, 110}, 3, 9) &&
              WriteGif((root / "gif/promo1.gif").string(), {230, 120, 60}, 12, 0) &&
              WriteGif((root / "gif/promo2.gif").string(), {70, 150, 220}, 12, 1) &&
              WriteGif((root / "gif/promo3.gif").string(), {90, 180, 110}, 16, 2);
    std::printf("%s %s\n", ok ? "wrote" : "failed to write", root.string().c_str());
    return ok ? 0 : 1;
}
