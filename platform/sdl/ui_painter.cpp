/*
 * Walks the world's interface objects in the order ForEachUiObject gives them and draws their
 * images and texts with SDL. Paint stores the viewport first, because ToDrawable uses it to turn
 * y-up game area points into y-down pixels; it then sets the mask's clip and passes the enabled
 * components to DrawImage or DrawText. Upright elements are copied or filled as rectangles, while
 * turned, mirrored and partly filled radial ones go through triangles. SDL's clip rectangle and a
 * texture's alpha modulation outlast a draw, so they are restored or set anew.
 */
#include "platform/sdl/ui_painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/core/world.h"
#include "platform/sdl/sprite_cache.h"
#include "platform/sdl/text_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_layout.h"

namespace engine::sdl {

namespace {
constexpr float kPi = 3.14159265358979f;

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// A point of the unit square (fractions of the rectangle) in the direction of `angle` from
// its centre.
// The part of an image's unit square that a horizontal or vertical fill shows (the whole square
// for other images), as left, bottom, right, top.
std::array<float, 4> FilledPart(const Image& image, bool filled, float amount) {
    std::array<float, 4> part{0, 0, 1, 1};
    if (!filled) return part;
    // One edge moves: origin 1 pulls in the left or bottom edge, other origins the right or top
    // one. A horizontal fill of 0.25 from origin 1 gives {0.75, 0, 1, 1}.
    if (image.fillMethod == Image::FillMethod::Horizontal)
        part[image.fillOrigin == 1 ? 0 : 2] = image.fillOrigin == 1 ? 1 - amount : amount;
    else if (image.fillMethod == Image::FillMethod::Vertical)
        part[image.fillOrigin == 1 ? 1 : 3] = image.fillOrigin == 1 ? 1 - amount : amount;
    return part;
}

// Dividing by the larger of |cos| and |sin| pushes the circle's point out to the square's edge:
// angle 0 gives (1, 0.5) and 45 degrees gives (1, 1). The divisor stays above 0.7, so it cannot be
// zero.
Vec2 OnSquare(float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    float m = std::max(std::fabs(c), std::fabs(s));
    return {0.5f + 0.5f * c / m, 0.5f + 0.5f * s / m};
}
// Whether the element is neither turned nor mirrored on screen (then a copy is a plain blit).
bool Upright(const UiFrame& frame) {
    // The sign tests also turn away a half turn, where the off-diagonal terms can be zero but both
    // scales are negative.
    return frame.toScreen.m01 == 0 && frame.toScreen.m10 == 0 && frame.toScreen.m00 > 0 &&
           frame.toScreen.m11 > 0;
}
}  // namespace

// Flips y about the viewport's bottom edge: with viewport y 10 and height 100, a point at height
// 30 lands at 10 + 100 - 30 = 80.
Vec2 UiPainter::ToDrawable(Vec2 p) const {
    return {static_cast<float>(viewport_.x) + p.x,
            static_cast<float>(viewport_.y + viewport_.h) - p.y};
}

void UiPainter::Paint(const World& world, const ScreenLayout& layout) {
    viewport_ = layout.viewport;
    const SDL_Rect area{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
    // Remembers that a mask's clip is still set in SDL, so that the next unmasked object puts the
    // whole area back and a run of unmasked objects makes no clip calls.
    bool clipping = false;
    ForEachUiObject(world, [&](const SceneObject& object, const UiFrame& frame) {
        // Masked objects draw inside their mask's rectangle only.
        if (frame.clipped) {
            Vec2 topLeft = ToDrawable({frame.clip.x, frame.clip.y + frame.clip.height});
            SDL_Rect mask{static_cast<int>(std::lround(topLeft.x)),
                          static_cast<int>(std::lround(topLeft.y)),
                          static_cast<int>(std::lround(frame.clip.width)),
                          static_cast<int>(std::lround(frame.clip.height))};
            SDL_Rect both;
            // A mask wholly outside the viewport hides the object. The earlier clip and the flag
            // stay as they are, for the next object to deal with.
            if (!SDL_IntersectRect(&mask, &area, &both)) return;
            SDL_RenderSetClipRect(renderer_, &both);
            clipping = true;
        } else if (clipping) {
            SDL_RenderSetClipRect(renderer_, &area);
            clipping = false;
        }
        // The button's tint colours the images on its own object; texts get white, which leaves
        // their colour unchanged.
        const Button* button = object.Get<Button>();
        Color tint =
            button && button->IsEnabledOnActiveObject() ? button->CurrentTint() : Color::White();
        for (const auto& c : object.components()) {
            if (c->IsDestroyed() || !c->enabled()) continue;
            if (auto* image = dynamic_cast<const Image*>(c.get()))
                DrawImage(*image, frame, tint);
            else if (auto* text = dynamic_cast<const Text*>(c.get()))
                DrawText(*text, frame, Color::White());
        }
    });
    // The last object may have been masked; without this its clip would cut whatever is drawn
    // next.
    if (clipping) SDL_RenderSetClipRect(renderer_, &area);
}

void UiPainter::DrawImage(const Image& image, const UiFrame& frame, Color tint) {
    Color color = Multiply(image.color, tint);
    if (color.a <= 0 || frame.size.x <= 0 || frame.size.y <= 0) return;
    // The part of the rectangle the sprite covers (fractions): all of it, or fitted by aspect.
    float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    if (image.preserveAspect && image.sprite && image.sprite->pixelHeight > 0) {
        // The early return above keeps this divisor positive. A 200 by 100 rectangle (aspect 2)
        // with a square sprite (1) gives w = 0.5, so the sprite covers x from 0.25 to 0.75; a 100
        // by 200 one covers the same share of y.
        float rectAspect = frame.size.x / frame.size.y;
        float spriteAspect = static_cast<float>(image.sprite->pixelWidth) /
                             static_cast<float>(image.sprite->pixelHeight);
        if (rectAspect > spriteAspect) {
            float w = spriteAspect / rectAspect;
            x0 = 0.5f - w * 0.5f;
            x1 = 0.5f + w * 0.5f;
        } else {
            float h = rectAspect / spriteAspect;
            y0 = 0.5f - h * 0.5f;
            y1 = 0.5f + h * 0.5f;
        }
    }
    float scale = frame.PixelScale();
    SDL_Texture* texture = nullptr;
    std::optional<SDL_Color> plain;
    int w = 0, h = 0;  // the sprite's size on screen
    if (image.sprite) {
        w = static_cast<int>(std::ceil(frame.size.x * (x1 - x0) * scale));
        h = static_cast<int>(std::ceil(frame.size.y * (y1 - y0) * scale));
        if (w < 1 || h < 1) return;
        // A sprite of one plain colour needs no texture: `texture` stays null and the drawing
        // below fills with `c` instead.
        plain = sprites_.PlainColour(*image.sprite);
        if (!plain) {
            texture = sprites_.Get(*image.sprite, w, h, ToSdlColor(color));
            if (!texture) return;
        }
    }
    SDL_Color c = ToSdlColor(color);
    // Channels multiply as fractions of 255, rounded down: 200 tinted by 128 gives 25600 / 255 =
    // 100.
    if (plain)  // a plain sprite is its colour: the rectangle is filled with it, tinted
        c = {static_cast<Uint8>(c.r * plain->r / 255), static_cast<Uint8>(c.g * plain->g / 255),
             static_cast<Uint8>(c.b * plain->b / 255), static_cast<Uint8>(c.a * plain->a / 255)};
    if (texture) {  // the colour is in the texture, the alpha in the vertices
        c = {255, 255, 255, c.a};
        SDL_SetTextureAlphaMod(texture, 255);
    }
    // The fractions go to the fitted part of the rectangle, then to local units, to the screen and
    // to drawable pixels. The texture's v is 1 - fy because fy grows upward while v runs down from
    // the top row.
    auto vertex = [&](float fx, float fy) {  // fx, fy: fractions of the sprite's part
        float l = frame.LocalLeft(), b = frame.LocalBottom();
        float rx = x0 + fx * (x1 - x0), ry = y0 + fy * (y1 - y0);
        Vec2 p =
            ToDrawable(frame.toScreen.Apply({l + rx * frame.size.x, b + ry * frame.size.y}).xy());
        return SDL_Vertex{{p.x, p.y}, c, {fx, 1 - fy}};
    };

    // mesh_ is kept between calls and the radial branch appends to it, so the previous image's
    // vertices must go first.
    mesh_.Clear();
    float f = std::clamp(image.fillAmount, 0.0f, 1.0f);
    bool filled = image.type == Image::Type::Filled;
    if (filled && f <= 0) return;
    bool radial = filled && image.fillMethod == Image::FillMethod::Radial360 && f < 1;
    if (Upright(frame) && !radial) {
        // Blits: the software renderer copies rectangles far faster than it fills triangles.
        const std::array<float, 4> part = FilledPart(image, filled, f);
        const float fx0 = part[0], fy0 = part[1], fx1 = part[2], fy1 = part[3];
        SDL_Vertex tl = vertex(0, 1);
        int left = static_cast<int>(std::lround(tl.position.x));
        int top = static_cast<int>(std::lround(tl.position.y));
        if (!texture) {
            SDL_Vertex br = vertex(1, 0);
            float rw = br.position.x - tl.position.x, rh = br.position.y - tl.position.y;
            // y runs down here, so the shown part begins at 1 - fy1: a vertical fill of 0.25 from
            // the bottom starts at 0.75 of the height.
            SDL_FRect rect{tl.position.x + fx0 * rw, tl.position.y + (1 - fy1) * rh,
                           (fx1 - fx0) * rw, (fy1 - fy0) * rh};
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer_, &rect);
            return;
        }
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        SDL_Rect src{static_cast<int>(std::lround(fx0 * static_cast<float>(tw))),
                     static_cast<int>(std::lround((1 - fy1) * static_cast<float>(th))), 0, 0};
        // The size is the difference of two rounded edges, so complementary fills meet without gap
        // or overlap: half of a 101 pixel wide texture takes columns 0 to 50 from the left, or 51
        // to 100 from the right.
        src.w = static_cast<int>(std::lround(fx1 * static_cast<float>(tw))) - src.x;
        src.h = static_cast<int>(std::lround((1 - fy0) * static_cast<float>(th))) - src.y;
        if (src.w <= 0 || src.h <= 0) return;
        // A texture the view bounded is smaller than the sprite on screen: stretch it back.
        const float kx = static_cast<float>(w) / static_cast<float>(tw);
        const float ky = static_cast<float>(h) / static_cast<float>(th);
        const auto on = [](int v, float k) {
            return static_cast<int>(std::lround(static_cast<float>(v) * k));
        };
        SDL_Rect dst{left + on(src.x, kx), top + on(src.y, ky), on(src.w, kx), on(src.h, ky)};
        // A copy has no vertices to carry the alpha, so the texture's modulation takes it in place
        // of the 255 set above.
        SDL_SetTextureAlphaMod(texture, c.a);
        SDL_RenderCopy(renderer_, texture, &src, &dst);
        return;
    }
    if (radial) {
        // Origins 0 to 3 start at the bottom, right, top and left. Angles grow counterclockwise
        // because y points up here, so a clockwise fill has a negative sweep.
        const float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};
        float start = starts[std::clamp(image.fillOrigin, 0, 3)];
        float sweep = f * 2 * kPi * (image.fillClockwise ? -1.0f : 1.0f);
        // Steps along the sweep, with the square's corners added so its edges stay straight.
        std::vector<float> angles;
        const int steps = 48;
        for (int i = 0; i <= steps; ++i)
            angles.push_back(start + sweep * static_cast<float>(i) / steps);
        // Eight quarter turns each way cover a full sweep from any of the four starts. The strict
        // bounds on t leave out the sweep's two ends, which the steps already hold.
        for (int k = -8; k <= 8; ++k) {
            float corner = kPi / 4 + static_cast<float>(k) * kPi / 2;
            float t = (corner - start) / sweep;
            if (t > 0 && t < 1) angles.push_back(corner);
        }
        // Ordering by share of the sweep rather than by angle also suits a negative sweep. The
        // division needs f above 0, which the earlier return ensures.
        std::sort(angles.begin(), angles.end(),
                  [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
        mesh_.vertices.push_back(vertex(0.5f, 0.5f));
        for (float a : angles) {
            Vec2 q = OnSquare(a);
            mesh_.vertices.push_back(vertex(q.x, q.y));
        }
        // A fan around vertex 0, the centre. The rim is not joined back to its start, because the
        // fill is less than a full turn.
        for (int i = 1; i + 1 < static_cast<int>(mesh_.vertices.size()); ++i)
            mesh_.indices.insert(mesh_.indices.end(), {0, i, i + 1});
    } else {
        const std::array<float, 4> part = FilledPart(image, filled, f);
        const float fx0 = part[0], fy0 = part[1], fx1 = part[2], fy1 = part[3];
        mesh_.vertices = {vertex(fx0, fy0), vertex(fx1, fy0), vertex(fx1, fy1), vertex(fx0, fy1)};
        mesh_.indices = {0, 1, 2, 0, 2, 3};
    }
    SDL_RenderGeometry(renderer_, texture, mesh_.vertices.data(),
                       static_cast<int>(mesh_.vertices.size()), mesh_.indices.data(),
                       static_cast<int>(mesh_.indices.size()));
}

void UiPainter::DrawText(const Text& text, const UiFrame& frame, Color tint) {
    Color color = Multiply(text.color, tint);
    if (text.text.empty() || color.a <= 0) return;
    float scale = frame.PixelScale();
    if (scale <= 0) return;
    // Text is made at its size on screen; dividing the block by the same scale below brings it
    // back to local units, which is why scale must be positive.
    int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale));
    int wrap = text.horizontalOverflow == Text::Overflow::Wrap
                   ? static_cast<int>(std::floor(frame.size.x * scale))
                   : 0;
    int h = HorizontalOf(text.alignment), v = VerticalOf(text.alignment);
    TextBlock block =
        text_.Block(text.text, color, pixelSize, wrap, h, text.richText, text.lineSpacing);
    if (!block.texture) return;
    // The block in the rectangle's local units, aligned by the anchor.
    float bw = static_cast<float>(block.width) / scale,
          bh = static_cast<float>(block.height) / scale;
    float l = frame.LocalLeft(), b = frame.LocalBottom();
    float x = h < 0 ? l : h > 0 ? l + frame.size.x - bw : l + (frame.size.x - bw) * 0.5f;
    // This is the block's upper edge. In a rectangle 100 high with b = 0, a centred block 20 high
    // gets top = 60 and spans 40 to 60.
    float top = v < 0 ? b + frame.size.y : v > 0 ? b + bh : b + (frame.size.y + bh) * 0.5f;
    // Whole pixels keep the glyphs crisp when the text is not turned.
    SDL_Color c{255, 255, 255, ToSdlColor(color).a};
    auto vertex = [&](float lx, float ly, float u, float tv) {
        Vec2 p = ToDrawable(frame.toScreen.Apply({lx, ly}).xy());
        return SDL_Vertex{{p.x, p.y}, c, {u, tv}};
    };
    SDL_Vertex quad[4] = {vertex(x, top, 0, 0), vertex(x + bw, top, 1, 0),
                          vertex(x + bw, top - bh, 1, 1), vertex(x, top - bh, 0, 1)};
    if (Upright(frame)) {
        // The block's own pixel size is used rather than the transformed corners, so the copy is
        // not stretched.
        SDL_Rect dst{static_cast<int>(std::lround(quad[0].position.x)),
                     static_cast<int>(std::lround(quad[0].position.y)), block.width, block.height};
        SDL_SetTextureAlphaMod(block.texture, c.a);
        SDL_RenderCopy(renderer_, block.texture, nullptr, &dst);
        return;
    }
    // Here the vertices carry the alpha; a modulation left by an earlier upright draw would apply
    // on top of it.
    SDL_SetTextureAlphaMod(block.texture, 255);
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, block.texture, quad, 4, indices, 6);
}

}  // namespace engine::sdl
