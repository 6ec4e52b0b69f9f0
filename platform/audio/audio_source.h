#pragma once
// A source of sound on a scene object: one clip played (looping or not), and one-shots.
#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace engine {

class AudioSource : public ComponentOf<AudioSource> {
  public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
    // Applies a changed volume or mute to the playing clip.
    void ApplyVolume();

    void Awake() override;
    void OnDestroy() override;

  private:
    int voice_ = 0;
    bool paused_ = false;
};

}  // namespace engine
