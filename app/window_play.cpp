#include "app/window_play.h"

#include <algorithm>
#include <memory>

#include "game/level/const_data_parameter.h"
#include "game/play/click_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/io/paths.h"
#include "platform/io/resources.h"

namespace app {

namespace {
using DataManager::ConstData::ConstDataParameter;

// Passes the board's events to the window's play component.
class WindowHost : public CtrlManager::BoardHost {
  public:
    explicit WindowHost(engine::Handle<WindowPlay> play) : play_(std::move(play)) {}
    void OnGameOver() override {
        if (auto* p = play_.Get()) p->Solved();
    }
    void PlaySound(CtrlManager::BoardSound sound) override {
        if (auto* p = play_.Get()) p->PlaySound(sound);
    }

  private:
    engine::Handle<WindowPlay> play_;
};
}  // namespace

bool LoadPackFiles(const CtrlManager::PlayTarget& target, std::string& error) {
    if (CtrlManager::LoadPackLevels(target)) return true;
    error = "the level files of pack " + std::to_string(target.pack) + " cannot be read from " +
            engine::paths::StreamingAssetsPath().string();
    return false;
}

void WindowPlay::Start() {
    Enter();
}

void WindowPlay::Enter() {
    // As the level grid enters a level; the board is laid out in the next frame.
    CtrlManager::BoardSession(world()).Begin(target,
                                             std::make_shared<WindowHost>(HandleOf<WindowPlay>()));
    engine::log::Info("level {} of pack {} ({})", target.level, target.pack,
                      target.mode == ConstDataParameter::Mode::Fill ? "fill" : "line");
}

void WindowPlay::RemoveBoard() {
    CancelInvoke("Next");
    if (auto* controller = world().FindObjectOfType<CtrlManager::ClickManager>(false))
        controller->DeleteManager();
}

void WindowPlay::Step(int by) {
    RemoveBoard();
    target.level = std::clamp(target.level + by, 1, ConstDataParameter::TotalLevel);
    Enter();
}

void WindowPlay::Solved() {
    engine::log::Info("level {} solved", target.level);
    auto* source = gameObject()->GetComponent<engine::AudioSource>();
    if (!source) source = gameObject()->AddComponent<engine::AudioSource>();
    if (auto clip = engine::Resources::LoadAudioClip("Sounds/win")) source->PlayOneShot(clip);
    if (target.level < ConstDataParameter::TotalLevel) Invoke("Next", 1.5f, [this] { Step(1); });
}

void WindowPlay::OnKey(const std::string& key) {
    auto* controller = world().FindObjectOfType<CtrlManager::ClickManager>(false);
    if (key == "N") {
        Step(1);
    } else if (key == "P") {
        Step(-1);
    } else if (!controller || !ConstDataParameter::Instance().CanPress) {
        return;
    } else if (key == "U") {
        controller->GoBack();
    } else if (key == "R") {
        controller->Clear();
    } else if (key == "H") {
        controller->GetPrompt();
    }
}

void WindowPlay::PlaySound(CtrlManager::BoardSound sound) {
    const char* path = sound == CtrlManager::BoardSound::Link1   ? "Sounds/link_1"
                       : sound == CtrlManager::BoardSound::Link2 ? "Sounds/link_2"
                                                                 : "Sounds/tip";
    auto* source = gameObject()->GetComponent<engine::AudioSource>();
    if (!source) source = gameObject()->AddComponent<engine::AudioSource>();
    if (auto clip = engine::Resources::LoadAudioClip(path)) source->PlayOneShot(clip);
}

}  // namespace app
