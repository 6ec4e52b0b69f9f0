/*
 * Plays the short effects and the looping music through two separate persistent components, each
 * with its own source. Both obey GameGlobal's soundOpen, but differently: effects test it at every
 * play, while the music follows it only when CheckPlayBackgroundMusic runs, so that must be called
 * after the switch changes. Each Start picks up the SoundPlayer on its own object, which
 * CreateSoundObjects attaches beforehand.
 */
#include "game/screens/persistent/sound_controller.h"

#include "game/level/game_global.h"
#include "platform/core/log.h"
#include "platform/core/persistent.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/io/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_pointer.h"

namespace UIManager {

using DataManager::ConstData::GameGlobal;

SoundController* SoundController::instance = nullptr;
BgMusicController* BgMusicController::instance = nullptr;

namespace {
std::shared_ptr<engine::SoundClip> Clip(const char* name) {
    auto clip = engine::Resources::LoadSoundClip(std::string("Sounds/") + name);
    // A missing clip is only logged; the null result is kept, and PlayOneShot passes over it.
    if (!clip) engine::log::Warn("sound {} not loaded: {}", name, engine::Resources::LastError());
    return clip;
}
}  // namespace

void SoundController::Wake() {
    if (!engine::ClaimPersistentInstance(instance, this)) return;
}

void SoundController::Start() {
    if (auto* source = sceneObject()->Get<engine::SoundPlayer>())
        thisAudio = source->HandleOf<engine::SoundPlayer>();
}

void SoundController::OnDestroy() {
    // A duplicate that lost the claim must leave the first controller's pointer in place.
    if (instance == this) instance = nullptr;
}

void SoundController::Update() {
    // Every interface button clicks when it is released, without each handler asking for it.
    const engine::Input& input = world().input();
    // Only the first finger counts, and only in the frame it lifts, so holding a button makes no
    // sound.
    if (input.fingerCount() < 1 || input.finger(0).phase != engine::FingerStage::Up) return;
    engine::SceneObject* selected = engine::ui_pointer::SelectedObject(world());
    if (!selected) return;
    const auto* button = selected->Get<engine::Button>();
    if (button && button->IsInteractable()) PlayOneShot(buttonClicked);
}

void SoundController::PlayOneShot(const std::shared_ptr<engine::SoundClip>& clip) {
    // Nothing is counted while sound is off. Once it is on, the count rises even without a source
    // or clip, which lets a silent run still be checked.
    if (GameGlobal::instance().soundOpen <= 0) return;
    ++played_;
    if (auto* source = thisAudio.Get(); source && clip) source->PlayOneShot(clip);
}

void BgMusicController::Wake() {
    if (!engine::ClaimPersistentInstance(instance, this)) return;
}

void BgMusicController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void BgMusicController::Start() {
    if (auto* source = sceneObject()->Get<engine::SoundPlayer>())
        thisAudio = source->HandleOf<engine::SoundPlayer>();
    // Must follow the lookup above, because MusicPlay without a source sets the flag but starts
    // nothing.
    CheckPlayBackgroundMusic();
    // Ads neither pause nor resume the music: the mediation core's ad hooks stay empty.
}

void BgMusicController::MusicPlay() {
    // Records that music is wanted, not that a source is really sounding. The switch is not tested
    // here, so calling this directly plays even with sound off.
    playing_ = true;
    if (auto* source = thisAudio.Get()) {
        source->Stop();
        source->Play();
    }
}

void BgMusicController::MusicStop() {
    playing_ = false;
    if (auto* source = thisAudio.Get()) source->Stop();
}

void BgMusicController::CheckPlayBackgroundMusic() {
    if (GameGlobal::instance().soundOpen <= 0)
        MusicStop();
    else
        MusicPlay();
}

void CreateSoundObjects(engine::World& world) {
    // Each controller is tested on its own, so a repeated call adds only the one that is absent.
    if (!SoundController::instance) {
        engine::SceneObject* sound = world.CreateObject("SoundController");
        auto* source = sound->Attach<engine::SoundPlayer>();
        source->volume = 0.8f;
        auto* controller = sound->Attach<SoundController>();
        controller->buttonClicked = Clip("buttonClicked");
        controller->win = Clip("win");
        controller->link_1 = Clip("link_1");
        controller->link_2 = Clip("link_2");
        controller->tip = Clip("tip");
    }
    if (!BgMusicController::instance) {
        engine::SceneObject* music = world.CreateObject("BgMusicController");
        auto* source = music->Attach<engine::SoundPlayer>();
        source->clip = Clip("bgmusic");
        source->loop = true;
        source->volume = 0.5f;
        music->Attach<BgMusicController>();
    }
}

}  // namespace UIManager
