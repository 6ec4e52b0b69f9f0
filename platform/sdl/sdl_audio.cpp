/*
 * Plays sounds through SDL_mixer and hands back voice numbers by which the other calls find a
 * sound again. Play tries the single music stream through StreamOf, then falls back to a chunk
 * from Decode on a free channel. ChannelOf finds a voice by searching channelVoice_, whose index
 * is the mixer's channel number, so that vector and channelPaused_ must grow with the mixer's
 * channels. Pausing has two layers, one per voice and one for all, and a sound runs only when
 * neither holds it.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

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
        // Close returns early while open_ is false, so the subsystem started above has to be given
        // back here.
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
    // Playback stops before the chunks and streams are freed, since the mixer would still be
    // reading them, and they are freed before the mixer closes.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    chunks_.clear();
    for (auto& [file, music] : streams_)
        if (music) Mix_FreeMusic(music);
    streams_.clear();
    streamVoice_ = 0;
    streamPaused_ = false;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    channelVoice_.clear();
    channelPaused_.clear();
    allPaused_ = false;
    open_ = false;
}

// Returns the file's cached chunk, decoding it on first use. The map owns the chunk until Close,
// so callers must not free it. A failure is stored as null, so a bad file is read and logged once.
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

namespace {
// The file opened for the mixer to read as it plays, with the file guard's refusals: a regular
// file only (opened without waiting, so that a FIFO never blocks) and, here, only one long
// enough to stream. Null otherwise.
SDL_RWops* OpenLongFile(const std::string& file, std::size_t longerThan) {
    // The checks run on the open descriptor, not on the path, so the file measured is the one that
    // gets read. With a limit of 262144 bytes, a file of exactly that size is refused.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<std::uintmax_t>(info.st_size) <= longerThan) {
        ::close(fd);
        return nullptr;
    }
    FILE* fp = ::fdopen(fd, "rb");
    if (!fp) {
        ::close(fd);
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromFP(fp, SDL_TRUE);
    if (!source) std::fclose(fp);
    return source;
}
}  // namespace

Mix_Music* SdlAudioBackend::StreamOf(const SoundClip& clip) {
    if (auto it = streams_.find(clip.file); it != streams_.end()) return it->second;
    // Inserts a null entry first, so a file that is too short or fails to load is not tried again
    // for streaming.
    Mix_Music*& music = streams_[clip.file];
    // Short (or unreadable): a channel's. The mixer reads the file as it plays.
    if (SDL_RWops* source = OpenLongFile(clip.file, kStreamBytes)) {
        music = Mix_LoadMUS_RW(source, 1);
        // Decoded onto a channel instead (which logs it if that fails too).
        if (!music) log::Debug("sound {} does not stream: {}", clip.path, Mix_GetError());
    }
    return music;
}

int SdlAudioBackend::Play(const SoundClip& clip, float volume, bool loop) {
    if (!open_) return 0;
    // A stream that ends by itself leaves its voice behind, and the slot is freed here. A paused
    // stream still counts as playing and keeps it.
    if (streamVoice_ != 0 && Mix_PlayingMusic() == 0) streamVoice_ = 0;  // it has ended
    if (streamVoice_ == 0)
        if (Mix_Music* music = StreamOf(clip)) {
            if (Mix_PlayMusic(music, loop ? -1 : 0) == 0) {
                Mix_VolumeMusic(MixVolume(volume));
                streamVoice_ = nextVoice_++;
                streamPaused_ = false;
                if (allPaused_) Mix_PauseMusic();
                return streamVoice_;
            }
        }
    Mix_Chunk* chunk = Decode(clip);
    if (!chunk) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {  // every channel busy: add some
        // Passing -1 only asks for the current count, so 16 channels become 24. New slots hold
        // voice 0, meaning none.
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

std::size_t SdlAudioBackend::decodedBytes() const {
    std::size_t bytes = 0;
    for (const auto& [file, chunk] : chunks_)
        if (chunk) bytes += chunk->alen;
    return bytes;
}

// A finished sound keeps its number here until its channel is reused, so finding a channel does
// not mean the voice still plays. Voice 0 marks unused slots and must not match one.
int SdlAudioBackend::ChannelOf(int voice) const {
    if (voice <= 0) return -1;
    for (std::size_t ch = 0; ch < channelVoice_.size(); ++ch)
        if (channelVoice_[ch] == voice) return static_cast<int>(ch);
    return -1;
}

void SdlAudioBackend::Stop(int voice) {
    if (voice != 0 && voice == streamVoice_) {
        Mix_HaltMusic();
        streamVoice_ = 0;
        return;
    }
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channelVoice_[static_cast<std::size_t>(ch)] = 0;
}

bool SdlAudioBackend::IsPlaying(int voice) const {
    if (voice != 0 && voice == streamVoice_) return Mix_PlayingMusic() != 0;
    int ch = ChannelOf(voice);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
    if (voice != 0 && voice == streamVoice_) Mix_VolumeMusic(MixVolume(volume));
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

// Records the voice's own pause, so that PauseAll(false) knows which sounds to leave held.
// Resuming while everything is held only clears the mark; PauseAll restarts the sound later.
void SdlAudioBackend::SetPaused(int voice, bool paused) {
    if (voice != 0 && voice == streamVoice_) {
        streamPaused_ = paused;
        if (paused)
            Mix_PauseMusic();
        else if (!allPaused_)
            Mix_ResumeMusic();
        return;
    }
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
    if (streamVoice_ != 0) {
        if (paused)
            Mix_PauseMusic();
        else if (!streamPaused_)
            Mix_ResumeMusic();
    }
    for (std::size_t ch = 0; ch < channelVoice_.size(); ++ch) {
        if (paused)
            Mix_Pause(static_cast<int>(ch));
        else if (!channelPaused_[ch])
            Mix_Resume(static_cast<int>(ch));
    }
}

}  // namespace engine
