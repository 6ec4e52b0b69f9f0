/*
 * Makes value tweens and sequences and hands each to the world's tween manager, which creates that
 * manager if there is none yet.
 */
#include "platform/tween/value_tweens.h"

#include "platform/tween/tween_manager.h"

namespace engine::tweens {

namespace {
template <class T>
std::shared_ptr<ValueTween<T>> MakeValue(World& world, T from, T to, float duration,
                                         std::function<void(T)> onValue) {
    // The test for an empty callback must sit in this wrapper: ValueTween only checks its own
    // setter, which is never empty here, and calling an empty std::function throws.
    auto setter = [fn = std::move(onValue)](const T& v) {
        if (fn) fn(v);
    };
    // The manager shares ownership, so the tween plays on even if the caller drops the result.
    return TweenManager::Of(world).Add(
        std::make_shared<ValueTween<T>>(from, to, duration, std::move(setter)));
}
}  // namespace

std::shared_ptr<ValueTween<float>> Value(World& world, float from, float to, float duration,
                                         std::function<void(float)> onValue) {
    return MakeValue(world, from, to, duration, std::move(onValue));
}

std::shared_ptr<ValueTween<Vec3>> Value(World& world, Vec3 from, Vec3 to, float duration,
                                        std::function<void(Vec3)> onValue) {
    return MakeValue(world, from, to, duration, std::move(onValue));
}

std::shared_ptr<ValueTween<Color>> Value(World& world, Color from, Color to, float duration,
                                         std::function<void(Color)> onValue) {
    return MakeValue(world, from, to, duration, std::move(onValue));
}

std::shared_ptr<Sequence> NewSequence(World& world) {
    return TweenManager::Of(world).Add(std::make_shared<Sequence>());
}

}  // namespace engine::tweens
