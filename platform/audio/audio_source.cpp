/*
 * Plays one clip at a time through the current AudioBackend, with voice_ naming its voice and 0
 * meaning none. Play stops the old voice first, and destruction stops the last.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/audio_backend.h"

namespace engine {

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    // A muted clip still starts, at volume 0, so that ApplyVolume can make it heard later.
    voice_ = AudioBackend::Get().Play(*clip, mute ? 0.0f : volume, loop);
}

void AudioSource::Stop() {
    if (voice_) AudioBackend::Get().Stop(voice_);
    voice_ = 0;
    paused_ = false;
}

void AudioSource::Pause() {
    if (!voice_) return;
    AudioBackend::Get().SetPaused(voice_, true);
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    AudioBackend::Get().SetPaused(voice_, false);
}

bool AudioSource::isPlaying() const {
    return voice_ != 0 && !paused_ && AudioBackend::Get().IsPlaying(voice_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || mute) return;
    // The voice id is dropped, so Stop, Pause and ApplyVolume do not reach a one-shot.
    AudioBackend::Get().Play(*oneShot, volume * volumeScale, false);
}

void AudioSource::ApplyVolume() {
    if (voice_) AudioBackend::Get().SetVolume(voice_, mute ? 0.0f : volume);
}

}  // namespace engine
