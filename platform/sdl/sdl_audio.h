#pragma once
// The SDL_mixer backend of audio sources: short sounds play on mixer channels, decoded once and
// kept per file while the backend is open; a long one (the music) plays on the mixer's one
// stream, decoded as it plays from its file, since decoded at the device's rate a
// minute and a half of music would take some 16 MB. A second long sound while the stream is
// taken is decoded onto a channel like a short one. With SDL_AUDIODRIVER=dummy it opens and
// mixes into nothing, which tests use.
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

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

    // Bytes of decoded sound held for the channels.
    std::size_t decodedBytes() const;

    // Files larger than this play on the stream when it is free.
    static constexpr std::size_t kStreamBytes = 256u << 10;

  private:
    Mix_Chunk* Decode(const SoundClip& clip);
    // The file's stream when it is long enough for one, else null.
    Mix_Music* StreamOf(const SoundClip& clip);
    int ChannelOf(int voice) const;

    bool open_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;   // by file; null: could not be read
    std::vector<int> channelVoice_;                        // the voice on each channel
    std::vector<bool> channelPaused_;                      // paused through SetPaused
    std::unordered_map<std::string, Mix_Music*> streams_;  // by file; null: not streamed
    int streamVoice_ = 0;                                  // the voice on the stream; 0: free
    bool streamPaused_ = false;                            // paused through SetPaused
    bool allPaused_ = false;
    int nextVoice_ = 1;
};

}  // namespace engine
