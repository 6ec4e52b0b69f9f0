#pragma once
// Persistent one-of-a-kind components (sound, timers, the library's managers): the first copy
// to wake keeps its object across scene loads; a later copy, say from a scene built again,
// destroys its own object.
#include "platform/core/world.h"

namespace engine {

// In Wake: true when self became `instance` (kept across scene loads); false when another
// copy is live and self's object is being destroyed, in which case Wake should stop.
template <class T>
bool ClaimPersistentInstance(T*& instance, T* self) {
    if (instance && instance != self && !instance->IsDestroyed()) {
        self->world().Destroy(self->sceneObject());
        return false;
    }
    instance = self;
    self->world().KeepAcrossSceneLoads(self->sceneObject());
    return true;
}

}  // namespace engine
