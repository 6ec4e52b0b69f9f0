#pragma once
// The orthographic main camera of a portrait screen: world half-height `baseHalfHeight`
// (10 by default), centred on its object. Screen points are pixels with the origin at the
// lower left, as the touch model gives them.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class Camera : public ComponentOf<Camera> {
  public:
    float baseHalfHeight = 10.0f;
    // The view widens (a larger half-height) until at least this half-width fits, so that a
    // board laid out for a 9:16 screen is never cut off on a narrower one. 0: no minimum.
    float minHalfWidth = 0.0f;
    Color backgroundColor = Color::Black();

    // The half-height actually shown for a screen of this aspect (width / height).
    float ViewHalfHeight(float aspect) const;
    float ViewHalfHeight() const;

    Vec3 ScreenToWorld(Vec3 screen) const;
    Vec3 WorldToScreen(Vec3 worldPoint) const;
    float HalfWidth() const;  // world half-width for the current screen aspect

    // The main camera: the first enabled camera of an active object, or nullptr.
    static Camera* Main(const World& world);
};

}  // namespace engine
