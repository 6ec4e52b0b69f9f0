#pragma once
// Where audio sources send their sound. The default backend plays nothing and keeps a log of
// what was asked, which tests read; the SDL backend plays through SDL_mixer.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/sound_clip.h"

namespace engine {

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // A voice id that Stop and IsPlaying understand, or 0 when nothing plays.
    virtual int Play(const SoundClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;

    static AudioBackend& Get();
    // Installs a backend (nullptr: the silent one). The caller keeps it alive.
    static void Set(AudioBackend* backend);
};

// The silent backend: remembers each request.
class SilentAudioBackend : public AudioBackend {
  public:
    struct Request {
        std::string clip;
        float volume;
        bool loop;
    };
    int Play(const SoundClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetVolume(int, float) override {}
    void SetPaused(int, bool) override {}

    std::vector<Request> requests;
    std::vector<int> playing;

  private:
    int nextVoice_ = 1;
};

}  // namespace engine
