#pragma once
// The SDL backend: a resizable high-density window (or SDL's offscreen driver with the software
// renderer), the scene drawn at the drawable size, SDL mouse and touch events as touches, and
// window minimise or focus loss as application pause.
#include <SDL2/SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/backend.h"
#include "platform/render/screen_layout.h"
#include "platform/render/world_view.h"
#include "platform/sdl/geometry.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sprite_cache.h"
#include "platform/sdl/text_renderer.h"
#include "platform/sdl/ui_painter.h"

namespace engine {
class WorldText;
class SpriteView;
class LineView;
class ParticleBurst;
}  // namespace engine

namespace engine::sdl {

class SdlBackend : public RenderBackend {
  public:
    SdlBackend();
    ~SdlBackend() override;

    bool Init(World& world, const WindowOptions& options) override;
    void PollInput(World& world) override;
    void RenderWorld(const World& world) override;
    void Present() override;
    RgbaImage ReadPixels() override;
    bool Screenshot(const std::string& pngFile) override;
    bool QuitRequested() const override { return quit_; }
    void ResizeWindow(World& world, int width, int height) override;
    void SetKeyListener(std::function<void(const std::string& key)> listener) override {
        keyListener_ = std::move(listener);
    }

    const ScreenLayout& layout() const { return layout_; }

  private:
    void UpdateLayout(World* world);
    void UpdatePause(World& world);
    void DrawSprite(const SpriteView& sprite, const WorldView& view);
    void AppendLine(const LineView& line, const WorldView& view);
    void AppendParticles(const ParticleBurst& particles, const WorldView& view);
    void DrawWorldText(const WorldText& text, const WorldView& view);
    void FlushMesh();
    bool DrawStraightStroke(Vec2 a, Vec2 b, float radius, Color color);
    bool DrawSlantedStroke(Vec2 a, Vec2 b, float radius, Color color);
    SDL_Texture* Disc(int diameter, SDL_Color color);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<TextRenderer> text_;
    std::unique_ptr<UiPainter> ui_;
    SdlTouchInput touch_;
    ScreenLayout layout_;
    Mesh mesh_;
    std::unordered_map<std::int64_t, SDL_Texture*> discs_;  // antialiased discs by size, colour
    std::function<void(const std::string&)> keyListener_;
    bool quit_ = false;
    bool minimized_ = false;
    bool focused_ = true;
    bool videoStarted_ = false;
};

}  // namespace engine::sdl
