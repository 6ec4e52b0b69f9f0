/*
 * Builds tweens of a layout rect's anchorOffset from a getter and a setter handed to
 * detail::OfComponent.
 */
#include "platform/tween/ui_tweens.h"

#include "platform/tween/colour_tweens.h"
#include "platform/ui/layout_rect.h"

namespace engine::tweens {

std::shared_ptr<ValueTween<Vec3>> AnchorPos(LayoutRect* rect, Vec2 to, float duration) {
    // The 2D offset travels as a Vec3, and the setter drops z again.
    return detail::OfComponent<Vec3>(
        rect, Vec3(to), duration, [](LayoutRect& r) { return Vec3(r.anchorOffset); },
        [](LayoutRect& r, const Vec3& v) { r.anchorOffset = v.xy(); });
}

std::shared_ptr<ValueTween<float>> AnchorPosX(LayoutRect* rect, float x, float duration) {
    // Reads and writes x alone, so an AnchorPosY tween can run on the same rect at the same time
    // without either overwriting the other.
    return detail::OfComponent<float>(
        rect, x, duration, [](LayoutRect& r) { return r.anchorOffset.x; },
        [](LayoutRect& r, float v) { r.anchorOffset.x = v; });
}

std::shared_ptr<ValueTween<float>> AnchorPosY(LayoutRect* rect, float y, float duration) {
    return detail::OfComponent<float>(
        rect, y, duration, [](LayoutRect& r) { return r.anchorOffset.y; },
        [](LayoutRect& r, float v) { r.anchorOffset.y = v; });
}

}  // namespace engine::tweens
