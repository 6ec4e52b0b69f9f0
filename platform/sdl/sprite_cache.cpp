/*
 * Turns a sprite, a size and a tint into a texture and keeps it under a text key until it goes
 * unused. Get bounds the size, builds the key and calls Load on a miss; Load decodes the pixels,
 * brings them to size, bakes in the tint and marks opaque results for IsOpaque. PlainColour keeps
 * a separate cache and makes no texture. EndFrame advances the counter that Get stamps on entries,
 * so nothing ages unless it is called once per frame.
 */
#include "platform/sdl/sprite_cache.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/io/file_io.h"

namespace engine::sdl {

namespace {
// Only the address counts, not the value: IsOpaque compares pointers.
char kOpaqueMark = 0;  // the user data of textures without a translucent pixel
// Counted in EndFrame calls. Sweeps come every 60 frames, so an entry last used at frame 0
// survives the sweep at 180 and goes at 240.
constexpr std::int64_t kKeepFrames = 180;
constexpr int kMaxSide = 4096;

// Multiplies the colours of an ARGB8888 surface by the tint.
void Tint(SDL_Surface& surface, SDL_Color tint) {
    SDL_LockSurface(&surface);
    for (int y = 0; y < surface.h; ++y) {
        // Rows may be padded, so they are stepped by the pitch in bytes, not by the width.
        auto* row =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
        for (int x = 0; x < surface.w; ++x) {
            Uint32 p = row[x];
            // Integer division rounds down: a channel of 128 under a tint of 128 gives 64, while a
            // tint of 255 leaves it unchanged.
            Uint32 r = ((p >> 16) & 0xFF) * tint.r / 255, g = ((p >> 8) & 0xFF) * tint.g / 255,
                   b = (p & 0xFF) * tint.b / 255;
            row[x] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
        }
    }
    SDL_UnlockSurface(&surface);
}

// Whether every pixel of an ARGB8888 surface is fully opaque.
bool Opaque(SDL_Surface& surface) {
    SDL_LockSurface(&surface);
    bool opaque = true;
    for (int y = 0; y < surface.h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(surface.pixels) +
                                                          y * surface.pitch);
        for (int x = 0; x < surface.w; ++x)
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(&surface);
    return opaque;
}

bool IsSvg(const std::string& file) {
    return file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0;
}
}  // namespace

bool SpriteCache::IsOpaque(SDL_Texture* texture) {
    return texture && SDL_GetTextureUserData(texture) == &kOpaqueMark;
}

void SpriteCache::SetViewSize(int width, int height) {
    maxSide_ = std::max(width, height);
}

SDL_Texture* SpriteCache::Get(const Sprite& sprite, int width, int height, SDL_Color tint) {
    const int longest = std::max(width, height);
    const int bound = maxSide_ > 0 ? std::min(maxSide_, kMaxSide) : kMaxSide;
    if (longest > bound) {
        // Both sides shrink by one factor: 3840x1000 with a bound of 1920 gives k = 0.5 and
        // 1920x500.
        const double k = static_cast<double>(bound) / longest;
        width = static_cast<int>(std::lround(width * k));
        height = static_cast<int>(std::lround(height * k));
    }
    // Scaling a very thin sprite can round its short side to 0, which would leave no surface to
    // make.
    width = std::clamp(width, 1, kMaxSide);
    height = std::clamp(height, 1, kMaxSide);
    // The tint's alpha stays out of the key, so a fading sprite reuses one texture. A white 64x32
    // sprite from a.svg gets "a.svg@64x32#16777215".
    std::string key =
        sprite.pixels
            ? "pixels@" + std::to_string(reinterpret_cast<std::uintptr_t>(sprite.pixels.get()))
            : sprite.file;
    key += '@' + std::to_string(width) + 'x' + std::to_string(height);
    key += '#' + std::to_string((tint.r << 16) | (tint.g << 8) | tint.b);
    auto it = entries_.find(key);
    if (it == entries_.end())
        it =
            entries_.emplace(key, Entry{Load(sprite, width, height, tint), 0, sprite.pixels}).first;
    // New entries start at 0; without this stamp a late one would be dropped at the next sweep.
    it->second.lastUsed = frame_;
    return it->second.texture;
}

namespace {
// A picture file's bytes through the file guard (regular files only, at most 32 MiB).
std::optional<std::string> ReadPicture(const std::string& file) {
    std::string why;
    auto bytes = io::ReadFile(file, &why);
    if (!bytes) log::Error("can't read the picture {}: {}", file, why);
    return bytes;
}
}  // namespace

std::optional<SDL_Color> SpriteCache::PlainColour(const Sprite& sprite) {
    constexpr int kMaxPlainSide = 64;
    if (sprite.pixels || sprite.file.empty()) return std::nullopt;
    if (auto it = plain_.find(sprite.file); it != plain_.end()) return it->second;
    // Inserts an empty answer at once, so the early returns below also record "not plain" and the
    // file is not read again.
    std::optional<SDL_Color>& plain = plain_[sprite.file];
    const int w = sprite.pixelWidth, h = sprite.pixelHeight;
    if (w < 1 || h < 1 || w > kMaxPlainSide || h > kMaxPlainSide) return plain;
    SDL_Surface* surface = nullptr;
    if (const auto bytes = ReadPicture(sprite.file))
        if (SDL_RWops* source =
                SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()))) {
            // Neither call closes the source here (hence the 0), so the SDL_RWclose below serves
            // both.
            surface =
                IsSvg(sprite.file) ? IMG_LoadSizedSVG_RW(source, w, h) : IMG_Load_RW(source, 0);
            SDL_RWclose(source);
        }
    SDL_Surface* pixels =
        surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(surface);
    if (!pixels) return plain;  // Load says what is wrong with it, when it is drawn
    SDL_LockSurface(pixels);
    const Uint32 first = *static_cast<const Uint32*>(pixels->pixels);
    bool same = true;
    for (int y = 0; y < pixels->h && same; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<Uint8*>(pixels->pixels) +
                                                          y * pixels->pitch);
        for (int x = 0; x < pixels->w && same; ++x) same = row[x] == first;
    }
    SDL_UnlockSurface(pixels);
    SDL_FreeSurface(pixels);
    // The comparison included alpha, so an evenly translucent picture counts too: 0x80FF0000
    // becomes red 255, green 0, blue 0, alpha 128.
    if (same)
        plain = SDL_Color{static_cast<Uint8>(first >> 16), static_cast<Uint8>(first >> 8),
                          static_cast<Uint8>(first), static_cast<Uint8>(first >> 24)};
    return plain;
}

