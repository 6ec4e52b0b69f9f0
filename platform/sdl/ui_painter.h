#pragma once
// Draws the interface canvases over the world: images (sprite or plain colour, tinted, filled
// in part) and texts, in drawing order, inside the game area.
#include <SDL2/SDL.h>

#include "platform/core/math.h"
#include "platform/render/screen_layout.h"
#include "platform/sdl/geometry.h"

namespace engine {
class World;
class Image;
class Text;
struct UiFrame;
}  // namespace engine

namespace engine::sdl {

class SpriteCache;
class TextRenderer;

class UiPainter {
  public:
    UiPainter(SDL_Renderer* renderer, SpriteCache& sprites, TextRenderer& text)
        : renderer_(renderer), sprites_(sprites), text_(text) {}

    void Paint(const World& world, const ScreenLayout& layout);

  private:
    Vec2 ToDrawable(Vec2 gameAreaPoint) const;
    void DrawImage(const Image& image, const UiFrame& frame, Color tint);
    void DrawText(const Text& text, const UiFrame& frame, Color tint);

    SDL_Renderer* renderer_;
    SpriteCache& sprites_;
    TextRenderer& text_;
    PixelRect viewport_;
    Mesh mesh_;
};

}  // namespace engine::sdl
