// The SDL_mixer backend of audio sources with the dummy audio driver: one-shots end, the music
// loops until stopped, pauses and resumes, streamed rather than held decoded; a file that is
// not a sound plays nothing.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/sound_player.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/io/paths.h"
#include "platform/io/resources.h"
#include "platform/sdl/sdl_audio.h"
#include "support/temp_path.h"

using namespace engine;

namespace {
class SdlAudioTest : public ::testing::Test {
  protected:
    // Paths come first and the cache is emptied after them, so that no clip found under earlier
    // paths is reused. If the device does not open, SetUp returns before the backend is set; gtest
    // then skips the test body but still runs TearDown.
    void SetUp() override {
        paths::Configure(test_support::TempPath("strandix-audio-test").string(),
                         (std::filesystem::path(STRANDIX_SOURCE_DIR) / "assets").string());
        Resources::ClearCache();
        ASSERT_TRUE(audio.Open()) << "SDL_AUDIODRIVER=dummy opens a device";
        AudioBackend::Set(&audio);
    }
    // The global pointer is cleared before the device closes, since it points at a member that
    // dies with the fixture.
    void TearDown() override {
        AudioBackend::Set(nullptr);
        audio.Close();
        Resources::ClearCache();
    }
    SdlAudioBackend audio;
};
}  // namespace

// The source reaches the device through the backend set in SetUp. The world is local, so it is
// destroyed before TearDown takes that backend away. A paused source counts as not playing.
TEST_F(SdlAudioTest, MusicLoopsUntilStoppedAndPausesWithItsSource) {
    World world;
    auto* music = world.CreateObject("music")->Attach<SoundPlayer>();
    music->clip = Resources::LoadSoundClip("Sounds/bgmusic");
    ASSERT_NE(music->clip, nullptr);
    music->loop = true;
    music->Play();
    EXPECT_TRUE(music->isPlaying());
    music->Pause();
    EXPECT_FALSE(music->isPlaying());
    music->Resume();
    EXPECT_TRUE(music->isPlaying());
    music->volume = 0.3f;
    music->ApplyVolume();
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
}

// Twenty sounds are started at once and each must get a voice above 0, as 0 means nothing was
// played. The last one is followed because it is the newest and must be heard even when the
// channels have run out.
TEST_F(SdlAudioTest, OneShotsPlayTogetherAndEnd) {
    auto click = Resources::LoadSoundClip("Sounds/buttonClicked");
    ASSERT_NE(click, nullptr);
    std::vector<int> voices;
    for (int i = 0; i < 20; ++i)
        voices.push_back(audio.Play(*click, 1.0f, false));  // more than the channels
    for (int v : voices) EXPECT_GT(v, 0);
    EXPECT_TRUE(audio.IsPlaying(voices.back()));
    // The click lasts 0.12 s; the mixer's thread may lag on a busy machine.
    for (int waited = 0; waited < 5000 && audio.IsPlaying(voices.back()); waited += 20)
        SDL_Delay(20);
    EXPECT_FALSE(audio.IsPlaying(voices.back()));
}

// The stream is a temporary, so the file is written and closed before Play opens it. The clip is
// built by hand and does not go through the resource cache.
TEST_F(SdlAudioTest, AFileThatIsNotASoundPlaysNothing) {
    auto bad = test_support::TempPath("strandix-not-a-sound", ".wav");
    std::ofstream(bad) << "RIFF but not really";
    SoundClip clip;
    clip.path = "Sounds/broken";
    clip.file = bad.string();
    EXPECT_EQ(audio.Play(clip, 1.0f, false), 0);
    EXPECT_EQ(audio.Play(clip, 1.0f, true), 0);  // remembered, and still nothing
    EXPECT_FALSE(audio.IsPlaying(0));
    std::filesystem::remove(bad);
}

// A voice paused on its own and the hold on everything are separate states: releasing the hold
// lets a and c go on, while b needs its own SetPaused(false). Voices of the same clip are
// independent too, so stopping a leaves b playing.
TEST_F(SdlAudioTest, PausingEverythingHoldsTheMusicAndKeepsOwnPauses) {
    auto music = Resources::LoadSoundClip("Sounds/bgmusic");
    ASSERT_NE(music, nullptr);
    int a = audio.Play(*music, 1.0f, true);
    int b = audio.Play(*music, 1.0f, true);
    audio.SetPaused(b, true);
    audio.PauseAll(true);
    int c = audio.Play(*music, 1.0f, true);  // started while everything is held
    audio.PauseAll(false);
    EXPECT_TRUE(audio.IsPlaying(a));
    EXPECT_TRUE(audio.IsPlaying(c));
    audio.SetPaused(b, false);
    EXPECT_TRUE(audio.IsPlaying(b));
    audio.Stop(a);
    EXPECT_FALSE(audio.IsPlaying(a));
    EXPECT_TRUE(audio.IsPlaying(b));
}

// The count of decoded bytes tells the two ways of playing apart: it stays 0 when the music starts
// and grows only with the click.
TEST_F(SdlAudioTest, TheMusicStreamsWhileShortSoundsAreDecoded) {
    auto music = Resources::LoadSoundClip("Sounds/bgmusic");
    auto click = Resources::LoadSoundClip("Sounds/buttonClicked");
    ASSERT_NE(music, nullptr);
    ASSERT_NE(click, nullptr);
    const int first = audio.Play(*music, 1.0f, true);
    EXPECT_TRUE(audio.IsPlaying(first));
    EXPECT_EQ(audio.decodedBytes(), 0u) << "the music is decoded as it plays";
    EXPECT_GT(audio.Play(*click, 1.0f, false), 0);
    const std::size_t clickBytes = audio.decodedBytes();
    EXPECT_GT(clickBytes, 0u);
    // Stopped and started again, it takes the stream again.
    audio.Stop(first);
    // The first voice was stopped before this, which frees the stream. An unchanged count shows
    // that the restarted music was not decoded whole instead.
    const int again = audio.Play(*music, 1.0f, true);
    EXPECT_TRUE(audio.IsPlaying(again));
    EXPECT_EQ(audio.decodedBytes(), clickBytes);
}
