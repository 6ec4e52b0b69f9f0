#include "app/window_loop.h"

#include <algorithm>
#include <chrono>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <memory>
#include <thread>

#include "app/ui_script.h"
#include "platform/audio/audio_backend.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/host/desktop_ad_cards.h"
#include "platform/io/paths.h"
#include "platform/render/backend.h"
#include "platform/sdl/sdl_audio.h"

namespace app {

namespace {
// Gives the allocator's free pages back to the system, a couple of seconds after the start
// (the level files parsed, the day's puzzles made on their thread) and every ten seconds after:
// freed memory amid the heap otherwise stays the game's for good.
void ReturnFreeMemory(std::int64_t frame) {
#if defined(__GLIBC__)
    if (frame % 600 == 120) malloc_trim(0);
#else
    (void)frame;
#endif
}

// Holds the sound while the application is paused (the window minimised or left).
class SoundPause : public engine::ComponentOf<SoundPause> {
  public:
    engine::SdlAudioBackend* audio = nullptr;
    void OnAppPauseChanged(bool paused) override {
        if (audio) audio->PauseAll(paused);
    }
};
}  // namespace

int RunWindowLoop(const LoopOptions& options, const SceneSetup& setup) {
    UiScript* script = options.uiScript.get();
    const bool draws = !options.headless || !options.screenshot.empty() || script;
    engine::World world;
    if (options.seed != 0) world.random().Seed(options.seed);

    std::unique_ptr<engine::RenderBackend> backend =
        draws ? engine::CreateSdlBackend() : engine::CreateHeadlessBackend();
    engine::WindowOptions window;
    window.width = options.width;
    window.height = options.height;
    window.offscreen = options.headless;
    window.iconFile = (engine::paths::ShippedDataPath() / "Sprites/icon/strandix.svg").string();
    if (!backend->Init(world, window)) return 1;
    if (script && options.onKey) script->SetKeyListener(options.onKey);
    if (options.onKey)
        backend->SetKeyListener([&world, &options](const std::string& key) {
            world.MarkPictureChanged();
            options.onKey(world, key);
        });

    // Sound: SDL_mixer where a device opens, else the silent backend (logged by the mixer).
    std::unique_ptr<engine::SdlAudioBackend> audio;
    if (options.sound && !options.headless) {
        audio = std::make_unique<engine::SdlAudioBackend>();
        if (audio->Open())
            engine::AudioBackend::Set(audio.get());
        else
            audio.reset();
    }

    bool screenshotFailed = false;
    {
        engine::BackendAttachment attachment(world, *backend);
        // The window draws only the frames whose picture changed; a headless run, a
        // screenshot and a script draw every frame, so that the frame they read is drawn.
        attachment.SetDrawEveryFrame(options.headless || !options.screenshot.empty() || script);
        const bool counted = options.headless || options.frames >= 0;
        int frames = options.frames >= 0 ? options.frames : 60;
        if (!options.screenshot.empty()) frames = std::max(frames, 1);
        attachment.SetAfterRender([&] {
            if (!options.screenshot.empty() && world.clock().frameCount() >= frames)
                screenshotFailed = !backend->Screenshot(options.screenshot);
            if (script) script->AfterRender(*backend);
        });
        if (audio) {
            engine::SceneObject* holder = world.CreateObject("SoundPause");
            holder->Attach<SoundPause>()->audio = audio.get();
            world.KeepAcrossSceneLoads(holder);
        }
        world.LoadScene(setup);
        if (script && options.headless) {
            // A script runs its own number of frames, at the fixed step.
            world.clock().SetFixedStep(1.0f / 60.0f);
            for (script->BeforeFrame(world); !script->done() && !backend->QuitRequested();
                 script->BeforeFrame(world))
                world.Step();
        } else {
            // Counted frames step by the fixed 60th of a second, so that the picture of frame
            // N is the same on any machine; the window's own run steps by the time that passed.
            const bool fixed = counted && !script;
            if (fixed) world.clock().SetFixedStep(1.0f / 60.0f);
            const bool paced = !options.headless && !options.unpaced;
            using Clock = std::chrono::steady_clock;
            auto last = Clock::now();
            for (std::int64_t i = 0; (!fixed || i < frames) && !backend->QuitRequested(); ++i) {
                if (script) {
                    script->BeforeFrame(world);
                    if (script->done()) break;
                }
                auto now = Clock::now();
                double dt = std::chrono::duration<double>(now - last).count();
                last = now;
                if (fixed)
                    world.Step();
                else
                    world.Step(std::min(dt, 0.1));  // a stall does not jump the game far ahead
                ReturnFreeMemory(world.clock().frameCount());
                if (!paced) continue;
                // Paces the loop where the renderer has no vertical sync.
                double budget = 1.0 / std::max(world.clock().targetFramesPerSecond(), 1);
                // Minimised: a few frames a second; an ad card counts down at the full rate.
                if (world.appPaused() && !engine::DesktopAdCards::AnyCardUp(world)) budget = 0.1;
                double spent = std::chrono::duration<double>(Clock::now() - now).count();
                if (spent >= budget) continue;
                if (options.wait)
                    options.wait(budget - spent);
                else
                    std::this_thread::sleep_for(std::chrono::duration<double>(budget - spent));
            }
        }
    }
    engine::AudioBackend::Set(nullptr);
    if (screenshotFailed) return 1;
    if (!options.screenshot.empty()) engine::log::Info("wrote {}", options.screenshot);
    return script ? script->status() : 0;
}

}  // namespace app