SDL_Texture* SpriteCache::Load(const Sprite& sprite, int width, int height, SDL_Color tint) {
    SDL_Surface* surface = nullptr;
    const bool svg = IsSvg(sprite.file) && !sprite.pixels;
    if (sprite.pixels) {
        const PixelData& p = *sprite.pixels;
        // The surface borrows these bytes without copying, so their length must match exactly: 2x3
        // pixels need 24 bytes. The conversion below makes the copy that later steps may write to.
        if (p.width > 0 && p.height > 0 &&
            p.rgba.size() ==
                static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4)
            surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(p.rgba.data()),
                                                         p.width, p.height, 32, p.width * 4,
                                                         SDL_PIXELFORMAT_RGBA32);
    } else if (svg) {
        // The rasteriser keeps the picture's shape; a stretched sprite is rasterised at the
        // larger of its two scales and then squeezed along the other axis.
        float sx = static_cast<float>(width) / static_cast<float>(std::max(sprite.pixelWidth, 1));
        float sy = static_cast<float>(height) / static_cast<float>(std::max(sprite.pixelHeight, 1));
        // A 100x50 picture drawn at 200x200 has scales 2 and 4; it is rasterised at 400x200 and
        // then squeezed to 200 wide.
        float s = std::max(sx, sy);
        // The 0.01 absorbs float error, which could otherwise push an exact 64 up to 65.
        int rw = std::max(
            width, static_cast<int>(std::ceil(static_cast<float>(sprite.pixelWidth) * s - 0.01f)));
        int rh = std::max(
            height,
            static_cast<int>(std::ceil(static_cast<float>(sprite.pixelHeight) * s - 0.01f)));
        if (const auto bytes = ReadPicture(sprite.file))
            if (SDL_RWops* source =
                    SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()))) {
                surface = IMG_LoadSizedSVG_RW(source, rw, rh);
                SDL_RWclose(source);
            }
    } else if (const auto bytes = ReadPicture(sprite.file)) {
        // Here the 1 makes IMG_Load_RW close the source itself, unlike in the SVG branch.
        if (SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())))
            surface = IMG_Load_RW(source, 1);
    }
    if (!surface) {
        // Remembered as an empty entry, so the failure is logged once per size.
        log::Error("can't draw sprite {} from {}: {}", sprite.path, sprite.file, IMG_GetError());
        return nullptr;
    }
    // The renderer's own pixel format blits fastest.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!pixels) {
        log::Error("can't make a texture of sprite {}: {}", sprite.path, SDL_GetError());
        return nullptr;
    }
    // Every texture has the size it takes on screen: upright sprites are blitted unscaled.
    if (pixels->w != width || pixels->h != height) {
        // If this fails, the picture keeps its own size and the texture differs from the size in
        // the key.
        SDL_Surface* exact =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (exact && SDL_SoftStretchLinear(pixels, nullptr, exact, nullptr) == 0) {
            SDL_FreeSurface(pixels);
            pixels = exact;
        } else if (exact) {
            SDL_FreeSurface(exact);
        }
    }
    if (tint.r != 255 || tint.g != 255 || tint.b != 255) Tint(*pixels, tint);
    // Checked on the final pixels, since stretching can blend translucent ones into their
    // neighbours.
    const bool opaque = Opaque(*pixels);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, pixels);
    SDL_FreeSurface(pixels);
    if (!texture) {
        log::Error("can't make a texture of sprite {}: {}", sprite.path, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (opaque) SDL_SetTextureUserData(texture, &kOpaqueMark);
    return texture;
}

void SpriteCache::EndFrame() {
    ++frame_;
    if (frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            // Pointers handed out by Get die here, so callers should ask again each frame instead
            // of keeping them.
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

// Has to run while the renderer still exists, because destroying an SDL renderer frees its
// textures too. Plain colours are kept.
void SpriteCache::Clear() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    entries_.clear();
}

}  // namespace engine::sdl
