/*
 * Scales a canvas from its reference size to the screen, lists it with its world and makes sure
 * that world has a module delivering pointer events.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/ui/ui_input_module.h"

namespace engine {

float CanvasFit::ScaleFactor(float w, float h) const {
    // Keeps zero and negative sizes away from the divisions and logarithms below.
    if (referenceSize.x <= 0 || referenceSize.y <= 0 || w <= 0 || h <= 0) return 1;
    float m = std::clamp(widthHeightMatch, 0.0f, 1.0f);
    float logW = std::log2(w / referenceSize.x);
    float logH = std::log2(h / referenceSize.y);
    // Blending logarithms lets opposite ratios cancel: twice the width and half the height at a
    // match of 0.5 give 1 and -1, so a scale of 1, where a plain average would give 1.25.
    return std::exp2(Lerp(logW, logH, m));
}

float Canvas::ScaleFactor() const {
    const World& w = world();
    if (auto* scaler = sceneObject()->Get<CanvasFit>())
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

void Canvas::Wake() {
    if (world().FindFirstComponent<UiInputModule>()) return;
    // One for the whole run: a canvas kept across scene loads must still get its pointer events.
    SceneObject* module = world().CreateObject("InterfaceInput");
    module->Attach<UiInputModule>();
    world().KeepAcrossSceneLoads(module);
}

}  // namespace engine
