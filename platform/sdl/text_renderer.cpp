/*
 * Draws text with a single font and keeps the result as a texture per distinct request. The
 * constructor starts SDL_ttf, finds a font and obtains its bytes; Block returns a cached block or
 * gets the font at that size from Font, splits the text into coloured runs, lays them out in lines
 * and paints them on one surface. The opened sizes all read the same font bytes, which must
 * therefore outlive them. EndFrame advances the counter that Block stamps on entries and drops the
 * stale ones.
 */
#include "platform/sdl/text_renderer.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "platform/core/log.h"
#include "platform/io/file_io.h"
#include "platform/render/rich_text.h"
#include "platform/sdl/geometry.h"

namespace engine::sdl {

namespace {
constexpr std::int64_t kKeepFrames = 180;
// Block clamps larger requests to this, so the block returned then measures the smaller text.
constexpr int kMaxPixelSize = 512;
// The largest font file read (collections with every Chinese glyph run to some 30 MiB).
constexpr std::size_t kMaxFontBytes = 64u << 20;

// The font file mapped read-only, with the file guard's refusals: a regular file only (opened
// without waiting, so that a FIFO never blocks), at most `maxBytes`. Its pages are read in as
// glyphs are drawn and belong to the page cache, shared with every program using the font,
// where a copy would hold all of a large font in the game's own memory.
const char* MapFont(const std::string& path, std::size_t maxBytes, std::size_t& size,
                    std::string& why) {
#ifdef __EMSCRIPTEN__
    (void)path;
    (void)maxBytes;
    (void)size;
    // A null result sends the constructor to its fallback of reading the file.
    why = "nothing to map";
    return nullptr;
#else
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        why = std::strerror(errno);
        return nullptr;
    }
    struct stat info {};
    const char* data = nullptr;
    // Asks the open descriptor, not the path, so the checks concern the very file that is mapped.
    // An empty file is refused because a mapping needs a length above zero.
    if (::fstat(fd, &info) != 0)
        why = std::strerror(errno);
    else if (!S_ISREG(info.st_mode))
        why = "not a regular file";
    else if (info.st_size <= 0 || static_cast<std::uintmax_t>(info.st_size) > maxBytes)
        why = "empty or over " + std::to_string(maxBytes) + " bytes";
    else if (void* at = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ,
                               MAP_PRIVATE, fd, 0);
             at == MAP_FAILED)
        why = std::strerror(errno);
    else {
        data = static_cast<const char*>(at);
        size = static_cast<std::size_t>(info.st_size);
    }
    ::close(fd);
    // The mapping outlives the closed descriptor; the caller has to unmap it with the size set
    // here.
    return data;
#endif
}
}  // namespace

int HorizontalOf(TextPlacement a) {
    switch (a) {
        case TextPlacement::UpperLeft:
        case TextPlacement::MiddleLeft:
        case TextPlacement::LowerLeft:
            return -1;
        case TextPlacement::UpperRight:
        case TextPlacement::MiddleRight:
        case TextPlacement::LowerRight:
            return 1;
        default:
            return 0;
    }
}

int VerticalOf(TextPlacement a) {
    switch (a) {
        case TextPlacement::UpperLeft:
        case TextPlacement::UpperCenter:
        case TextPlacement::UpperRight:
            return -1;
        case TextPlacement::LowerLeft:
        case TextPlacement::LowerCenter:
        case TextPlacement::LowerRight:
            return 1;
        default:
            return 0;
    }
}

TextRenderer::TextRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_Init() != 0) {
        log::Error("can't start SDL_ttf: {}", TTF_GetError());
        return;
    }
    // Lets the destructor call TTF_Quit only after a successful start.
    ttfStarted_ = true;
    font_ = FindChineseCapableFont();
    if (font_.path.empty()) return;
    // The font may come from anywhere the font configuration points: through the file guard's
    // refusals (regular files only, capped), never opened blind.
    std::string why;
    if ((fontData_ = MapFont(font_.path, kMaxFontBytes, fontSize_, why))) {
        fontMapped_ = true;
    } else if (auto bytes = io::ReadFile(font_.path, &why, kMaxFontBytes)) {
        // The pointer is taken after the move, since moving a short string can change where its
        // bytes lie.
        fontBytes_ = std::move(*bytes);
        fontData_ = fontBytes_.data();
        fontSize_ = fontBytes_.size();
    } else {
        log::Error("can't read the font {}: {}; no texts", font_.path, why);
        // An empty path makes HasFont false, which is how Block knows to return empty blocks.
        font_ = {};
    }
}

