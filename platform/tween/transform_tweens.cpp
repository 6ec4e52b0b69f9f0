#include "platform/tween/transform_tweens.h"

#include "platform/core/world.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/value_tweens.h"

namespace engine::tweens {

namespace {

// A tween of one property of an object, read and written through the object's handle.
template <class T, class Get, class Set>
std::shared_ptr<ValueTween<T>> OfObject(GameObject* object, T to, float duration, Get get,
                                        Set set) {
    if (!object) return Stopped<T>();
    Handle<GameObject> h = object->GetHandle();
    auto getter = [h, get]() -> T {
        GameObject* o = h.Get();
        return o ? get(*o) : T{};
    };
    auto setter = [h, set](const T& v) {
        if (GameObject* o = h.Get()) set(*o, v);
    };
    auto t = std::make_shared<ValueTween<T>>(getter, to, duration, setter);
    t->SetLink(object);
    return TweenManager::Of(object->world()).Add(t);
}

}  // namespace

std::shared_ptr<ValueTween<Vec3>> Move(GameObject* object, Vec3 to, float duration) {
    return OfObject<Vec3>(
        object, to, duration, [](GameObject& o) { return o.position(); },
        [](GameObject& o, Vec3 v) { o.SetPosition(v); });
}

std::shared_ptr<ValueTween<float>> MoveX(GameObject* object, float x, float duration) {
    return OfObject<float>(
        object, x, duration, [](GameObject& o) { return o.position().x; },
        [](GameObject& o, float v) {
            Vec3 p = o.position();
            p.x = v;
            o.SetPosition(p);
        });
}

std::shared_ptr<ValueTween<float>> MoveY(GameObject* object, float y, float duration) {
    return OfObject<float>(
        object, y, duration, [](GameObject& o) { return o.position().y; },
        [](GameObject& o, float v) {
            Vec3 p = o.position();
            p.y = v;
            o.SetPosition(p);
        });
}

std::shared_ptr<ValueTween<Vec3>> LocalMove(GameObject* object, Vec3 to, float duration) {
    return OfObject<Vec3>(
        object, to, duration, [](GameObject& o) { return o.localPosition(); },
        [](GameObject& o, Vec3 v) { o.SetLocalPosition(v); });
}

std::shared_ptr<ValueTween<float>> LocalMoveX(GameObject* object, float x, float duration) {
    return OfObject<float>(
        object, x, duration, [](GameObject& o) { return o.localPosition().x; },
        [](GameObject& o, float v) {
            Vec3 p = o.localPosition();
            p.x = v;
            o.SetLocalPosition(p);
        });
}

std::shared_ptr<ValueTween<float>> LocalMoveY(GameObject* object, float y, float duration) {
    return OfObject<float>(
        object, y, duration, [](GameObject& o) { return o.localPosition().y; },
        [](GameObject& o, float v) {
            Vec3 p = o.localPosition();
            p.y = v;
            o.SetLocalPosition(p);
        });
}

std::shared_ptr<ValueTween<Vec3>> Scale(GameObject* object, Vec3 to, float duration) {
    return OfObject<Vec3>(
        object, to, duration, [](GameObject& o) { return o.localScale(); },
        [](GameObject& o, Vec3 v) { o.SetLocalScale(v); });
}

std::shared_ptr<ValueTween<Vec3>> Scale(GameObject* object, float to, float duration) {
    return Scale(object, Vec3{to, to, to}, duration);
}

std::shared_ptr<ValueTween<float>> Rotate(GameObject* object, float degrees, float duration) {
    return OfObject<float>(
        object, degrees, duration, [](GameObject& o) { return o.rotation(); },
        [](GameObject& o, float v) {
            o.SetLocalRotation(v - (o.parent() ? o.parent()->rotation() : 0.0f));
        });
}

std::shared_ptr<ValueTween<float>> LocalRotate(GameObject* object, float degrees, float duration) {
    return OfObject<float>(
        object, degrees, duration, [](GameObject& o) { return o.localRotation(); },
        [](GameObject& o, float v) { o.SetLocalRotation(v); });
}

}  // namespace engine::tweens
