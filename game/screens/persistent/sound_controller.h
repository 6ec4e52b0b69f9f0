#pragma once
// The game's audio, two persistent components: SoundController plays the short effects (button
// click, win, the link sounds of a move, the hint) while the sound switch is on, and
// BgMusicController plays the looping music. A second copy of either destroys itself.
#include <memory>

#include "platform/audio/sound_clip.h"
#include "platform/audio/sound_player.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace UIManager {

class SoundController : public engine::ComponentOf<SoundController> {
  public:
    static SoundController* instance;

    std::shared_ptr<engine::SoundClip> buttonClicked, win, link_1, link_2, tip;
    engine::Handle<engine::SoundPlayer> thisAudio;

    void Wake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void PlayOneShot(const std::shared_ptr<engine::SoundClip>& clip);
    void PlayButtonClicked() { PlayOneShot(buttonClicked); }
    void PlayWinSound() { PlayOneShot(win); }
    void PlayLink_1_Sound() { PlayOneShot(link_1); }
    void PlayLink_2_Sound() { PlayOneShot(link_2); }
    void PlayTipSound() { PlayOneShot(tip); }

    // One-shots played since the start (tests read it; the silent backend plays nothing).
    int playedCount() const { return played_; }

  private:
    int played_ = 0;
};

class BgMusicController : public engine::ComponentOf<BgMusicController> {
  public:
    static BgMusicController* instance;

    engine::Handle<engine::SoundPlayer> thisAudio;

    void Wake() override;
    void Start() override;
    void OnDestroy() override;

    void MusicPlay();
    void MusicStop();
    void CheckPlayBackgroundMusic();
    bool playing() const { return playing_; }

  private:
    bool playing_ = false;
};

// The sound object of the start scene: both controllers with their clips and sources.
void CreateSoundObjects(engine::World& world);

}  // namespace UIManager
