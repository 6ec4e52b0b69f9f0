/*
 * Shows the world in an SDL window and feeds window and touch events back to it. Init creates the
 * window, the renderer and the caches, and has to succeed before events are polled. RenderWorld
 * draws the sorted world items and then the interface into the game area, and Present shows the
 * result. Lines and discs collect in one shared mesh, which is flushed before a sprite or text so
 * that the sorting order holds. The layout is shared by drawing, touch handling and reading
 * pixels, and a change of its size empties the texture caches.
 */
#include "platform/render/sdl/sdl_backend.h"

#include <SDL2/SDL_image.h>

#include <cmath>
#include <filesystem>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/draw_list.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"

namespace engine {

std::unique_ptr<RenderBackend> CreateSdlBackend() {
    return std::make_unique<sdl::SdlBackend>();
}

namespace sdl {

namespace {
Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
}  // namespace

SdlBackend::SdlBackend() = default;

// Runs against the order of creation: the painter was built on the two caches, and the textures
// they hand out belong to the renderer, which belongs to the window. The checks allow for an Init
// that stopped halfway.
SdlBackend::~SdlBackend() {
    ui_.reset();
    text_.reset();
    sprites_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Returns false at the first step that fails and leaves what was already created to the
// destructor.
bool SdlBackend::Init(World& world, const WindowOptions& options) {
    if (options.offscreen) {
        // Hints come before the SDL calls that read them: the video driver is chosen when video
        // starts, the render driver when the renderer is created.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as touches
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::Error("can't start SDL video: {}", SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window_) {
        log::Error("can't open the window: {}", SDL_GetError());
        return false;
    }
    if (!options.offscreen)
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Reached in two cases: offscreen, where acceleration isn't tried, and on screen when the
    // accelerated renderer could not be created.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        log::Error("can't create a renderer: {}", SDL_GetError());
        return false;
    }
    // Geometry without a texture takes the renderer's blend mode, so faded lines and discs need
    // this to show what is behind them.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    sprites_ = std::make_unique<SpriteCache>(renderer_);
    text_ = std::make_unique<TextRenderer>(renderer_);
    ui_ = std::make_unique<UiPainter>(renderer_, *sprites_, *text_);
    UpdateLayout(&world);
    return true;
}

// Needs the renderer and both caches, so Init calls it last. The caches are emptied when the
// drawable size really changes, not on each call. A null world refreshes the layout alone.
void SdlBackend::UpdateLayout(World* world) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w != layout_.drawableWidth || h != layout_.drawableHeight) {
        layout_ = ComputeScreenLayout(w, h);
        sprites_->Clear();  // sizes on screen have changed
        text_->Clear();
    }
    if (world) world->SetScreenSize(layout_.viewport.w, layout_.viewport.h);
}

void SdlBackend::ResizeWindow(World& world, int width, int height) {
    SDL_SetWindowSize(window_, width, height);
    // Lets SDL take in pending window messages before the new output size is read.
    SDL_PumpEvents();
    UpdateLayout(&world);
}

void SdlBackend::UpdatePause(World& world) {
    // Either cause is enough, so a restored window stays paused until it also has the focus.
    world.SetApplicationPaused(minimized_ || !focused_);
}

// Empties the event queue. Quit and window events are dealt with here, and the rest goes to the
// touch handling.
void SdlBackend::PollInput(World& world) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            quit_ = true;
            continue;
        }
        if (e.type == SDL_WINDOWEVENT) {
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateLayout(&world);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    minimized_ = true;
                    // The release of a finger may not reach a hidden window, so open touches are
                    // ended now.
                    touch_.CancelAll(world);
                    UpdatePause(world);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    minimized_ = false;
                    UpdatePause(world);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused_ = false;
                    touch_.CancelAll(world);
                    UpdatePause(world);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused_ = true;
                    UpdatePause(world);
                    break;
                default:
                    break;
            }
            continue;
        }
        int ww = 0, wh = 0;
        // The window size is in window units and the layout in drawable pixels. On a high-density
        // screen they differ, so both are passed on.
        SDL_GetWindowSize(window_, &ww, &wh);
        touch_.Handle(e, world, layout_, ww, wh);
    }
}

