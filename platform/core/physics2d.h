#pragma once
// 2-D box colliders and the point query that finds the collider under a world point.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

class World;

class BoxCollider2D : public ComponentOf<BoxCollider2D> {
  public:
    Vec2 size{1, 1};  // in the object's local units
    Vec2 offset;
    // Whether the world point lies inside the box, with the object's position, scale and rotation.
    bool OverlapPoint(Vec2 worldPoint) const;
    void Listed(bool on) override;
};

namespace Physics2D {
// The first enabled collider (in creation order) of an active object that contains the point;
// a zero-length ray cast. Inactive objects and disabled colliders never hit.
BoxCollider2D* OverlapPoint(const World& world, Vec2 worldPoint);
}  // namespace Physics2D

}  // namespace engine
