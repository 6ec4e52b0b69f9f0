/*
 * Opens an SDL window and renderer, passes window, key and touch events on, and draws the world's
 * items in the order CollectDrawItems gives them. Lines and particles may gather as triangles in
 * mesh_; whatever draws directly has to flush them first, or earlier triangles would land on top
 * of it. layout_ holds the drawable size and the game area, and UpdateLayout empties the sprite
 * and text caches when that size changes. Init must succeed first; a frame is then RenderWorld,
 * ReadPixels or Screenshot if wanted, and Present.
 */
#include "platform/sdl/sdl_backend.h"

#include <SDL2/SDL_image.h>

#include <cmath>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/host/clipboard.h"
#include "platform/io/file_io.h"
#include "platform/render/draw_list.h"
#include "platform/render/line_view.h"
#include "platform/render/particle_burst.h"
#include "platform/render/sprite_view.h"
#include "platform/render/world_text.h"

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

// Textures go before the renderer that made them, and the renderer before its window. ui_ is
// released ahead of sprites_ and text_ because it was built from them. An Init that stopped
// halfway is fine: pointers may be null, and videoStarted_ tells whether there is a subsystem to
// stop.
SdlBackend::~SdlBackend() {
    for (auto& [d, texture] : discs_) SDL_DestroyTexture(texture);
    ui_.reset();
    text_.reset();
    sprites_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) {
        // These functions call SDL, so they are withdrawn before its video subsystem stops.
        clipboard::SetWriter(nullptr);
        clipboard::SetReader(nullptr);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
}

// Returns false at the first step it can't do without and leaves what was already made to the
// destructor. Hints are set first because SDL reads them when the video driver and the renderer
// start. A missing icon is only a warning.
bool SdlBackend::Init(World& world, const WindowOptions& options) {
    if (options.offscreen) {
        // Over whatever the environment asks for: there may be no display at all.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
        // The window's own memory, not a GL texture, receives the frames: nothing to show them.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // The software renderer presents through the window's shared memory; left to itself SDL
    // would start a GL driver just to show its frames, which costs some 90 MB.
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        driver && SDL_strcasecmp(driver, "software") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Linear filtering for textures created from here on; DrawSprite puts the same mode back after
    // a nearest-neighbour stretch.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as touches
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::Error("can't start SDL video: {}", SDL_GetError());
        return false;
    }
    // Set before the window is tried, so that the destructor stops the subsystem even if a later
    // step fails.
    videoStarted_ = true;
    clipboard::SetWriter(
        [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; });
    clipboard::SetReader([]() -> std::optional<std::string> {
        if (SDL_HasClipboardText() != SDL_TRUE) return std::nullopt;
        // SDL allocates this text for the caller, so it is copied and then released with SDL_free.
        char* text = SDL_GetClipboardText();
        if (!text) return std::nullopt;
        std::string copy(text);
        SDL_free(text);
        return copy;
    });
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Width and height are in window units, and the drawable may have more pixels: 800 by 600 at a
    // scale of 2 gives 1600 by 1200. That is why UpdateLayout asks the renderer for its size.
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (!window_) {
        log::Error("can't open the window: {}", SDL_GetError());
        return false;
    }
    if (!options.iconFile.empty()) {
        SDL_Surface* icon = nullptr;
        const std::string& name = options.iconFile;
        bool svg = name.size() > 4 && name.compare(name.size() - 4, 4, ".svg") == 0;
        // Through the file guard: the shipped data folder may be one the player points at.
        const auto bytes = io::ReadFile(name, nullptr, 4u << 20);
        if (SDL_RWops* file =
                bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()))
                      : nullptr) {
            icon = svg ? IMG_LoadSizedSVG_RW(file, 64, 64) : IMG_Load_RW(file, 0);
            SDL_RWclose(file);
        }
        if (icon) {
            SDL_SetWindowIcon(window_, icon);
            SDL_FreeSurface(icon);
        } else {
            log::Warn("no window icon from {}: {}", options.iconFile, IMG_GetError());
        }
    }
    if (!options.offscreen)
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        log::Error("can't create a renderer: {}", SDL_GetError());
        return false;
    }
    // The resting state that the drawing methods return to. Untextured triangles follow the
    // renderer's blend mode, so the fading fringe of mesh_ depends on it.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0)
        log::Debug("drawing with SDL's {} renderer on the {} video driver", info.name,
                   SDL_GetCurrentVideoDriver());
    sprites_ = std::make_unique<SpriteCache>(renderer_);
    text_ = std::make_unique<TextRenderer>(renderer_);
    ui_ = std::make_unique<UiPainter>(renderer_, *sprites_, *text_);
    UpdateLayout(&world);
    return true;
}

