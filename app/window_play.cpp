/*
 * Plays the levels of one pack in sequence, with the level in `target` as the single record of
 * where the player is. Enter starts a board session and gives it a WindowHost, which sends the
 * board's events back to Solved and PlaySound. Solved schedules a Step to the next level, and keys
 * can call Step sooner. Every level change through Step removes the old board first, which also
 * cancels a scheduled advance.
 */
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
#include "platform/render/particle_system.h"

namespace app {

namespace {
using DataManager::ConstData::ConstDataParameter;

// Passes the board's events to the window's play component.
class WindowHost : public CtrlManager::BoardHost {
  public:
    // Holds a handle instead of a pointer, so board events arriving after the component is gone
    // are dropped.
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

// Writes `error` only on failure; on success it keeps what the caller had in it.
bool LoadPackFiles(const CtrlManager::PlayTarget& target, std::string& error) {
    if (CtrlManager::LoadPackLevels(target)) return true;
    error = "the level files of pack " + std::to_string(target.pack) + " cannot be read from " +
            engine::paths::ShippedDataPath().string();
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

// The pending "Next" is cancelled first. If level 5 was just solved and N is pressed, the key
// moves to 6; the timer left running would then move on to 7.
void WindowPlay::RemoveBoard() {
    CancelInvoke("Next");
    if (auto* controller = world().FindFirstComponent<CtrlManager::ClickManager>(false))
        controller->DeleteManager();
}

void WindowPlay::Step(int by) {
    RemoveBoard();
    // The clamp makes a step past either end re-enter the same level: P on level 1 gives 0,
    // clamped back to 1, and the board is laid out afresh.
    target.level = std::clamp(target.level + by, 1, ConstDataParameter::TotalLevel);
    Enter();
}

void WindowPlay::Solved() {
    engine::log::Info("level {} solved", target.level);
    auto* source = gameObject()->GetComponent<engine::AudioSource>();
    if (!source) source = gameObject()->AddComponent<engine::AudioSource>();
    if (auto clip = engine::Resources::LoadAudioClip("Sounds/win")) source->PlayOneShot(clip);
    Celebrate();
    // The pack's last level schedules nothing, so its solved board stays until a key is pressed.
    if (target.level < ConstDataParameter::TotalLevel) Invoke("Next", 1.5f, [this] { Step(1); });
}

void WindowPlay::Celebrate() {
    // Sparks in the pack colours over the board, gone before the next level comes.
    engine::GameObject* burst = world().CreateObject("Celebration");
    burst->SetLocalPosition({0, 1.5f});
    auto* sparks = burst->AddComponent<engine::ParticleSystem>();
    sparks->sprite = engine::Resources::LoadSprite("Sprites/effect/spark");
    sparks->burstCount = 70;
    sparks->startSpeedMin = 3;
    sparks->startSpeedMax = 9;
    sparks->startSizeMin = 0.25f;
    sparks->startSizeMax = 0.6f;
    sparks->lifetimeMin = 0.7f;
    sparks->lifetimeMax = 1.3f;
    sparks->gravity = -7;
    sparks->startColors.clear();
    for (const char* hex :
         {"E9E73E", "5BE217", "12D7BA", "0099FF", "FF6699", "FF6600", "CC0033", "9900CC"}) {
        // Splits RRGGBB into channels from 0 to 1: "FF6600" gives 255/255 = 1, 102/255 = 0.4 and
        // 0.
        unsigned v = static_cast<unsigned>(std::stoul(hex, nullptr, 16));
        sparks->startColors.push_back({static_cast<float>((v >> 16) & 0xFF) / 255.0f,
                                       static_cast<float>((v >> 8) & 0xFF) / 255.0f,
                                       static_cast<float>(v & 0xFF) / 255.0f, 1});
    }
    sparks->Play();
    engine::Handle<engine::GameObject> handle = burst->GetHandle();
    // At 1.4 s this comes before the 1.5 s advance. RemoveBoard does not cancel it, so the burst
    // is also removed when a key changes the level early, and the handle covers a burst that has
    // already been destroyed.
    Invoke("EndCelebration", 1.4f, [this, handle] {
        if (auto* b = handle.Get()) world().Destroy(b);
    });
}

// N and P are tested before the guard, so they work with no board present or while CanPress is
// false. U, R and H act on the current board and need both a controller and CanPress.
void WindowPlay::OnKey(const std::string& key) {
    auto* controller = world().FindFirstComponent<CtrlManager::ClickManager>(false);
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

// Any sound other than Link1 and Link2 plays the tip clip. The audio source is added on first use
// and then shared with Solved, and a clip that does not load is skipped.
void WindowPlay::PlaySound(CtrlManager::BoardSound sound) {
    const char* path = sound == CtrlManager::BoardSound::Link1   ? "Sounds/link_1"
                       : sound == CtrlManager::BoardSound::Link2 ? "Sounds/link_2"
                                                                 : "Sounds/tip";
    auto* source = gameObject()->GetComponent<engine::AudioSource>();
    if (!source) source = gameObject()->AddComponent<engine::AudioSource>();
    if (auto clip = engine::Resources::LoadAudioClip(path)) source->PlayOneShot(clip);
}

}  // namespace app
