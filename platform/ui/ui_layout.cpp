/*
 * Works out where interface objects are on screen by passing frames down from a canvas. RootFrame
 * makes the canvas's frame from the screen size, and ChildFrame derives each child's size, pivot,
 * transform and clip from its parent's. ComputeUiFrame climbs from one object to its nearest
 * canvas and builds the frames on the way back; ForEachUiObject walks down through whole canvases.
 * Frames are computed afresh on each call, so they follow the current state of the objects.
 */
#include "platform/ui/ui_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/rect_mask.h"

namespace engine {

namespace {
Affine Translate(Vec2 t) {
    Affine a;
    a.offset = {t.x, t.y, 0};
    return a;
}

// Scale applies first, along the object's own axes, then the turn: 90 degrees with scale (2, 1)
// takes (1, 0) to (0, 2).
Affine RotateScale(float degrees, Vec3 scale) {
    float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    Affine a;
    a.m00 = c * scale.x;
    a.m01 = -s * scale.y;
    a.m10 = s * scale.x;
    a.m11 = c * scale.y;
    return a;
}

// The size is the screen in canvas units: 1920 x 1080 pixels at a scale factor of 1.5 give 1280 x
// 720. The pivot is the centre, so the offset puts the local origin at mid-screen.
UiFrame RootFrame(const SceneObject& object, const Canvas& canvas) {
    const World& w = object.world();
    float scale = canvas.ScaleFactor();
    UiFrame f;
    f.canvas = &canvas;
    f.size = {static_cast<float>(w.screenWidth()) / scale,
              static_cast<float>(w.screenHeight()) / scale};
    f.pivot = {0.5f, 0.5f};
    f.toScreen.m00 = f.toScreen.m11 = scale;
    f.toScreen.offset = {static_cast<float>(w.screenWidth()) * 0.5f,
                         static_cast<float>(w.screenHeight()) * 0.5f, 0};
    return f;
}

// Rectangles that don't meet give a zero size, never a negative one: x from 0 to 10 against 20 to
// 30 gives width 0 at x 20.
Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width),
          y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

UiFrame ChildFrame(const UiFrame& parent, const SceneObject& child) {
    UiFrame f;
    f.canvas = parent.canvas;
    f.clipped = parent.clipped;
    f.clip = parent.clip;
    if (const SceneObject* owner = child.parent()) {
        // A mask clips the children of its object, not the object itself, and nested masks narrow
        // the clip further. The clip is an upright box in pixels, so a turned mask clips to the
        // box around it.
        if (const auto* mask = owner->Get<RectMask2D>(); mask && mask->enabled()) {
            f.clip = f.clipped ? Intersect(f.clip, parent.Bounds()) : parent.Bounds();
            f.clipped = true;
        }
    }
    Vec2 pMin{parent.LocalLeft(), parent.LocalBottom()};
    Vec2 pivotAt;
    // The pins are fractions of the parent's rectangle, and extraSize is added to the distance
    // between them. Pins at 0 and 1 in a parent 400 wide with an extra -20 give a width of 380;
    // with both pins at one point, extraSize is the whole size.
    if (const auto* rt = child.Get<LayoutRect>()) {
        Vec2 aMin{pMin.x + rt->pinMin.x * parent.size.x, pMin.y + rt->pinMin.y * parent.size.y};
        Vec2 aMax{pMin.x + rt->pinMax.x * parent.size.x, pMin.y + rt->pinMax.y * parent.size.y};
        f.size = {aMax.x - aMin.x + rt->extraSize.x, aMax.y - aMin.y + rt->extraSize.y};
        f.pivot = rt->pivot;
        // The pivot sits at its own fraction of the way between the pins, then moves by
        // anchorOffset. In a parent 400 wide with a centred pivot, pins 0 and 1, pivot 0.5 and
        // offset 10 give -200 + 200 + 10 = 10.
        pivotAt = {aMin.x + (aMax.x - aMin.x) * rt->pivot.x + rt->anchorOffset.x,
                   aMin.y + (aMax.y - aMin.y) * rt->pivot.y + rt->anchorOffset.y};
    } else {
        // Centred on the parent's rectangle, not on its pivot, so the child covers the parent
        // exactly even when that pivot is off centre.
        f.size = parent.size;
        f.pivot = {0.5f, 0.5f};
        pivotAt = {pMin.x + parent.size.x * 0.5f, pMin.y + parent.size.y * 0.5f};
    }
    pivotAt = pivotAt + child.positionInParent().xy();
    // The child turns and scales about its own pivot, which is then placed in the parent's space
    // and carried to the screen by the parent's transform.
    f.toScreen = parent.toScreen.Then(Translate(pivotAt))
                     .Then(RotateScale(child.rotationInParent(), child.scaleInParent()));
    return f;
}

// An inactive or doomed child is skipped with its whole subtree. The starting object itself is not
// checked here.
void Visit(const SceneObject& object, const UiFrame& frame,
           const std::function<void(const SceneObject&, const UiFrame&)>& visit) {
    visit(object, frame);
    for (const SceneObject* child : object.children()) {
        if (!child->activeFlag() || child->IsMarkedForDestroy()) continue;
        if (child->Get<Canvas>()) continue;  // a nested canvas is visited as its own
        Visit(*child, ChildFrame(frame, *child), visit);
    }
}
}  // namespace

