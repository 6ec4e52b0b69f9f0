/*
 * Copies a template in advance, parks the copies inactive in a queue and hands them out again on
 * demand. They leave at the head and return at the tail, so the copy idle longest goes out first.
 * Copies in use are not tracked by the queue, so the user has to give them back. They stay
 * children of the parent object, which is how DeletePool finds them.
 */
#include "game/board/pool_manager.h"

#include <vector>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace Tool {

// Without a template both handles stay empty, so a later UseInstance logs an error and returns
// null.
PoolManager::PoolManager(engine::SceneObject* object, int capacity, const std::string& parentName)
    : _parentName(parentName) {
    if (!object) {
        engine::log::Error("PoolManager {}: no template to copy", parentName);
        return;
    }
    _poolObject = object->GetHandle();
    _parentObject = object->world().CreateObject(_parentName)->GetHandle();
    for (int i = 0; i < capacity; ++i) {
        engine::SceneObject* copy = MakeCopy(_parentName + "[" + std::to_string(i) + "]");
        copy->SetActiveFlag(false);
        _poolQueue.push_back(copy->GetHandle());
    }
}

// Both handles must be live here; UseInstance checks them before calling.
engine::SceneObject* PoolManager::MakeCopy(const std::string& name) {
    engine::SceneObject* parent = _parentObject.Get();
    engine::SceneObject* source = _poolObject.Get();
    engine::SceneObject* copy = parent->world().CopyObject(*source, parent);
    copy->name = name;
    return copy;
}

engine::SceneObject* PoolManager::UseInstance(engine::Vec3 pos) {
    engine::SceneObject* parent = _parentObject.Get();
    if (!parent || parent->IsMarkedForDestroy() || !_poolObject) {
        engine::log::Error("PoolManager {}: used after it was deleted", _parentName);
        return nullptr;
    }
    engine::SceneObject* copy = nullptr;
    // A queued copy destroyed by someone else is dropped rather than handed out.
    while (!copy && !_poolQueue.empty()) {
        engine::SceneObject* head = _poolQueue.front().Get();
        _poolQueue.pop_front();
        if (head && !head->IsMarkedForDestroy()) copy = head;
    }
    if (!copy) copy = MakeCopy(_parentName + "[" + std::to_string(_poolCapacity) + "]");
    copy->SetPosition(pos);
    copy->SetActiveFlag(true);
    return copy;
}

// Call once per use: the queue is not searched, so a second call would queue the same copy twice.
void PoolManager::RecycleObject(engine::SceneObject* object) {
    if (!object) return;
    object->SetActiveFlag(false);
    _poolQueue.push_back(object->GetHandle());
}

void PoolManager::RecycleShown(engine::Handle<engine::SceneObject>& copy) {
    engine::SceneObject* object = copy.Get();
    // An inactive copy counts as already returned and is not queued again.
    if (!object || !object->activeFlag()) return;
    RecycleObject(object);
    copy.Reset();
}

void PoolManager::DeletePool() {
    _poolQueue.clear();
    engine::SceneObject* parent = _parentObject.Get();
    if (!parent) return;
    engine::World& world = parent->world();
    // Loops over a copy of the child list, so it does not depend on whether Destroy changes the
    // parent's own list.
    std::vector<engine::SceneObject*> children = parent->children();
    for (engine::SceneObject* child : children) world.Destroy(child);
    world.Destroy(parent);
}

}  // namespace Tool
