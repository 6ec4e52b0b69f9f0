#pragma once
// 2-D box colliders and the point query that finds the collider under a world point.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class World;

class BoxHitArea : public ComponentOf<BoxHitArea> {
  public:
    Vec2 size{1, 1};  // in the object's local units
    Vec2 offset;
    // Whether the world point lies inside the box, with the object's position, scale and rotation.
    bool Contains(Vec2 worldPoint) const;
    void Listed(bool on) override;
};

namespace hit_test {
// The first enabled collider (in creation order) of an active object that contains the point;
// a zero-length ray cast. Inactive objects and disabled colliders never hit.
BoxHitArea* AreaAt(const World& world, Vec2 worldPoint);
}  // namespace hit_test

}  // namespace engine
