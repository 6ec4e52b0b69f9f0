#pragma once
// Tweens of an interface element's place: the anchored position of its rect transform (the
// pivot's position from the anchors' reference point, in canvas units), or its x or y alone.
// Interface objects are placed by their rect transform, not by their local position. Each
// reads its start when it starts and is linked to the rect transform; a null one gives a tween
// that has already stopped. Colours, alpha and fill amounts of images and texts are in
// colour_tweens.h.
#include <memory>

#include "platform/core/math.h"
#include "platform/tween/value_tween.h"

namespace engine {
class LayoutRect;
}

namespace engine::tweens {

std::shared_ptr<ValueTween<Vec3>> AnchorPos(LayoutRect* rect, Vec2 to, float duration);
std::shared_ptr<ValueTween<float>> AnchorPosX(LayoutRect* rect, float x, float duration);
std::shared_ptr<ValueTween<float>> AnchorPosY(LayoutRect* rect, float y, float duration);

}  // namespace engine::tweens
