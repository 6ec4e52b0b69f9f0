#include "platform/render/camera.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace engine {

float Camera::HalfWidth() const {
    const World& w = world();
    float aspect = w.screenHeight() > 0
                       ? static_cast<float>(w.screenWidth()) / static_cast<float>(w.screenHeight())
                       : 1.0f;
    return orthographicSize * aspect;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const World& w = world();
    Vec3 c = gameObject()->position();
    float nx = screen.x / static_cast<float>(w.screenWidth()) * 2.0f - 1.0f;
    float ny = screen.y / static_cast<float>(w.screenHeight()) * 2.0f - 1.0f;
    return {c.x + nx * HalfWidth(), c.y + ny * orthographicSize, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 p) const {
    const World& w = world();
    Vec3 c = gameObject()->position();
    float nx = (p.x - c.x) / HalfWidth();
    float ny = (p.y - c.y) / orthographicSize;
    return {(nx + 1.0f) * 0.5f * static_cast<float>(w.screenWidth()),
            (ny + 1.0f) * 0.5f * static_cast<float>(w.screenHeight()), p.z};
}

Camera* Camera::Main(const World& world) {
    for (Camera* cam : world.FindObjectsOfType<Camera>(false))
        if (cam->enabled()) return cam;
    return nullptr;
}

}  // namespace engine
