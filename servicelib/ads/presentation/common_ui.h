#pragma once
// The base of screens that show a loading overlay while something slow comes up (a network's
// video player, the next scene): an overlay object, an image whose fill shows progress, and a
// 60-second guard that takes the overlay down if nobody else does.
#include <functional>
#include <map>
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class SceneObject;
class Image;
class World;
}  // namespace engine

namespace VantorLib {

class CommonUI : public engine::ComponentOf<CommonUI> {
  public:
    static constexpr float LoadingGuardSeconds = 60.0f;

    engine::Handle<engine::Image> loadImage;
    engine::Handle<engine::SceneObject> Loading;

    // Progress 0..100 as the image's fill amount (0 and no effect without an image).
    int Value() const;
    void SetValue(int value);

    // Shows the overlay with its guard ("Wait60SecondFinishedTimer"); nothing without one.
    void LoadingActive();
    void LoadingInactive();
    // Shows the overlay and loads a registered scene over the next frames.
    void LoadNextScene(const std::string& sceneName);

    // The scenes LoadNextScene can load, by name.
    using SceneSetup = std::function<void(engine::World&)>;
    static void RegisterScene(const std::string& name, SceneSetup setup);
    static void ClearScenes();

  private:
    static std::map<std::string, SceneSetup>& Scenes();
};

}  // namespace VantorLib