void UiFrame::Corners(Vec2 out[4]) const {
    Corners(0, 0, 1, 1, out);
}

void UiFrame::Corners(float x0, float y0, float x1, float y1, Vec2 out[4]) const {
    float l = LocalLeft(), b = LocalBottom();
    // The fractions count from the lower left corner, so (0.5, 0.5) is the centre whatever the
    // pivot.
    auto at = [&](float fx, float fy) {
        return toScreen.Apply({l + fx * size.x, b + fy * size.y}).xy();
    };
    out[0] = at(x0, y0);
    out[1] = at(x1, y0);
    out[2] = at(x1, y1);
    out[3] = at(x0, y1);
}

// The upright box around the four corners, larger than the element when it is turned: a square of
// 100 pixels at 45 degrees has bounds about 141 wide.
Rect UiFrame::Bounds() const {
    Vec2 c[4];
    Corners(c);
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vec2& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// Taking the point back to local units makes the test exact for turned elements, where Bounds
// would be too generous. An element scaled to zero has no inverse and contains nothing; points on
// the edge count as inside.
bool UiFrame::Contains(Vec2 p) const {
    if (clipped && !clip.Contains(p)) return false;
    Affine inverse;
    if (!toScreen.Invert(inverse)) return false;
    Vec3 local = inverse.Apply({p.x, p.y});
    float l = LocalLeft(), b = LocalBottom();
    return local.x >= l && local.x <= l + size.x && local.y >= b && local.y <= b + size.y;
}

// The square root of the area scale, so unequal axes give their geometric mean: 2 and 8 give 4.
// The absolute value keeps a mirrored element's scale positive.
float UiFrame::PixelScale() const {
    return std::sqrt(std::fabs(toScreen.m00 * toScreen.m11 - toScreen.m01 * toScreen.m10));
}

// The nearest canvas ends the climb, so an object under a nested canvas is placed by that one.
// `out` is written only on success.
bool ComputeUiFrame(const SceneObject& object, UiFrame& out) {
    if (const auto* canvas = object.Get<Canvas>()) {
        out = RootFrame(object, *canvas);
        return true;
    }
    const SceneObject* parent = object.parent();
    if (!parent) return false;
    UiFrame parentFrame;
    if (!ComputeUiFrame(*parent, parentFrame)) return false;
    out = ChildFrame(parentFrame, object);
    return true;
}

void ForEachUiObject(const World& world,
                     const std::function<void(const SceneObject&, const UiFrame&)>& visit) {
    // A copy, so erasing and sorting leave the world's own list alone. The sort must be stable to
    // keep canvases of equal order in that list's order.
    std::vector<Canvas*> canvases = world.Canvases().items();
    std::erase_if(canvases, [](const Canvas* c) { return c->sceneObject()->IsMarkedForDestroy(); });
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    for (const Canvas* canvas : canvases) {
        const SceneObject& root = *canvas->sceneObject();
        Visit(root, RootFrame(root, *canvas), visit);
    }
}

}  // namespace engine
