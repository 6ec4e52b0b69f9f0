/*
 * Holds process-wide switches and finds scene objects by walking the tree under a parent. The
 * lookup by parent name resolves the parent in the current world and hands it to the recursive
 * overload, whose null check covers a parent that was not found.
 */
#include "servicelib/services/state/common.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "servicelib/ads/wire/served_settings.h"

namespace VantorLib {

Common& Common::instance() {
    static Common common;
    return common;
}

void Common::ApplyServed(const ServedSettings& served) {
    if (served.adTest) adTestOpen = *served.adTest;
}

engine::SceneObject* Common::FindObject(const std::string& parentName, const std::string& name) {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    return FindObject(world->Find(parentName), name);
}

engine::SceneObject* Common::FindObject(const engine::SceneObject* parent,
                                        const std::string& name) {
    if (!parent) return nullptr;
    for (engine::SceneObject* child : parent->children()) {
        // Skipping here also hides everything below an object that is about to go.
        if (child->IsMarkedForDestroy()) continue;
        if (child->name == name) return child;
        if (engine::SceneObject* found = FindObject(child, name)) return found;
    }
    return nullptr;
}

}  // namespace VantorLib