// Recomputes the layout and empties the caches only when the output size has changed. discs_
// stays, being keyed by pixel diameter and colour rather than by layout. A world that is passed in
// is told the game area's size even when nothing changed, so one that has not heard it yet gets it
// too.
void SdlBackend::UpdateLayout(World* world) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w != layout_.drawableWidth || h != layout_.drawableHeight) {
        layout_ = ComputeScreenLayout(w, h);
        sprites_->Clear();  // sizes on screen have changed
        sprites_->SetViewSize(layout_.viewport.w, layout_.viewport.h);
        text_->Clear();
    }
    if (world) world->SetScreenSize(layout_.viewport.w, layout_.viewport.h);
}

// Pumping lets the resize come through before the size is read back; the events it gathers stay
// queued for PollInput.
void SdlBackend::ResizeWindow(World& world, int width, int height) {
    SDL_SetWindowSize(window_, width, height);
    SDL_PumpEvents();
    UpdateLayout(&world);
}

// Either condition alone pauses, so both must clear: a window restored without focus stays paused
// until focus comes back.
void SdlBackend::UpdatePause(World& world) {
    world.SetAppPaused(minimized_ || !focused_);
}

// Drains the whole queue in one call; a quit request only sets a flag. Key presses and window
// events are dealt with here, and whatever is left goes to touch_.
void SdlBackend::PollInput(World& world) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            quit_ = true;
            continue;
        }
        if (e.type == SDL_KEYDOWN) {
            if (keyListener_ && !e.key.repeat) {
                // Ctrl with a key reaches the listener as one name ("Ctrl+Z"), and so does
                // Shift with Tab ("Shift+Tab", the focus stepping back) and with U ("Shift+U",
                // redo).
                const std::string name = SDL_GetKeyName(e.key.keysym.sym);
                // Pressing Ctrl itself gives the name "Left Ctrl" with the modifier already set,
                // and the prefix tests keep that from becoming "Ctrl+Left Ctrl". The space in the
                // prefix matters: the arrow key is plain "Left", so "Ctrl+Left" still gets
                // through.
                const bool ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0 &&
                                  name.rfind("Left ", 0) != 0 && name.rfind("Right ", 0) != 0;
                const bool shiftTab = (e.key.keysym.mod & KMOD_SHIFT) != 0 &&
                                      (e.key.keysym.sym == SDLK_TAB || e.key.keysym.sym == SDLK_u);
                keyListener_(ctrl ? "Ctrl+" + name : shiftTab ? "Shift+" + name : name);
            }
            continue;
        }
        if (e.type == SDL_WINDOWEVENT) {
            world.MarkPictureChanged();  // uncovered, resized, shown: draw it again
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateLayout(&world);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    minimized_ = true;
                    // Touches in progress are cancelled because their release may not reach a
                    // window that is hidden or out of focus.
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
        SDL_GetWindowSize(window_, &ww, &wh);
        touch_.Handle(e, world, layout_, ww, wh);
    }
}

