/*
 * Maps points between screen pixels and the world for a flat view centred on the camera's object,
 * and finds the camera in use. Both directions go through a range of -1 to 1 across the screen,
 * scaled by the same half sizes, so they undo each other; z passes through unchanged.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace engine {

namespace {
float ScreenAspect(const World& w) {
    return w.screenHeight() > 0
               ? static_cast<float>(w.screenWidth()) / static_cast<float>(w.screenHeight())
               : 1.0f;
}
}  // namespace

float Camera::ViewHalfHeight(float aspect) const {
    // Grows the view on narrow screens: with baseHalfHeight 5, minHalfWidth 4 and aspect 0.5, 4 /
    // 0.5 = 8 wins, and the half width is 8 * 0.5 = 4.
    if (minHalfWidth > 0 && aspect > 0) return std::max(baseHalfHeight, minHalfWidth / aspect);
    return baseHalfHeight;
}

float Camera::ViewHalfHeight() const {
    return ViewHalfHeight(ScreenAspect(world()));
}

float Camera::HalfWidth() const {
    return ViewHalfHeight() * ScreenAspect(world());
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
    const World& w = world();
    Vec3 c = sceneObject()->position();
    float nx = screen.x / static_cast<float>(w.screenWidth()) * 2.0f - 1.0f;
    float ny = screen.y / static_cast<float>(w.screenHeight()) * 2.0f - 1.0f;
    return {c.x + nx * HalfWidth(), c.y + ny * ViewHalfHeight(), screen.z};
}

Vec3 Camera::WorldToScreen(Vec3 p) const {
    const World& w = world();
    Vec3 c = sceneObject()->position();
    float nx = (p.x - c.x) / HalfWidth();
    float ny = (p.y - c.y) / ViewHalfHeight();
    return {(nx + 1.0f) * 0.5f * static_cast<float>(w.screenWidth()),
            (ny + 1.0f) * 0.5f * static_cast<float>(w.screenHeight()), p.z};
}

Camera* Camera::Main(const World& world) {
    for (Camera* cam : world.FindAllComponents<Camera>(false))
        if (cam->enabled()) return cam;
    return nullptr;
}

}  // namespace engine
