#pragma once
// A small pool of copies of a template object for the short-lived effects of play (the pulse
// on a cell or node, the mark that follows the stroke, the hint numbers). Idle copies are
// inactive and wait in a queue; when it is empty the pool makes one more copy.
#include <deque>
#include <string>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"

namespace Tool {

class PoolManager {
  public:
    // Makes the parent object named parentName and `capacity` idle copies of the template,
    // named parentName[0], parentName[1], ...
    PoolManager(engine::SceneObject* object, int capacity, const std::string& parentName);

    engine::SceneObject* PoolObject() const { return _poolObject.Get(); }
    engine::SceneObject* ParentObject() const { return _parentObject.Get(); }
    int PoolCapacity() const { return _poolCapacity; }
    void PoolCapacity(int capacity) { _poolCapacity = capacity; }
    const std::string& ParentName() const { return _parentName; }
    const std::deque<engine::Handle<engine::SceneObject>>& PoolQueue() const { return _poolQueue; }

    // The copy at the head of the queue (or a new one when it is empty), moved to pos and
    // active. Null only when the pool has been deleted.
    engine::SceneObject* UseInstance(engine::Vec3 pos);
    // Makes the copy inactive and puts it at the tail of the queue.
    void RecycleObject(engine::SceneObject* object);
    // A copy in use that is still shown goes back to the pool and the holder forgets it: back in
    // the pool it may be handed out as another object's copy.
    void RecycleShown(engine::Handle<engine::SceneObject>& copy);
    // Destroys every copy (idle or in use) and the parent object.
    void DeletePool();

  private:
    engine::SceneObject* MakeCopy(const std::string& name);

    engine::Handle<engine::SceneObject> _poolObject;
    engine::Handle<engine::SceneObject> _parentObject;
    int _poolCapacity = 0;  // only names the copies made beyond the first ones
    std::string _parentName;
    std::deque<engine::Handle<engine::SceneObject>> _poolQueue;
};

}  // namespace Tool
