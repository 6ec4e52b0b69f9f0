/*
 * Builds the screens' interface objects by stacking small helpers. Node creates a placed object,
 * Img and Txt attach a component to one, and the button helpers add a tap handler on top. Images
 * and texts start out deaf to the pointer, and Clicks turns it back on for an image that should
 * answer. The helpers use the parent without checking it, so it must not be null.
 */
#include "game/screens/builders/screen_parts.h"

#include "platform/core/world.h"
#include "platform/io/resources.h"
#include "platform/ui/layout_rect.h"

namespace UIManager::parts {

// Channels are hex bytes divided by 255.0f to give floats from 0 to 1: 0x3A is 58, so about 0.227.
engine::Color Ink(bool night) {
    return night ? engine::Color{0xF2 / 255.0f, 0xF4 / 255.0f, 0xF8 / 255.0f, 1}
                 : engine::Color{0x3A / 255.0f, 0x41 / 255.0f, 0x52 / 255.0f, 1};
}

engine::Color SoftInk(bool night) {
    return night ? engine::Color{0xB8 / 255.0f, 0xC0 / 255.0f, 0xD0 / 255.0f, 1}
                 : engine::Color{0x5C / 255.0f, 0x63 / 255.0f, 0x73 / 255.0f, 1};
}

std::string ThemePrefix(bool night) {
    return night ? "n_" : "d_";
}

engine::SceneObject* Node(engine::SceneObject* parent, const std::string& name, engine::Vec2 anchor,
                          engine::Vec2 size, engine::Vec2 position) {
    engine::SceneObject* o = parent->world().CreateObject(name, parent);
    o->Attach<engine::LayoutRect>()->Place(anchor, size, position);
    return o;
}

engine::SceneObject* Fill(engine::SceneObject* parent, const std::string& name) {
    engine::SceneObject* o = parent->world().CreateObject(name, parent);
    o->Attach<engine::LayoutRect>()->Stretch();
    return o;
}

engine::Image* Img(engine::SceneObject* parent, const std::string& name, const std::string& sprite,
                   engine::Vec2 anchor, engine::Vec2 size, engine::Vec2 position,
                   engine::Color color) {
    auto* image = Node(parent, name, anchor, size, position)->Attach<engine::Image>();
    // An empty path skips the load and leaves the sprite unset, so only the colour fills the
    // rectangle.
    if (!sprite.empty()) image->sprite = engine::Resources::LoadSprite("Sprites/" + sprite);
    image->color = color;
    // Decoration must not swallow taps meant for what lies under it; callers that want touches set
    // this afterwards.
    image->catchesPointer = false;
    return image;
}

engine::Text* Txt(engine::SceneObject* parent, const std::string& name, engine::Vec2 anchor,
                  engine::Vec2 size, engine::Vec2 position, int fontSize, engine::Color color,
                  engine::TextPlacement alignment) {
    auto* text = Node(parent, name, anchor, size, position)->Attach<engine::Text>();
    text->fontSize = fontSize;
    text->color = color;
    text->alignment = alignment;
    text->catchesPointer = false;
    return text;
}

engine::Button* Clicks(engine::SceneObject* object, std::function<void()> fn) {
    // Img switched this off, so Clicks has to run after it. An object without an image just gets
    // the button.
    if (auto* image = object->Get<engine::Image>()) image->catchesPointer = true;
    auto* button = object->Attach<engine::Button>();
    button->onTap.Add(std::move(fn));
    return button;
}

engine::Image* IconButton(engine::SceneObject* parent, const std::string& name,
                          const std::string& icon, bool night, engine::Vec2 anchor,
                          engine::Vec2 position, float size, std::function<void()> fn) {
    engine::Image* image =
        Img(parent, name, "icon/" + ThemePrefix(night) + icon, anchor, {size, size}, position);
    Clicks(image->sceneObject(), std::move(fn));
    return image;
}

engine::Image* Overlay(engine::SceneObject* parent, bool night) {
    return DimOn(Fill(parent, "Overlay"), night);
}

// Unlike Img, this leaves catchesPointer at the component's own default.
engine::Image* DimOn(engine::SceneObject* o, bool night) {
    auto* image = o->Attach<engine::Image>();
    image->sprite = engine::Resources::LoadSprite("Sprites/ui/white");
    image->color =
        night ? engine::Color{0.05f, 0.07f, 0.1f, 0.6f} : engine::Color{0.2f, 0.22f, 0.26f, 0.35f};
    return image;
}

// Returns the label rather than the pill, so callers can change the wording later. The label is a
// child that ignores the pointer, so a tap on the words still reaches the pill.
engine::Text* PillButton(engine::SceneObject* parent, const std::string& name,
                         const std::string& sprite, engine::Vec2 position, engine::Vec2 size,
                         engine::Color ink, std::function<void()> fn) {
    engine::Image* pill = Img(parent, name, sprite, kCentre, size, position);
    Clicks(pill->sceneObject(), std::move(fn));
    return Txt(pill->sceneObject(), "Text", kCentre, size, {0, 2}, 34, ink);
}

}  // namespace UIManager::parts