void SdlBackend::DrawSprite(const SpriteRenderer& renderer, const WorldView& view) {
    const Sprite& sprite = *renderer.sprite;
    Affine toWorld = renderer.gameObject()->LocalToWorld();
    Vec2 size = sprite.WorldSize();
    // Local edges around the pivot: a width of 2 with pivot 0.5 runs from -1 to 1.
    float x0 = -sprite.pivot.x * size.x, x1 = (1 - sprite.pivot.x) * size.x;
    float y0 = -sprite.pivot.y * size.y, y1 = (1 - sprite.pivot.y) * size.y;
    // Corners from the top left, clockwise on screen.
    Vec2 p[4] = {view.ToPixels(toWorld.Apply({x0, y1})), view.ToPixels(toWorld.Apply({x1, y1})),
                 view.ToPixels(toWorld.Apply({x1, y0})), view.ToPixels(toWorld.Apply({x0, y0}))};
    // Edge lengths are taken after the transform, so they hold for a rotated sprite too. They give
    // the texture size to ask for, and anything under half a pixel is skipped.
    float w = (p[1] - p[0]).Length(), h = (p[3] - p[0]).Length();
    if (w < 0.5f || h < 0.5f) return;
    SDL_Texture* texture =
        sprites_->Get(sprite, static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)));
    if (!texture) return;
    SDL_Color c = ToSdlColor(renderer.color);
    SDL_Vertex v[4] = {{{p[0].x, p[0].y}, c, {0, 0}},
                       {{p[1].x, p[1].y}, c, {1, 0}},
                       {{p[2].x, p[2].y}, c, {1, 1}},
                       {{p[3].x, p[3].y}, c, {0, 1}}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

void SdlBackend::AppendLine(const LineRenderer& line, const WorldView& view) {
    Vec3 a = line.positions[0], b = line.positions[1];
    if (!line.useWorldSpace) {
        Affine toWorld = line.gameObject()->LocalToWorld();
        a = toWorld.Apply(a);
        b = toWorld.Apply(b);
    }
    Color tint = line.material ? line.material->color : Color::White();
    float ppu = view.PixelsPerUnit();
    // Widths are world units and the capsule takes radii in pixels: width 0.1 at 66.7 pixels per
    // unit gives about 3.3.
    AppendCapsule(mesh_, view.ToPixels(a), view.ToPixels(b), line.startWidth * 0.5f * ppu,
                  line.endWidth * 0.5f * ppu, Multiply(line.startColor, tint),
                  Multiply(line.endColor, tint));
}

void SdlBackend::AppendParticles(const ParticleSystem& system, const WorldView& view) {
    float ppu = view.PixelsPerUnit();
    for (const Particle& p : system.particles())
        AppendDisc(mesh_, view.ToPixels(p.position), p.size * 0.5f * ppu, p.color);
}

void SdlBackend::DrawTextMesh(const TextMesh& text, const WorldView& view) {
    const GameObject& object = *text.gameObject();
    float ppu = view.PixelsPerUnit();
    // Font size 40, character size 0.1, scale 1 and 66.7 pixels per unit give 267 pixels. The
    // absolute value keeps a mirrored object from making the size negative.
    float px = static_cast<float>(text.fontSize) * text.characterSize *
               std::fabs(object.lossyScale().y) * ppu;
    int h = HorizontalOf(text.anchor), v = VerticalOf(text.anchor);
    TextBlock block =
        text_->Block(text.text, text.color, static_cast<int>(std::lround(px)), 0, h, true);
    if (!block.texture) return;
    // The anchor names the point of the block that sits at the object's position.
    Vec2 at = view.ToPixels(object.position());
    float bw = static_cast<float>(block.width), bh = static_cast<float>(block.height);
    // With the object at 100 and a block 40 wide, the left edge is 100, 60 or 80 for a left, right
    // or centre anchor. Whole pixels keep the glyphs sharp.
    float x = std::round(h < 0 ? at.x : h > 0 ? at.x - bw : at.x - bw * 0.5f);
    float y = std::round(v < 0 ? at.y : v > 0 ? at.y - bh : at.y - bh * 0.5f);
    // The block was already given the text's colour, so the vertices stay white and bring in the
    // alpha alone.
    SDL_Color c{255, 255, 255, ToSdlColor(text.color).a};
    SDL_Vertex quad[4] = {{{x, y}, c, {0, 0}},
                          {{x + bw, y}, c, {1, 0}},
                          {{x + bw, y + bh}, c, {1, 1}},
                          {{x, y + bh}, c, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, block.texture, quad, 4, indices, 6);
}

// Draws the collected lines and discs in one call and empties the mesh for the next batch.
void SdlBackend::FlushMesh() {
    if (mesh_.Empty()) return;
    SDL_RenderGeometry(renderer_, nullptr, mesh_.vertices.data(),
                       static_cast<int>(mesh_.vertices.size()), mesh_.indices.data(),
                       static_cast<int>(mesh_.indices.size()));
    mesh_.Clear();
}

void SdlBackend::RenderWorld(const World& world) {
    if (!renderer_) return;
    // The world is const here, so its screen size is left alone; the layout still follows the
    // window.
    UpdateLayout(nullptr);
    const PixelRect& vp = layout_.viewport;
    WorldView view = MakeWorldView(world, vp);

    // Bars beside the game area, then the camera's background inside it.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect clip{vp.x, vp.y, vp.w, vp.h};
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_Color bg = ToSdlColor(view.background.WithAlpha(1));
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(renderer_, &clip);

    for (const DrawItem& item : CollectDrawItems(world)) {
        switch (item.kind) {
            case DrawKind::Sprite:
                // Two lines, a sprite and a disc thus become three draws: both lines, the sprite,
                // the disc.
                FlushMesh();
                DrawSprite(item.sprite(), view);
                break;
            case DrawKind::Line:
                AppendLine(item.line(), view);
                break;
            case DrawKind::Particles:
                if (item.particles().sprite) break;  // drawn as discs only, for now
                AppendParticles(item.particles(), view);
                break;
            case DrawKind::Text:
                FlushMesh();
                DrawTextMesh(item.text(), view);
                break;
        }
    }
    // The last batch has to be out before the interface is painted, or it would cover it.
    FlushMesh();
    ui_->Paint(world, layout_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    sprites_->EndFrame();
    text_->EndFrame();
}

void SdlBackend::Present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

// Reads the whole drawable area, bars included, four bytes a pixel. Call it between RenderWorld
// and Present, as SDL doesn't keep the frame's contents after presenting. An empty image means
// failure.
RgbaImage SdlBackend::ReadPixels() {
    RgbaImage image;
    if (!renderer_) return image;
    image.width = layout_.drawableWidth;
    image.height = layout_.drawableHeight;
    image.pixels.resize(static_cast<std::size_t>(image.width) *
                        static_cast<std::size_t>(image.height) * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                             image.width * 4) != 0) {
        log::Error("can't read the frame: {}", SDL_GetError());
        return {};
    }
    return image;
}

bool SdlBackend::Screenshot(const std::string& pngFile) {
    RgbaImage image = ReadPixels();
    if (image.Empty()) return false;
    // The surface borrows the image's pixels without copying them, so the image must outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 32,
                                           image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log::Error("can't save the screenshot {}: {}", pngFile, SDL_GetError());
        return false;
    }
    // Written next to its place, then moved there, so a crash never leaves half a file.
    std::string temporary = pngFile + ".tmp";
    int rc = IMG_SavePNG(surface, temporary.c_str());
    SDL_FreeSurface(surface);
    std::error_code ec;
    if (rc == 0) std::filesystem::rename(temporary, pngFile, ec);
    if (rc != 0 || ec) {
        log::Error("can't save the screenshot {}: {}", pngFile,
                   rc != 0 ? IMG_GetError() : ec.message());
        // The error is logged first because this call overwrites ec.
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace sdl
}  // namespace engine
