#include "servicelib/ads/presentation/common_ui.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/core/routine.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "servicelib/ads/timers/timer.h"

namespace VantorLib {

namespace {

// The share of a scene load after which it only waits to be switched on.
constexpr float kReadyProgress = 0.9f;

engine::Routine LoadSceneOverFrames(engine::World* world, CommonUI::SceneSetup setup,
                                    engine::Handle<CommonUI> ui) {
    // The engine builds a scene in one go: the first frame stands for the load up to the
    // ready share, the scene is switched on at the end of the next.
    if (CommonUI* self = ui.Get()) self->SetValue(static_cast<int>(kReadyProgress * 100));
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    world->LoadScene(setup);
}

}  // namespace

int CommonUI::Value() const {
    const engine::Image* image = loadImage.Get();
    if (!image) return 0;
    return static_cast<int>(std::floor(image->fillAmount * 100.0f));
}

void CommonUI::SetValue(int value) {
    if (engine::Image* image = loadImage.Get()) image->fillAmount = static_cast<float>(value) / 100;
}

void CommonUI::LoadingActive() {
    engine::SceneObject* overlay = Loading.Get();
    if (!overlay) return;
    overlay->SetActiveFlag(true);
    Timer* guard = Timer::createTimer(world(), "Wait60SecondFinishedTimer");
    if (!guard) return;
    engine::Handle<engine::SceneObject> loading = Loading;
    guard->startTiming(LoadingGuardSeconds, [loading] {
        engine::SceneObject* o = loading.Get();
        if (o && o->activeFlag()) o->SetActiveFlag(false);
    });
}

void CommonUI::LoadingInactive() {
    if (engine::SceneObject* overlay = Loading.Get()) overlay->SetActiveFlag(false);
}

void CommonUI::LoadNextScene(const std::string& sceneName) {
    auto found = Scenes().find(sceneName);
    if (found == Scenes().end()) {
        engine::log::Error("--LoadNextScene: no scene named \"{}\"", sceneName);
        return;
    }
    if (engine::SceneObject* overlay = Loading.Get()) overlay->SetActiveFlag(true);
    StartRoutine(LoadSceneOverFrames(&world(), found->second, HandleOf<CommonUI>()));
}

std::map<std::string, CommonUI::SceneSetup>& CommonUI::Scenes() {
    static std::map<std::string, SceneSetup> scenes;
    return scenes;
}

void CommonUI::RegisterScene(const std::string& name, SceneSetup setup) {
    Scenes()[name] = std::move(setup);
}

void CommonUI::ClearScenes() {
    Scenes().clear();
}

}  // namespace VantorLib
