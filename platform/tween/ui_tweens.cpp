#include "platform/tween/ui_tweens.h"

#include "platform/tween/colour_tweens.h"
#include "platform/ui/rect_transform.h"

namespace engine::tweens {

std::shared_ptr<ValueTween<Vec3>> AnchorPos(RectTransform* rect, Vec2 to, float duration) {
    return detail::OfComponent<Vec3>(
        rect, Vec3(to), duration, [](RectTransform& r) { return Vec3(r.anchoredPosition); },
        [](RectTransform& r, const Vec3& v) { r.anchoredPosition = v.xy(); });
}

std::shared_ptr<ValueTween<float>> AnchorPosX(RectTransform* rect, float x, float duration) {
    return detail::OfComponent<float>(
        rect, x, duration, [](RectTransform& r) { return r.anchoredPosition.x; },
        [](RectTransform& r, float v) { r.anchoredPosition.x = v; });
}

std::shared_ptr<ValueTween<float>> AnchorPosY(RectTransform* rect, float y, float duration) {
    return detail::OfComponent<float>(
        rect, y, duration, [](RectTransform& r) { return r.anchoredPosition.y; },
        [](RectTransform& r, float v) { r.anchoredPosition.y = v; });
}

}  // namespace engine::tweens
