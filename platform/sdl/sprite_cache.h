#pragma once
// Textures of sprites, rasterised from their SVG source at the size they take on screen (so
// that they stay sharp at any window scale), one per sprite, size and tint, dropped when unused
// for a while. A sprite drawn larger than the view is rasterised no larger than the view's
// longer side (keeping its shape) and stretched when drawn: only the view's worth of it shows. PNG
// and run-time pixel sprites are stretched to that size. The tint's colour is baked into the pixels
// (sprites meant for tinting are white), since the software renderer blits untinted textures
// several times faster; alpha stays for the caller to apply.
#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/render/assets.h"

namespace engine::sdl {

class SpriteCache {
  public:
    explicit SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;
    ~SpriteCache() { Clear(); }

    // The view's size in pixels, which bounds the textures made from now on (0: no bound).
    void SetViewSize(int width, int height);
    // A texture of the sprite for about this many pixels on screen, its colours multiplied by
    // the tint's, or nullptr (logged once). Its size is that asked for unless the view bounds
    // it: callers draw it stretched to the size they asked for.
    SDL_Texture* Get(const Sprite& sprite, int width, int height,
                     SDL_Color tint = {255, 255, 255, 255});
    // The one colour of a sprite all of whose pixels have it (a plain backdrop), found once per
    // picture file from the picture at its own size (sprites over 64 pixels a side, and pixel
    // sprites, are never taken for plain); nothing for any other. Callers fill their rectangle
    // with it, tinted, where a texture as large as the screen would be made for it otherwise.
    std::optional<SDL_Color> PlainColour(const Sprite& sprite);
    // Whether a texture made here has no translucent pixel.
    static bool IsOpaque(SDL_Texture* texture);
    // Ages the entries; those unused for a few seconds are freed.
    void EndFrame();
    void Clear();
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::int64_t lastUsed = 0;
        // Keeps a pixel sprite's pixels alive, so that their address (the key) is not reused.
        std::shared_ptr<const PixelData> pixels;
    };
    SDL_Texture* Load(const Sprite& sprite, int width, int height, SDL_Color tint);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, std::optional<SDL_Color>> plain_;  // by picture file
    std::int64_t frame_ = 0;
    int maxSide_ = 0;
};

}  // namespace engine::sdl