TextRenderer::~TextRenderer() {
    Clear();
    // Open fonts still read from the font's bytes, so they are closed before the unmapping, and
    // SDL_ttf stops last.
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
#ifndef __EMSCRIPTEN__
    if (fontMapped_) ::munmap(const_cast<char*>(fontData_), fontSize_);
#endif
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextRenderer::Font(int pixelSize) {
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    SDL_RWops* source = SDL_RWFromConstMem(fontData_, static_cast<int>(fontSize_));
    // The 1 hands the source over to SDL_ttf, which closes it with the font. The index picks a
    // face within a collection.
    TTF_Font* font = source ? TTF_OpenFontIndexRW(source, 1, pixelSize, font_.index) : nullptr;
    if (!font) log::Error("can't open the font {}: {}", font_.path, TTF_GetError());
    // A failure is stored as null too, so it is logged once per size.
    fonts_[pixelSize] = font;
    return font;
}

TextBlock TextRenderer::Block(const std::string& text, Color color, int pixelSize, int wrapWidth,
                              int horizontal, bool richText, float lineSpacing) {
    if (!ttfStarted_ || !HasFont() || text.empty() || pixelSize < 2) return {};
    pixelSize = std::min(pixelSize, kMaxPixelSize);
    SDL_Color rgb = ToSdlColor(color.WithAlpha(1));
    // The text comes last, so a '|' inside it can't be mistaken for a separator. White "Hello" at
    // size 24, wrapped at 300 and centred, gives "24|300|0|255,255,255|r1.000000|Hello".
    std::string key = std::to_string(pixelSize) + '|' + std::to_string(wrapWidth) + '|' +
                      std::to_string(horizontal) + '|' + std::to_string(rgb.r) + ',' +
                      std::to_string(rgb.g) + ',' + std::to_string(rgb.b) + '|' +
                      (richText ? 'r' : 'p') + std::to_string(lineSpacing) + '|' + text;
    auto it = blocks_.find(key);
    if (it != blocks_.end()) {
        it->second.lastUsed = frame_;
        return it->second.block;
    }
    TTF_Font* font = Font(pixelSize);
    TextBlock block;
    if (font) {
        // Colours are baked in; the text's alpha is applied when drawing, so fades reuse it.
        auto spans = ParseRichText(text, color.WithAlpha(1), richText);
        auto measure = [font](const std::string& s) {
            int w = 0, h = 0;
            TTF_SizeUTF8(font, s.c_str(), &w, &h);
            return static_cast<float>(w);
        };
        auto lines = LayoutText(spans, measure, static_cast<float>(wrapWidth));
        int skip =
            static_cast<int>(std::lround(static_cast<float>(TTF_FontLineSkip(font)) * lineSpacing));
        int lineHeight = TTF_FontHeight(font);
        float widest = 0;
        for (const auto& line : lines) widest = std::max(widest, line.width);
        block.width = std::max(1, static_cast<int>(std::ceil(widest)));
        // The last line needs its full height, not a skip: three lines with skip 30 and height 28
        // take 2 * 30 + 28 = 88. The minimum of 1 covers a layout without lines.
        block.height = std::max(1, skip * (static_cast<int>(lines.size()) - 1) + lineHeight);
        SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, block.width, block.height, 32,
                                                             SDL_PIXELFORMAT_RGBA32);
        if (canvas) {
            // Transparent, but in the text's colour, so that filtering a scaled texture doesn't
            // pull dark fringes into the glyph edges.
            SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, rgb.r, rgb.g, rgb.b, 0));
            int y = 0;
            for (const auto& line : lines) {
                // With a widest line of 100, a line of 60 starts at 0, 40 or 20 for left, right or
                // centre.
                float offset = horizontal < 0   ? 0
                               : horizontal > 0 ? widest - line.width
                                                : (widest - line.width) * 0.5f;
                for (const auto& run : line.runs) {
                    SDL_Surface* glyphs =
                        TTF_RenderUTF8_Blended(font, run.text.c_str(), ToSdlColor(run.color));
                    // A run that yields no surface is left out; the rest of the block is still
                    // drawn.
                    if (!glyphs) continue;
                    // Copies the glyphs' alpha as it is; blending would mix a run's edges with the
                    // canvas colour.
                    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);  // runs never overlap
                    SDL_Rect at{static_cast<int>(std::lround(offset + run.x)), y, glyphs->w,
                                glyphs->h};
                    SDL_BlitSurface(glyphs, nullptr, canvas, &at);
                    SDL_FreeSurface(glyphs);
                }
                y += skip;
            }
            block.texture = SDL_CreateTextureFromSurface(renderer_, canvas);
            if (block.texture) SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
            SDL_FreeSurface(canvas);
        }
    }
    // Stored even without a texture, so a failing request isn't repeated each frame. The cache
    // owns the texture; callers get a borrowed pointer.
    blocks_[key] = {block, frame_};
    return block;
}

void TextRenderer::EndFrame() {
    ++frame_;
    // Sweeps once in 60 frames, which spares the other frames a walk through the blocks.
    if (frame_ % 60 != 0) return;
    for (auto it = blocks_.begin(); it != blocks_.end();) {
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            if (it->second.block.texture) SDL_DestroyTexture(it->second.block.texture);
            it = blocks_.erase(it);
        } else {
            ++it;
        }
    }
}

// Opened fonts stay, so later texts are rendered anew without reopening them.
void TextRenderer::Clear() {
    for (auto& [key, entry] : blocks_)
        if (entry.block.texture) SDL_DestroyTexture(entry.block.texture);
    blocks_.clear();
}

}  // namespace engine::sdl
