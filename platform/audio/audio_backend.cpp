/*
 * Hands out the one backend that sources play through: the one given to Set, or a silent one,
 * built on first use, that logs requests.
 */
#include "platform/audio/audio_backend.h"

#include <algorithm>

namespace engine {

namespace {
SilentAudioBackend& Silent() {
    static SilentAudioBackend silent;
    return silent;
}
AudioBackend* g_backend = nullptr;
}  // namespace

AudioBackend& AudioBackend::Get() {
    return g_backend ? *g_backend : Silent();
}
void AudioBackend::Set(AudioBackend* backend) {
    g_backend = backend;
}

int SilentAudioBackend::Play(const SoundClip& clip, float volume, bool loop) {
    requests.push_back({clip.path, volume, loop});
    // Ids start at 1, since 0 means that nothing plays; a looping voice counts as playing until
    // Stop.
    int voice = nextVoice_++;
    if (loop) playing.push_back(voice);  // one-shots end at once: nothing is heard
    return voice;
}

void SilentAudioBackend::Stop(int voice) {
    std::erase(playing, voice);
}

bool SilentAudioBackend::IsPlaying(int voice) const {
    return std::find(playing.begin(), playing.end(), voice) != playing.end();
}

}  // namespace engine
