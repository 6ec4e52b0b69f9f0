/*
 * Calls on a voice number act on its kept record while one exists, and otherwise reach the mixer
 * through Real(). Poll() turns the records into mixer voices once, pairing the numbers so that
 * those callers hold stay valid.
 */
#include "app/web/page_audio.h"

namespace app::web {

void PageAudio::Poll(bool soundAllowed) {
    if (allowed_ || !soundAllowed) return;
    allowed_ = true;
    for (const auto& [voice, kept] : kept_) {
        const int real = mixer_.Play(kept.clip, kept.volume, true);
        // Started first, then paused, so that a later SetPaused(false) has a mixer voice to
        // resume.
        if (kept.paused) mixer_.SetPaused(real, true);
        started_[voice] = real;
    }
    // A record left here would catch later Stop and volume calls before the mixer's voice.
    kept_.clear();
}

int PageAudio::LoopsStartedPlaying() const {
    int n = 0;
    for (const auto& [kept, real] : started_) n += mixer_.IsPlaying(real) ? 1 : 0;
    return n;
}

int PageAudio::Real(int voice) const {
    const auto it = started_.find(voice);
    return it != started_.end() ? it->second : voice;
}

int PageAudio::Play(const engine::SoundClip& clip, float volume, bool loop) {
    if (allowed_) return mixer_.Play(clip, volume, loop);
    if (!loop) return 0;  // could not be heard
    const int voice = nextKept_++;
    kept_[voice] = {clip, volume, false};
    return voice;
}

void PageAudio::Stop(int voice) {
    // Erased before Poll() runs, the loop never starts.
    if (kept_.erase(voice)) return;
    mixer_.Stop(Real(voice));
}

bool PageAudio::IsPlaying(int voice) const {
    // A kept loop counts as playing, even a paused one.
    return kept_.count(voice) != 0 || mixer_.IsPlaying(Real(voice));
}

void PageAudio::SetVolume(int voice, float volume) {
    if (auto it = kept_.find(voice); it != kept_.end())
        it->second.volume = volume;
    else
        mixer_.SetVolume(Real(voice), volume);
}

void PageAudio::SetPaused(int voice, bool paused) {
    if (auto it = kept_.find(voice); it != kept_.end())
        it->second.paused = paused;
    else
        mixer_.SetPaused(Real(voice), paused);
}

}  // namespace app::web
