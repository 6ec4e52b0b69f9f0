#pragma once
// Resources loaded by path from the shipped data folder: sprites ("Sprites/icon/arrow" ->
// Sprites/icon/arrow.svg or .png), materials (.json), audio clips (.wav or .ogg) and templates
// (scene objects built by code registered under a path). A failure is remembered as
// LastError() and gives an empty result; callers log it in their own words.
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/sound_clip.h"
#include "platform/render/assets.h"

namespace engine {

class SceneObject;
class World;

class Resources {
  public:
    static std::shared_ptr<Sprite> LoadSprite(const std::string& path);
    static std::shared_ptr<Material> LoadMaterial(const std::string& path);
    static std::shared_ptr<SoundClip> LoadSoundClip(const std::string& path);
    // The template object of this path in the world (built once, then shared), or nullptr.
    static SceneObject* LoadTemplate(World& world, const std::string& path);

    template <class T>
    static auto Load(const std::string& path);

    // Code that builds a template: it gets an empty template root to fill.
    using TemplateBuilder = std::function<void(World&, SceneObject& root)>;
    static void RegisterTemplate(const std::string& path, TemplateBuilder build);

    static const std::string& LastError();
    // Forgets loaded sprites, materials and clips (tests that switch the shipped data folder).
    static void ClearCache();
};

template <>
inline auto Resources::Load<Sprite>(const std::string& path) {
    return LoadSprite(path);
}
template <>
inline auto Resources::Load<Material>(const std::string& path) {
    return LoadMaterial(path);
}
template <>
inline auto Resources::Load<SoundClip>(const std::string& path) {
    return LoadSoundClip(path);
}

}  // namespace engine
