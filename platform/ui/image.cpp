#include "platform/ui/image.h"

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void Image::SetNativeSize() {
    if (!sprite) return;
    if (auto* rt = gameObject()->GetComponent<RectTransform>())
        rt->sizeDelta = {static_cast<float>(sprite->pixelWidth),
                         static_cast<float>(sprite->pixelHeight)};
}

}  // namespace engine
