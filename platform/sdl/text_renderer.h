#pragma once
// Texts drawn with SDL_ttf: each text block (its rich-text spans laid out in lines) is rendered
// once into a texture, per text, pixel size, wrap width and colour, and reused while it is
// shown; unused blocks are dropped after a few seconds.
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/core/math.h"
#include "platform/render/world_text.h"
#include "platform/sdl/font_lookup.h"

namespace engine::sdl {

struct TextBlock {
    SDL_Texture* texture = nullptr;  // null for an empty text
    int width = 0;
    int height = 0;
};

class TextRenderer {
  public:
    explicit TextRenderer(SDL_Renderer* renderer);
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;
    ~TextRenderer();

    bool HasFont() const { return !font_.path.empty(); }
    // The block of a text at this pixel size; wrapWidth <= 0 breaks at '\n' only. Lines are
    // aligned left, centred or right inside the block by `horizontal` (-1, 0, 1).
    TextBlock Block(const std::string& text, Color color, int pixelSize, int wrapWidth,
                    int horizontal, bool richText, float lineSpacing = 1.0f);
    void EndFrame();
    void Clear();

  private:
    TTF_Font* Font(int pixelSize);
    struct Entry {
        TextBlock block;
        std::int64_t lastUsed = 0;
    };

    SDL_Renderer* renderer_;
    FontFile font_;
    // The font file's bytes, mapped once (or, where nothing can be mapped, read) through the
    // file guard's refusals; the fonts of every size open from them.
    const char* fontData_ = nullptr;
    std::size_t fontSize_ = 0;
    bool fontMapped_ = false;
    std::string fontBytes_;
    bool ttfStarted_ = false;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, Entry> blocks_;
    std::int64_t frame_ = 0;
};

// -1 left, 0 centre, 1 right; and -1 top, 0 middle, 1 bottom.
int HorizontalOf(TextPlacement anchor);
int VerticalOf(TextPlacement anchor);

}  // namespace engine::sdl
