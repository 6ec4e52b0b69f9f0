/*
 * Keeps at most one clip voice on the current AudioBackend; voice_ is its id, or 0 for none. Pause
 * and Resume act on that voice, and Stop, also run by Play and on destruction, forgets it.
 */
#include "platform/audio/sound_player.h"

#include "platform/audio/audio_backend.h"

namespace engine {

void SoundPlayer::Wake() {
    if (playOnWake) Play();
}

void SoundPlayer::OnDestroy() {
    Stop();
}

void SoundPlayer::Play() {
    Stop();
    // The old voice is already stopped here, so Play without a clip still ends the previous sound.
    if (!clip) return;
    voice_ = AudioBackend::Get().Play(*clip, mute ? 0.0f : volume, loop);
}

void SoundPlayer::Stop() {
    if (voice_) AudioBackend::Get().Stop(voice_);
    voice_ = 0;
    paused_ = false;
}

void SoundPlayer::Pause() {
    if (!voice_) return;
    AudioBackend::Get().SetPaused(voice_, true);
    paused_ = true;
}

void SoundPlayer::Resume() {
    if (!paused_) return;
    paused_ = false;
    AudioBackend::Get().SetPaused(voice_, false);
}

bool SoundPlayer::isPlaying() const {
    return voice_ != 0 && !paused_ && AudioBackend::Get().IsPlaying(voice_);
}

void SoundPlayer::PlayOneShot(const std::shared_ptr<SoundClip>& oneShot, float volumeScale) {
    if (!oneShot || mute) return;
    // Mute and volume are taken once, at the start: a later ApplyVolume does not change a
    // one-shot.
    AudioBackend::Get().Play(*oneShot, volume * volumeScale, false);
}

void SoundPlayer::ApplyVolume() {
    if (voice_) AudioBackend::Get().SetVolume(voice_, mute ? 0.0f : volume);
}

}  // namespace engine
