#include "platform/sdl/sdl_audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/io/file_io.h"

namespace engine {

namespace {
constexpr int kChannels = 16;
int MixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

bool SdlAudioBackend::Open() {
    if (open_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log::Warn("no sound: {}", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log::Warn("no sound: {}", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    channelVoice_.assign(kChannels, 0);
    channelPaused_.assign(kChannels, false);
    open_ = true;
    return true;
}

void SdlAudioBackend::Close() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    channelVoice_.clear();
    channelPaused_.clear();
    allPaused_ = false;
    open_ = false;
}

Mix_Chunk* SdlAudioBackend::Decode(const SoundClip& clip) {
    auto it = chunks_.find(clip.file);
    if (it != chunks_.end()) return it->second;
    // Read through the file guard (regular files only, at most 32 MiB), decoded from memory.
    Mix_Chunk* chunk = nullptr;
    std::string why;
    if (const auto bytes = io::ReadFile(clip.file, &why)) {
        if (SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())))
            chunk = Mix_LoadWAV_RW(source, 1);
    } else {
        Mix_SetError("%s", why.c_str());
    }
    if (!chunk) log::Error("can't play sound {} from {}: {}", clip.path, clip.file, Mix_GetError());
    chunks_[clip.file] = chunk;
    return chunk;
}

int SdlAudioBackend::Play(const SoundClip& clip, float volume, bool loop) {
    if (!open_) return 0;
    Mix_Chunk* chunk = Decode(clip);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {  // every channel busy: add some
        int n = Mix_AllocateChannels(-1) + 8;
        Mix_AllocateChannels(n);
        channelVoice_.resize(static_cast<std::size_t>(n), 0);
        channelPaused_.resize(static_cast<std::size_t>(n), false);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0) return 0;
    }
    Mix_Volume(channel, MixVolume(volume));
    int voice = nextVoice_++;
    channelVoice_[static_cast<std::size_t>(channel)] = voice;
    channelPaused_[static_cast<std::size_t>(channel)] = false;
    if (allPaused_) Mix_Pause(channel);
    return voice;
}

int SdlAudioBackend::ChannelOf(int voice) const {
    if (voice <= 0) return -1;
    for (std::size_t ch = 0; ch < channelVoice_.size(); ++ch)
        if (channelVoice_[ch] == voice) return static_cast<int>(ch);
    return -1;
}

void SdlAudioBackend::Stop(int voice) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channelVoice_[static_cast<std::size_t>(ch)] = 0;
}

bool SdlAudioBackend::IsPlaying(int voice) const {
    int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

void SdlAudioBackend::SetPaused(int voice, bool paused) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    channelPaused_[static_cast<std::size_t>(ch)] = paused;
    if (paused)
        Mix_Pause(ch);
    else if (!allPaused_)
        Mix_Resume(ch);
}

void SdlAudioBackend::PauseAll(bool paused) {
    if (!open_ || allPaused_ == paused) return;
    allPaused_ = paused;
    for (std::size_t ch = 0; ch < channelVoice_.size(); ++ch) {
        if (paused)
            Mix_Pause(static_cast<int>(ch));
        else if (!channelPaused_[ch])
            Mix_Resume(static_cast<int>(ch));
    }
}

}  // namespace engine