// Places the sprite's corners in pixels, then takes the cheapest route that fits: a filled
// rectangle for a plain upright sprite, a copy for an upright picture, a turned copy for a rotated
// or mirrored one, and triangles for a skewed one. A sprite under half a pixel in either direction
// is skipped.
void SdlBackend::DrawSprite(const SpriteView& renderer, const WorldView& view) {
    const Sprite& sprite = *renderer.sprite;
    Affine toWorld = renderer.sceneObject()->LocalToWorld();
    Vec2 size = sprite.WorldSize();
    // The pivot is a fraction of the size, measured from the lower left: a 2 by 1 sprite with
    // pivot (0.5, 0.5) spans x from -1 to 1 and y from -0.5 to 0.5.
    float x0 = -sprite.pivot.x * size.x, x1 = (1 - sprite.pivot.x) * size.x;
    float y0 = -sprite.pivot.y * size.y, y1 = (1 - sprite.pivot.y) * size.y;
    // Corners from the top left, clockwise on screen.
    Vec2 p[4] = {view.ToPixels(toWorld.Apply({x0, y1})), view.ToPixels(toWorld.Apply({x1, y1})),
                 view.ToPixels(toWorld.Apply({x1, y0})), view.ToPixels(toWorld.Apply({x0, y0}))};
    Vec2 right = p[1] - p[0], down = p[3] - p[0];
    float w = right.Length(), h = down.Length();
    if (w < 0.5f || h < 0.5f) return;
    SDL_Color c = ToSdlColor(renderer.color);
    // A plain sprite (a backdrop) standing upright is its colour: its rectangle is filled, and
    // no texture the size of the screen is made for it.
    if (const auto plain = sprites_->PlainColour(sprite); plain && std::fabs(right.y) < 1e-3f * w &&
                                                          std::fabs(down.x) < 1e-3f * h &&
                                                          right.x > 0 && down.y > 0) {
        // The product of two values up to 255 is scaled back to that range: 128 and 128 give 64.
        // Only a result of 255 can go without blending, since the fill then hides what is below.
        const Uint8 a = static_cast<Uint8>(c.a * plain->a / 255);
        SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(c.r * plain->r / 255),
                               static_cast<Uint8>(c.g * plain->g / 255),
                               static_cast<Uint8>(c.b * plain->b / 255), a);
        if (a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        const Vec2 centre = (p[0] + p[2]) * 0.5f;
        const SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
        SDL_RenderFillRectF(renderer_, &dst);
        if (a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return;
    }
    SDL_Texture* texture =
        sprites_->Get(sprite, static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(h)), c);
    if (!texture) return;
    // The colour is in the texture; alpha comes from the texture's modulation on a copy, from
    // the vertices on triangles.
    SDL_SetTextureAlphaMod(texture, c.a);
    c = {255, 255, 255, c.a};
    // A turned (or mirrored) rectangle is a copy, which the software renderer blits; only a
    // skewed one needs triangles.
    float cross = right.x * down.y - right.y * down.x;
    // cross is negative when the corners run anticlockwise on screen, which means mirrored. dot is
    // w * h times the cosine of the angle between the edges, so the test below accepts corners
    // within about 0.06 degrees of square.
    float dot = right.x * down.x + right.y * down.y;
    if (std::fabs(dot) < 1e-3f * w * h) {
        Vec2 centre = (p[0] + p[2]) * 0.5f;
        // In degrees for SDL, clockwise because y points down. A left-right mirror has its right
        // edge vector pointing to negative x, so it becomes a half turn plus the vertical flip,
        // which together mirror it sideways.
        float angle = std::atan2(right.y, right.x) / kDegToRad;
        int flip = SDL_FLIP_NONE;
        if (cross < 0) {  // mirrored: flip vertically and turn
            flip = SDL_FLIP_VERTICAL;
        }
        SDL_FRect dst{centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        const bool fullSize =
            tw == static_cast<int>(std::ceil(w)) && th == static_cast<int>(std::ceil(h));
        if (std::fabs(angle) < 0.01f && flip == SDL_FLIP_NONE && fullSize) {
            // Upright: the texture's own pixels on whole pixels, an unscaled blit.
            SDL_Rect exact{static_cast<int>(std::lround(centre.x - static_cast<float>(tw) * 0.5f)),
                           static_cast<int>(std::lround(centre.y - static_cast<float>(th) * 0.5f)),
                           tw, th};
            SDL_RenderCopy(renderer_, texture, nullptr, &exact);
        } else if (std::fabs(angle) < 0.01f && flip == SDL_FLIP_NONE) {
            // Upright but bounded by the view: a stretched blit of the part in the view only
            // (the software renderer would otherwise stretch all of it into a scratch picture).
            const float l = std::max(dst.x, 0.0f), t = std::max(dst.y, 0.0f);
            const float r = std::min(dst.x + dst.w, static_cast<float>(layout_.drawableWidth));
            const float b = std::min(dst.y + dst.h, static_cast<float>(layout_.drawableHeight));
            if (r <= l || b <= t) return;
            // Texture pixels per screen pixel. With dst.x = -500, dst.w = 2000 and both texture
            // and drawable 1000 wide, kx is 0.5: src starts at 250 and is 500 wide, and part comes
            // out at x = 0, 1000 wide.
            const float kx = static_cast<float>(tw) / dst.w, ky = static_cast<float>(th) / dst.h;
            SDL_Rect src{static_cast<int>(std::floor((l - dst.x) * kx)),
                         static_cast<int>(std::floor((t - dst.y) * ky)), 0, 0};
            src.w = std::min(tw, static_cast<int>(std::ceil((r - dst.x) * kx))) - src.x;
            src.h = std::min(th, static_cast<int>(std::ceil((b - dst.y) * ky))) - src.y;
            if (src.w <= 0 || src.h <= 0) return;
            // src is rounded outwards to whole texture pixels, so the target is worked back from
            // it; using the clipped edges instead would shift the picture slightly.
            const SDL_FRect part{dst.x + static_cast<float>(src.x) / kx,
                                 dst.y + static_cast<float>(src.y) / ky,
                                 static_cast<float>(src.w) / kx, static_cast<float>(src.h) / ky};
            // A solid picture (a backdrop) is stretched without blending or filtering: the
            // software renderer's plain stretch is several times faster.
            const bool solid = c.a == 255 && SpriteCache::IsOpaque(texture);
            if (solid) {
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
                SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
            }
            SDL_RenderCopyF(renderer_, texture, &src, &part);
            // The texture is shared through the cache, so its usual modes are put back for the
            // next draw.
            if (solid) {
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            }
        } else {
            // dst is the unturned rectangle. With a null centre SDL turns it about its own middle,
            // which is why it was built around centre.
            SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, angle, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
        }
        return;
    }
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_Vertex v[4] = {{{p[0].x, p[0].y}, c, {0, 0}},
                       {{p[1].x, p[1].y}, c, {1, 0}},
                       {{p[2].x, p[2].y}, c, {1, 1}},
                       {{p[3].x, p[3].y}, c, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

// Returns a cached round picture, diameter + 2 on a side, owned by discs_. Its alpha holds edge
// coverage only and the key leaves the colour's alpha out, which is why both callers refuse
// colours that are not opaque. A failure is cached as null. A later call may empty the cache and
// destroy the texture, so use it at once.
SDL_Texture* SdlBackend::Disc(int diameter, SDL_Color color) {
    // Coloured in its pixels: the software renderer blits untinted textures fastest.
    const std::int64_t key =
        (static_cast<std::int64_t>(diameter) << 24) | (color.r << 16) | (color.g << 8) | color.b;
    if (auto it = discs_.find(key); it != discs_.end()) return it->second;
    if (discs_.size() >= 512) {  // colours that were tweened: start afresh
        for (auto& [k, t] : discs_) SDL_DestroyTexture(t);
        discs_.clear();
    }
    int size = diameter + 2;  // a pixel of fading edge on each side
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = nullptr;
    if (surface) {
        float c = static_cast<float>(size) * 0.5f, r = static_cast<float>(diameter) * 0.5f;
        SDL_LockSurface(surface);
        for (int y = 0; y < size; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                                  y * surface->pitch);
            for (int x = 0; x < size; ++x) {
                float dx = static_cast<float>(x) + 0.5f - c, dy = static_cast<float>(y) + 0.5f - c;
                // Coverage falls from 1 to 0 over one pixel across the rim. With diameter 6, c is
                // 4 and r is 3: pixel (1, 2) lies 2.92 from the centre, so cover is 0.58 and its
                // alpha 149.
                float cover = std::clamp(r + 0.5f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
                row[x] = (static_cast<Uint32>(std::lround(cover * 255)) << 24) |
                         (static_cast<Uint32>(color.r) << 16) |
                         (static_cast<Uint32>(color.g) << 8) | color.b;
            }
        }
        SDL_UnlockSurface(surface);
        texture = SDL_CreateTextureFromSurface(renderer_, surface);
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(surface);
    }
    discs_[key] = texture;
    return texture;
}

// An opaque stroke along a pixel row or column: a filled rectangle and two round caps, which
// the software renderer fills and blits far faster than it rasterises triangles.
bool SdlBackend::DrawStraightStroke(Vec2 a, Vec2 b, float radius, Color color) {
    // A false result means nothing was drawn and the caller must try another way. A stroke whose
    // ends coincide counts as horizontal and comes out as its caps alone, a dot.
    bool horizontal = std::fabs(a.y - b.y) < 0.01f, vertical = std::fabs(a.x - b.x) < 0.01f;
    if ((!horizontal && !vertical) || color.a < 1.0f || radius < 0.5f) return false;
    int thickness = std::max(1, static_cast<int>(std::lround(radius * 2)));
    SDL_Color c = ToSdlColor(color);
    SDL_Texture* disc = Disc(thickness, c);
    if (!disc) return false;
    // Triangles gathered earlier belong underneath, so they are drawn before this stroke's blits.
    FlushMesh();
    int size = thickness + 2;
    SDL_Rect body;
    if (horizontal) {
        int x0 = static_cast<int>(std::lround(std::min(a.x, b.x)));
        int x1 = static_cast<int>(std::lround(std::max(a.x, b.x)));
        int y0 = static_cast<int>(std::lround(a.y - static_cast<float>(thickness) * 0.5f));
        body = {x0, y0, x1 - x0, thickness};
    } else {
        int y0 = static_cast<int>(std::lround(std::min(a.y, b.y)));
        int y1 = static_cast<int>(std::lround(std::max(a.y, b.y)));
        int x0 = static_cast<int>(std::lround(a.x - static_cast<float>(thickness) * 0.5f));
        body = {x0, y0, thickness, y1 - y0};
    }
    // The caps sit on the body's ends, centred across it.
    for (int end = 0; end < 2; ++end) {
        // The cap's picture has a one-pixel rim, hence the - 1 across the stroke. With thickness 4
        // it is 6 wide and starts 3 pixels before the end, which puts its middle on the end.
        SDL_Rect cap;
        if (horizontal)
            cap = {(end == 0 ? body.x : body.x + body.w) - size / 2, body.y - 1, size, size};
        else
            cap = {body.x - 1, (end == 0 ? body.y : body.y + body.h) - size / 2, size, size};
        SDL_RenderCopy(renderer_, disc, nullptr, &cap);
    }
    // Drawn after the caps, the body covers their inner halves with solid colour.
    if (body.w > 0 && body.h > 0) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderFillRect(renderer_, &body);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    return true;
}

// An opaque slanted stroke of one colour: its body in triangles, its round caps blitted as
// discs (a cap in triangles costs the software renderer nearly as much as the whole body).
bool SdlBackend::DrawSlantedStroke(Vec2 a, Vec2 b, float radius, Color color) {
    if (color.a < 1.0f || radius < 0.5f || (b - a).Length() < 1e-3f) return false;
    const int diameter = std::max(1, static_cast<int>(std::lround(radius * 2)));
    SDL_Texture* disc = Disc(diameter, ToSdlColor(color));
    if (!disc) return false;
    // The body joins what is already in mesh_, so one flush draws both in order before the caps
    // are blitted.
    AppendCapsule(mesh_, a, b, radius, radius, color, color, false);
    FlushMesh();
    const float half = static_cast<float>(diameter + 2) * 0.5f;
    for (const Vec2 end : {a, b}) {
        const SDL_Rect cap{static_cast<int>(std::lround(end.x - half)),
                           static_cast<int>(std::lround(end.y - half)), diameter + 2, diameter + 2};
        SDL_RenderCopy(renderer_, disc, nullptr, &cap);
    }
    return true;
}

// Strokes of one width and one opaque colour are tried as direct drawing, the straight kind first.
// Tapered, shaded, translucent or refused ones wait in mesh_ as a capsule. Widths are in world
// units and halved into radii: 0.1 at 80 pixels per unit gives a radius of 4.
void SdlBackend::AppendLine(const LineView& line, const WorldView& view) {
    Vec3 a = line.positions[0], b = line.positions[1];
    if (!line.useWorldSpace) {
        Affine toWorld = line.sceneObject()->LocalToWorld();
        a = toWorld.Apply(a);
        b = toWorld.Apply(b);
    }
    Color tint = line.material ? line.material->color : Color::White();
    float ppu = view.PixelsPerUnit();
    Vec2 pa = view.ToPixels(a), pb = view.ToPixels(b);
    Color ca = Multiply(line.startColor, tint), cb = Multiply(line.endColor, tint);
    if (line.startWidth == line.endWidth && ca == cb &&
        (DrawStraightStroke(pa, pb, line.startWidth * 0.5f * ppu, ca) ||
         DrawSlantedStroke(pa, pb, line.startWidth * 0.5f * ppu, ca)))
        return;
    AppendCapsule(mesh_, pa, pb, line.startWidth * 0.5f * ppu, line.endWidth * 0.5f * ppu, ca, cb);
}

void SdlBackend::AppendParticles(const ParticleBurst& system, const WorldView& view) {
    float ppu = view.PixelsPerUnit();
    if (!system.sprite) {
        for (const Particle& p : system.particles())
            AppendDisc(mesh_, view.ToPixels(p.position), p.size * 0.5f * ppu, p.color);
        return;
    }
    // Sprites are copied straight to the renderer, so the triangles of earlier items have to go
    // first.
    FlushMesh();
    for (const Particle& p : system.particles()) {
        // Whole pixels let particles of nearly equal size ask for the same picture; those that
        // round to 0 are skipped.
        int px = static_cast<int>(std::lround(p.size * ppu));
        if (px < 1 || p.color.a <= 0) continue;
        SDL_Color c = ToSdlColor(p.color);
        SDL_Texture* texture = sprites_->Get(*system.sprite, px, px, c);
        if (!texture) return;
        Vec2 at = view.ToPixels(p.position);
        SDL_Rect dst{static_cast<int>(std::lround(at.x - static_cast<float>(px) * 0.5f)),
                     static_cast<int>(std::lround(at.y - static_cast<float>(px) * 0.5f)), px, px};
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopy(renderer_, texture, nullptr, &dst);
    }
}

void SdlBackend::DrawWorldText(const WorldText& text, const WorldView& view) {
    const SceneObject& object = *text.sceneObject();
    float ppu = view.PixelsPerUnit();
    // Only the magnitude of the vertical scale counts, so a flipped object does not flip its text:
    // font size 32, character size 0.1, scale -1 and 50 pixels per unit give 160.
    float px = static_cast<float>(text.fontSize) * text.characterSize *
               std::fabs(object.scaleInWorld().y) * ppu;
    int h = HorizontalOf(text.anchor), v = VerticalOf(text.anchor);
    TextBlock block =
        text_->Block(text.text, text.color, static_cast<int>(std::lround(px)), 0, h, true);
    if (!block.texture) return;
    // The anchor names the point of the block that sits at the object's position; world texts
    // stay upright (the node numbers never turn).
    Vec2 at = view.ToPixels(object.position());
    float bw = static_cast<float>(block.width), bh = static_cast<float>(block.height);
    // A negative h puts the block's left edge at the position, a positive one its right edge, and
    // 0 its middle: with at.x = 400 and bw = 100, x is 400, 300 or 350. v does the same from top
    // to bottom. Rounding starts the block on a whole pixel.
    float x = std::round(h < 0 ? at.x : h > 0 ? at.x - bw : at.x - bw * 0.5f);
    float y = std::round(v < 0 ? at.y : v > 0 ? at.y - bh : at.y - bh * 0.5f);
    SDL_Color c{255, 255, 255, ToSdlColor(text.color).a};
    SDL_Vertex quad[4] = {{{x, y}, c, {0, 0}},
                          {{x + bw, y}, c, {1, 0}},
                          {{x + bw, y + bh}, c, {1, 1}},
                          {{x, y + bh}, c, {0, 1}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, block.texture, quad, 4, indices, 6);
}

// Draws the gathered triangles in one call and empties mesh_. With nothing gathered it returns at
// once, so it can be called before any direct drawing.
void SdlBackend::FlushMesh() {
    if (mesh_.Empty()) return;
    SDL_RenderGeometry(renderer_, nullptr, mesh_.vertices.data(),
                       static_cast<int>(mesh_.vertices.size()), mesh_.indices.data(),
                       static_cast<int>(mesh_.indices.size()));
    mesh_.Clear();
}

// Draws a whole frame but does not show it; Present does that. The world is const here, so
// UpdateLayout gets null, and the world learns of a new size through PollInput or ResizeWindow
// instead.
void SdlBackend::RenderWorld(const World& world) {
    if (!renderer_) return;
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
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);  // opaque: no blending needed
    SDL_RenderFillRect(renderer_, &clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

    for (const DrawItem& item : CollectDrawItems(world)) {
        // Sprites and texts need the flush here. Lines and particles flush for themselves when
        // they draw directly, which lets neighbouring ones share a single mesh.
        switch (item.kind) {
            case DrawKind::Sprite:
                FlushMesh();
                DrawSprite(item.sprite(), view);
                break;
            case DrawKind::Line:
                AppendLine(item.line(), view);
                break;
            case DrawKind::Particles:
                AppendParticles(item.particles(), view);
                break;
            case DrawKind::Text:
                FlushMesh();
                DrawWorldText(item.text(), view);
                break;
        }
    }
    FlushMesh();
    ui_->Paint(world, layout_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    sprites_->EndFrame();
    text_->EndFrame();
}

void SdlBackend::Present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

// Returns the frame as four bytes per pixel, or an empty image on failure; 100 by 50 pixels take
// 20000 bytes. Call it after RenderWorld and before Present, since SDL does not promise what the
// back buffer holds once it has been presented.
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
    // The surface borrows image.pixels without copying them, so image has to live until
    // SDL_FreeSurface.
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
        // Logged before the removal, which reuses ec and would overwrite the reason.
        log::Error("can't save the screenshot {}: {}", pngFile,
                   rc != 0 ? IMG_GetError() : ec.message());
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace sdl
}  // namespace engine
