/*
 * Builds tweens of an object's position, scale and rotation. Each function supplies a getter and a
 * setter for one property, and OfObject wraps them around a handle, ties the tween to the object
 * and adds it to the TweenManager of the object's world. World variants go through the world
 * position or rotation, and local ones through the values relative to the parent.
 */
#include "platform/tween/transform_tweens.h"

#include "platform/core/world.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/value_tweens.h"

namespace engine::tweens {

namespace {

// A tween of one property of an object, read and written through the object's handle.
template <class T, class Get, class Set>
std::shared_ptr<ValueTween<T>> OfObject(SceneObject* object, T to, float duration, Get get,
                                        Set set) {
    // There is no world to take a manager from here; a stopped tween still gives callers something
    // to chain settings on.
    if (!object) return Stopped<T>();
    // The closures hold a handle, not the pointer, because the tween can outlive the object. Once
    // the handle is empty, the getter yields a default value and the setter does nothing.
    Handle<SceneObject> h = object->GetHandle();
    auto getter = [h, get]() -> T {
        SceneObject* o = h.Get();
        return o ? get(*o) : T{};
    };
    auto setter = [h, set](const T& v) {
        if (SceneObject* o = h.Get()) set(*o, v);
    };
    auto t = std::make_shared<ValueTween<T>>(getter, to, duration, setter);
    // The tie lets TargetsAlive report the object's destruction.
    t->TieTo(object);
    return TweenManager::Of(object->world()).Add(t);
}

}  // namespace

std::shared_ptr<ValueTween<Vec3>> Move(SceneObject* object, Vec3 to, float duration) {
    return OfObject<Vec3>(
        object, to, duration, [](SceneObject& o) { return o.position(); },
        [](SceneObject& o, Vec3 v) { o.SetPosition(v); });
}

std::shared_ptr<ValueTween<float>> MoveX(SceneObject* object, float x, float duration) {
    return OfObject<float>(
        object, x, duration, [](SceneObject& o) { return o.position().x; },
        [](SceneObject& o, float v) {
            // The position is read afresh at every step and only x is replaced, so a MoveY or
            // other code can change the other axes meanwhile.
            Vec3 p = o.position();
            p.x = v;
            o.SetPosition(p);
        });
}

std::shared_ptr<ValueTween<float>> MoveY(SceneObject* object, float y, float duration) {
    return OfObject<float>(
        object, y, duration, [](SceneObject& o) { return o.position().y; },
        [](SceneObject& o, float v) {
            Vec3 p = o.position();
            p.y = v;
            o.SetPosition(p);
        });
}

std::shared_ptr<ValueTween<Vec3>> LocalMove(SceneObject* object, Vec3 to, float duration) {
    return OfObject<Vec3>(
        object, to, duration, [](SceneObject& o) { return o.positionInParent(); },
        [](SceneObject& o, Vec3 v) { o.SetPositionInParent(v); });
}

std::shared_ptr<ValueTween<float>> LocalMoveX(SceneObject* object, float x, float duration) {
    return OfObject<float>(
        object, x, duration, [](SceneObject& o) { return o.positionInParent().x; },
        [](SceneObject& o, float v) {
            // Only x is written back, so a LocalMoveY on the same object can run at the same time.
            Vec3 p = o.positionInParent();
            p.x = v;
            o.SetPositionInParent(p);
        });
}

std::shared_ptr<ValueTween<float>> LocalMoveY(SceneObject* object, float y, float duration) {
    return OfObject<float>(
        object, y, duration, [](SceneObject& o) { return o.positionInParent().y; },
        [](SceneObject& o, float v) {
            Vec3 p = o.positionInParent();
            p.y = v;
            o.SetPositionInParent(p);
        });
}

std::shared_ptr<ValueTween<Vec3>> Scale(SceneObject* object, Vec3 to, float duration) {
    return OfObject<Vec3>(
        object, to, duration, [](SceneObject& o) { return o.scaleInParent(); },
        [](SceneObject& o, Vec3 v) { o.SetScaleInParent(v); });
}

std::shared_ptr<ValueTween<Vec3>> Scale(SceneObject* object, float to, float duration) {
    return Scale(object, Vec3{to, to, to}, duration);
}

std::shared_ptr<ValueTween<float>> Rotate(SceneObject* object, float degrees, float duration) {
    return OfObject<float>(
        object, degrees, duration, [](SceneObject& o) { return o.rotation(); },
        [](SceneObject& o, float v) {
            // The object takes a rotation relative to its parent, so the parent's world rotation
            // is subtracted: 90 degrees under a parent at 30 is stored as 60. The parent is read
            // at every step, so its own turning meanwhile is compensated.
            o.SetRotationInParent(v - (o.parent() ? o.parent()->rotation() : 0.0f));
        });
}

std::shared_ptr<ValueTween<float>> LocalRotate(SceneObject* object, float degrees, float duration) {
    // Start and steps are both relative to the parent, so a turning parent carries the object
    // along, unlike in Rotate.
    return OfObject<float>(
        object, degrees, duration, [](SceneObject& o) { return o.rotationInParent(); },
        [](SceneObject& o, float v) { o.SetRotationInParent(v); });
}

}  // namespace engine::tweens
