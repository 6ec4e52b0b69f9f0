#pragma once
// The page's sound: SDL_mixer, held back until the browser lets sound play (the player's
// first touch). Until then nothing can be heard, so nothing is decoded: a looping sound (the
// music) is kept and starts at that moment, a short one is dropped. This keeps the music's
// decoding out of the page's first frame.
#include <map>

#include "platform/audio/audio_backend.h"
#include "platform/sdl/sdl_audio.h"

namespace app::web {

class PageAudio : public engine::AudioBackend {
  public:
    explicit PageAudio(engine::SdlAudioBackend& mixer) : mixer_(mixer) {}

    // Called every frame: once sound may play, the kept loops start.
    void Poll(bool soundAllowed);

    int Play(const engine::SoundClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(int voice, bool paused) override;

    // Loops kept until sound may play, and those started then that are still playing.
    int LoopsKept() const { return static_cast<int>(kept_.size()); }
    int LoopsStartedPlaying() const;

  private:
    struct Kept {
        engine::SoundClip clip;
        float volume = 1;
        bool paused = false;
    };
    // Voices handed out before sound was allowed, above any the mixer gives.
    static constexpr int kFirstKeptVoice = 1 << 30;
    int Real(int voice) const;

    engine::SdlAudioBackend& mixer_;
    bool allowed_ = false;
    int nextKept_ = kFirstKeptVoice;
    std::map<int, Kept> kept_;
    std::map<int, int> started_;  // kept voice -> the mixer's voice
};

}  // namespace app::web
