/*
 * Tests a world point against boxes by taking it into each object's local space, where a rotated
 * box is still axis-aligned. Boxes enter and leave the world's list through Listed.
 */
#include "platform/core/hit_area.h"

#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace engine {

bool BoxHitArea::Contains(Vec2 worldPoint) const {
    Vec3 local = sceneObject()->WorldToLocal(Vec3(worldPoint));
    // Edges count as inside: size 2 with offset 0 accepts x from -1 to 1.
    return std::fabs(local.x - offset.x) <= size.x * 0.5f &&
           std::fabs(local.y - offset.y) <= size.y * 0.5f;
}

void BoxHitArea::Listed(bool on) {
    if (on)
        world().HitAreas().Add(this);
    else
        world().HitAreas().Remove(this);
}

BoxHitArea* hit_test::AreaAt(const World& world, Vec2 worldPoint) {
    for (BoxHitArea* c : world.HitAreas().items())
        if (!c->sceneObject()->IsMarkedForDestroy() && c->Contains(worldPoint)) return c;
    return nullptr;
}

}  // namespace engine
