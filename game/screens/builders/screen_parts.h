#pragma once
// The building blocks of the screens: interface objects placed on the 750 x 1334 reference
// canvas with the game's art, in the colours of either theme.
#include <functional>
#include <string>

#include "game/screens/user_interface_manager.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"
#include "platform/render/world_text.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace UIManager::parts {

inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vec2 kTop{0.5f, 1.0f};
inline constexpr engine::Vec2 kBottom{0.5f, 0.0f};
inline constexpr engine::Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr engine::Vec2 kTopRight{1.0f, 1.0f};
// The strip at the bottom of every screen where a phone shows its banner (canvas units from
// the bottom edge): nothing that answers a touch lies in it, and bottom-anchored rows keep a
// margin above it.
inline constexpr float kBannerStrip = 100.0f;
inline constexpr float kAboveBanner = kBannerStrip + 20.0f;

// Ink of texts and of the dim overlay in each theme.
engine::Color Ink(bool night);
engine::Color SoftInk(bool night);
// "n_" at night, "d_" by day.
std::string ThemePrefix(bool night);

// An object with a rect transform: at an anchor of its parent, of a size, at a position.
engine::SceneObject* Node(engine::SceneObject* parent, const std::string& name, engine::Vec2 anchor,
                          engine::Vec2 size, engine::Vec2 position = {});
// The same, filling its parent.
engine::SceneObject* Fill(engine::SceneObject* parent, const std::string& name);
// An image of a sprite path under "Sprites/" (a plain rectangle for an empty path).
engine::Image* Img(engine::SceneObject* parent, const std::string& name, const std::string& sprite,
                   engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position = {},
                   engine::Color color = engine::Color::White());
engine::Text* Txt(engine::SceneObject* parent, const std::string& name, engine::Vec2 anchor,
                  engine::Vec2 size, engine::Vec2 position, int fontSize, engine::Color color,
                  engine::TextPlacement alignment = engine::TextPlacement::MiddleCenter);
// A button on an object, calling fn when clicked.
engine::Button* Clicks(engine::SceneObject* object, std::function<void()> fn);
// A dimming overlay over the whole canvas that also keeps touches off what lies under it.
engine::Image* Overlay(engine::SceneObject* parent, bool night);
// The same dimming on an object of its own (whose children then lie over it).
engine::Image* DimOn(engine::SceneObject* object, bool night);
// A round icon button of the theme ("Sprites/icon/n_home"), calling fn when clicked.
engine::Image* IconButton(engine::SceneObject* parent, const std::string& name,
                          const std::string& icon, bool night, engine::Vec2 anchor,
                          engine::Vec2 position, float size, std::function<void()> fn);
// A text button on a pill sprite ("ui/button", "ui/button_gold", "ui/n_button_alt").
engine::Text* PillButton(engine::SceneObject* parent, const std::string& name,
                         const std::string& sprite, engine::Vec2 position, engine::Vec2 size,
                         engine::Color ink, std::function<void()> fn);

// A handler that calls an operation of the screen controller while it lives.
template <class Method>
std::function<void()> Call(UserInterfaceManager* screens, Method method) {
    return [h = screens->HandleOf<UserInterfaceManager>(), method] {
        if (UserInterfaceManager* s = h.Get()) (s->*method)();
    };
}

// The same for an operation of one of its presenters.
template <class Part, class Method>
std::function<void()> CallOn(UserInterfaceManager* screens, Part UserInterfaceManager::*part,
                             Method method) {
    return [h = screens->HandleOf<UserInterfaceManager>(), part, method] {
        if (UserInterfaceManager* s = h.Get()) ((s->*part).*method)();
    };
}

template <class C>
engine::Handle<C> Ref(C* component) {
    return component ? component->template HandleOf<C>() : engine::Handle<C>{};
}
inline Obj Ref(engine::SceneObject* object) {
    return object ? object->GetHandle() : Obj{};
}

}  // namespace UIManager::parts
