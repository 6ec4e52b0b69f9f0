/*
 * Answers point queries by moving the point into each collider's local space and comparing it with
 * half the box size. The scan stops at the first hit, so creation order decides between
 * overlapping boxes.
 */
#include "platform/core/physics2d.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"

namespace engine {

bool BoxCollider2D::OverlapPoint(Vec2 worldPoint) const {
    Vec3 local = gameObject()->WorldToLocal(Vec3(worldPoint));
    return std::fabs(local.x - offset.x) <= size.x * 0.5f &&
           std::fabs(local.y - offset.y) <= size.y * 0.5f;
}

void BoxCollider2D::Listed(bool on) {
    if (on)
        world().Colliders().Add(this);
    else
        world().Colliders().Remove(this);
}

BoxCollider2D* Physics2D::OverlapPoint(const World& world, Vec2 worldPoint) {
    // Objects marked for destruction can still be listed, so they are skipped here.
    for (BoxCollider2D* c : world.Colliders().items())
        if (!c->gameObject()->IsMarkedForDestroy() && c->OverlapPoint(worldPoint)) return c;
    return nullptr;
}

}  // namespace engine
