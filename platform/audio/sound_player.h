#pragma once
// A source of sound on a scene object: one clip played (looping or not), and one-shots.
#include <memory>

#include "platform/audio/sound_clip.h"
#include "platform/core/component.h"

namespace engine {

class SoundPlayer : public ComponentOf<SoundPlayer> {
  public:
    std::shared_ptr<SoundClip> clip;
    float volume = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnWake = false;

    void Play();
    void Stop();
    void Pause();
    void Resume();
    bool isPlaying() const;
    void PlayOneShot(const std::shared_ptr<SoundClip>& oneShot, float volumeScale = 1.0f);
    // Applies a changed volume or mute to the playing clip.
    void ApplyVolume();

    void Wake() override;
    void OnDestroy() override;

  private:
    int voice_ = 0;
    bool paused_ = false;
};

}  // namespace engine
