#pragma once
// The SDL_mixer backend of audio sources: every sound (one-shots and the looping music) plays
// on a mixer channel; decoded sounds are kept per file while the backend is open. With
// SDL_AUDIODRIVER=dummy it opens and mixes into nothing, which tests use.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;

namespace engine {

class SdlAudioBackend : public AudioBackend {
  public:
    SdlAudioBackend() = default;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;
    ~SdlAudioBackend() override { Close(); }

    // Opens the audio device; false (logged) when there is none.
    bool Open();
    void Close();
    bool IsOpen() const { return open_; }

    int Play(const SoundClip& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(int voice, bool paused) override;
    // Holds every sound (the application went to the background) and lets them go on; voices
    // paused on their own stay paused.
    void PauseAll(bool paused);

  private:
    Mix_Chunk* Decode(const SoundClip& clip);
    int ChannelOf(int voice) const;

    bool open_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // by file; null: could not be read
    std::vector<int> channelVoice_;                       // the voice on each channel
    std::vector<bool> channelPaused_;                     // paused through SetPaused
    bool allPaused_ = false;
    int nextVoice_ = 1;
};

}  // namespace engine
