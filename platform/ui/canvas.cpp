#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/ui_input_module.h"

namespace engine {

float CanvasScaler::ScaleFactor(float w, float h) const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || w <= 0 || h <= 0) return 1;
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float logW = std::log2(w / referenceResolution.x);
    float logH = std::log2(h / referenceResolution.y);
    return std::exp2(Lerp(logW, logH, m));
}

float Canvas::ScaleFactor() const {
    const World& w = world();
    if (auto* scaler = gameObject()->GetComponent<CanvasScaler>())
        return scaler->ScaleFactor(static_cast<float>(w.screenWidth()),
                                   static_cast<float>(w.screenHeight()));
    return 1.0f;
}

void Canvas::Listed(bool on) {
    if (on)
        world().Canvases().Add(this);
    else
        world().Canvases().Remove(this);
}

void Canvas::Awake() {
    if (world().FindObjectOfType<UiInputModule>()) return;
    // One for the whole run: a canvas kept across scene loads must still get its pointer events.
    GameObject* module = world().CreateObject("EventSystem");
    module->AddComponent<UiInputModule>();
    world().DontDestroyOnLoad(module);
}

}  // namespace engine
