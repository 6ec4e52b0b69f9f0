#pragma once
// The orthographic main camera of a portrait screen: world half-height `orthographicSize`
// (10 by default), centred on its object. Screen points are pixels with the origin at the
// lower left, as the touch model gives them.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Camera : public ComponentOf<Camera> {
  public:
    float orthographicSize = 10.0f;
    Color backgroundColor = Color::Black();

    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 worldPoint) const;
    float HalfWidth() const;  // world half-width for the current screen aspect

    // The main camera: the first enabled camera of an active object, or nullptr.
    static Camera* Main(const World& world);
};

}  // namespace engine
