#pragma once
// Tweens of a component's colour, alpha and fill amount: sprite renderers, text meshes and any
// other component with a public `color` (Color) or `fillAmount` (float) member, such as
// interface images and texts. Each reads its start when it starts, is linked to the component
// (killed once it or its object is destroyed) and belongs to its world. A null component gives
// a tween that has already stopped.
#include <concepts>
#include <memory>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"
#include "platform/tween/tween_manager.h"
#include "platform/tween/value_tween.h"
#include "platform/tween/value_tweens.h"

namespace engine::tweens {

template <class C>
concept Coloured = std::derived_from<C, Component> && requires(C& c) {
    { c.color } -> std::convertible_to<Color>;
    c.color = Color{};
};

template <class C>
concept Fillable = std::derived_from<C, Component> && requires(C& c) {
    { c.fillAmount } -> std::convertible_to<float>;
    c.fillAmount = 0.0f;
};

namespace detail {
template <class T, class C, class Get, class Set>
std::shared_ptr<ValueTween<T>> OfComponent(C* component, T to, float duration, Get get, Set set) {
    if (!component || !component->sceneObject()) return Stopped<T>();
    Handle<C> h = component->template HandleOf<C>();
    auto getter = [h, get]() -> T {
        C* c = h.Get();
        return c ? get(*c) : T{};
    };
    auto setter = [h, set](const T& v) {
        if (C* c = h.Get()) set(*c, v);
    };
    auto t = std::make_shared<ValueTween<T>>(getter, to, duration, setter);
    t->TieTo(component);
    return TweenManager::Of(component->sceneObject()->world()).Add(t);
}
}  // namespace detail

// The whole colour, alpha included.
template <Coloured C>
std::shared_ptr<ValueTween<Color>> Colour(C* component, Color to, float duration) {
    return detail::OfComponent<Color>(
        component, to, duration, [](C& c) { return Color(c.color); },
        [](C& c, const Color& v) { c.color = v; });
}

// The alpha alone; red, green and blue stay as they are at every step.
template <Coloured C>
std::shared_ptr<ValueTween<float>> Fade(C* component, float alpha, float duration) {
    return detail::OfComponent<float>(
        component, alpha, duration, [](C& c) { return Color(c.color).a; },
        [](C& c, float a) {
            Color k = c.color;
            k.a = a;
            c.color = k;
        });
}

// The filled share of an image, in [0, 1].
template <Fillable C>
std::shared_ptr<ValueTween<float>> Fill(C* component, float amount, float duration) {
    return detail::OfComponent<float>(
        component, amount, duration, [](C& c) { return static_cast<float>(c.fillAmount); },
        [](C& c, float v) { c.fillAmount = v; });
}

}  // namespace engine::tweens
