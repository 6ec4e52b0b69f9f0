#include "app/web/web_loop.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "app/scenes.h"
#include "app/web/daily_worker_client.h"
#include "app/web/page_audio.h"
#include "game/level/const_data_parameter.h"
#include "game/main_scene.h"
#include "game/screens/consent_panel.h"
#include "game/screens/user_interface_manager.h"
#include "platform/audio/audio_backend.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/host/clipboard.h"
#include "platform/host/simulated_host.h"
#include "platform/io/paths.h"
#include "platform/render/backend.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/web/persistent_storage.h"
#include "servicelib/services/state/consent.h"

extern "C" void strandix_keep_sdl_helpers();  // app/web/page_library.js

// Whether the browser lets the page's sound play (after the player's first touch).
EM_JS(int, SoundAllowed, (), {
    var sdl = Module.SDL2;
    if (!sdl || !sdl.audioContext) return 0;
    if (sdl.audioContext.state == "running") return 1;
    return 0;
});

// The page's message of a start that failed, in place of the game.
EM_JS(void, ShowPageFailure, (const char* what), {
    if (typeof showFailure == "function") showFailure(UTF8ToString(what));
});

// The page's <html lang>, for the browser's voice, fonts and translation offers.
EM_JS(void, SetPageLanguage, (int chinese),
      { document.documentElement.lang = chinese ? 'zh-Hans' : 'en'; });

// The part of the page's address after '#': a puzzle code a shared link carries. Cut short,
// since a code is short; what it holds is only ever read as a code.
EM_JS(void, PageHashCode, (char* out, int size), {
    var hash = location.hash || "";
    if (hash.charAt(0) == "#") hash = hash.substring(1);
    try {
        hash = decodeURIComponent(hash);
    } catch (e) {
    }
    stringToUTF8(hash.slice(0, 700), out, size);
});

// The link that opens a code: this page's address with the code after '#'.
EM_JS(void, PageCodeLink, (const char* code, char* out, int size),
      { stringToUTF8(location.origin + location.pathname + "#" + UTF8ToString(code), out, size); });

// The browser's clipboard (asynchronous; the page may be refused it).
EM_JS(int, CopyToPageClipboard, (const char* text), {
    if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
    navigator.clipboard.writeText(UTF8ToString(text)).catch(function(){});
    return 1;
});

namespace app::web {

namespace {
constexpr const char* kDataFolder = "/persistent";
constexpr const char* kAssetsFolder = "/assets";

struct Page {
    engine::World world;
    std::unique_ptr<engine::RenderBackend> backend;
    std::unique_ptr<engine::SdlAudioBackend> audio;
    std::unique_ptr<PageAudio> pageAudio;
    std::unique_ptr<engine::BackendAttachment> attachment;
    engine::SimulatedHost host;
    double lastFrame = 0;
    int frames = 0;
    int language = -1;                // the one <html lang> names
    std::string linkedCode;           // the code of the address, once opened
    // A ring indexed by the frame number modulo 120: the 121st frame (frames == 120) overwrites
    // slot 0. Slots not yet reached hold zero.
    std::array<double, 120> spent{};  // milliseconds of the last frames
};
Page* g_page = nullptr;

// The largest portrait game area the browser's window holds, in CSS pixels; the canvas's
// pixels follow the screen's density (the window is made with high density allowed).
void PortraitSize(int& width, int& height) {
    double w = 0, h = 0;
    emscripten_get_element_css_size("#canvas-box", &w, &h);
    // Both sizes start at zero, so an element that reports no size also ends up here, with the 450
    // by 800 default.
    if (w < 64 || h < 64) {
        w = 450;
        h = 800;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
}

void OpenLinkedCode(Page& page) {
    std::array<char, 1024> buffer{};
    PageHashCode(buffer.data(), static_cast<int>(buffer.size()));
    const std::string code = buffer.data();
    if (code.empty() || code == page.linkedCode) return;
    UIManager::UserInterfaceManager* ui = UIManager::UserInterfaceManager::instance;
    if (!ui) return;
    page.linkedCode = code;
    ui->OpenLinkedCode(code);
    page.world.MarkPictureChanged();
}

void Frame() {
    Page& page = *g_page;
    const double now = emscripten_get_now();
    const double dt = page.lastFrame > 0 ? (now - page.lastFrame) / 1000.0 : 1.0 / 60.0;
    page.lastFrame = now;
    // The world steps every animation frame, so that its clocks and timers run as in the
    // window; the attachment draws only the frames whose picture changed.
    if (page.pageAudio) page.pageAudio->Poll(SoundAllowed());
    page.world.Step(std::min(dt, 0.1));  // a stall does not jump the game far ahead
    const int language = DataManager::ConstData::ConstDataParameter::Instance().Language;
    if (language != page.language) {
        page.language = language;
        SetPageLanguage(language == 1);
    }
    page.spent[static_cast<std::size_t>(page.frames) % page.spent.size()] =
        emscripten_get_now() - now;
    if (++page.frames == 1)
        EM_ASM({
            if (Module.onFirstFrame) Module.onFirstFrame();
        });
    else if (page.frames == 2)
        PageShown();
    // A link to a board (…/#CODE) opens it once the start panel is up, and again whenever the
    // address's code changes (another link followed in the same tab).
    if (page.frames >= 30 && page.frames % 15 == 0) OpenLinkedCode(page);
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void*) {
    if (!g_page) return EM_FALSE;
    int width = 0, height = 0;
    PortraitSize(width, height);
    g_page->backend->ResizeWindow(g_page->world, width, height);
    g_page->world.MarkPictureChanged();
    return EM_TRUE;
}

void Begin() {
    EM_ASM({ strandixStartup.savedDataReadMs = performance.now(); });
    engine::paths::Configure(kDataFolder, kAssetsFolder);
    g_page = new Page();  // lives as long as the page
    Page& page = *g_page;
    page.backend = engine::CreateSdlBackend();
    engine::WindowOptions window;
    PortraitSize(window.width, window.height);
    if (!page.backend->Init(page.world, window)) {
        engine::log::Error("the page has no canvas to draw on");
        ShowPageFailure("the browser gave the page no canvas to draw on (is WebGL turned off?)");
        return;
    }
    page.backend->SetKeyListener([](const std::string& key) {
        g_page->world.MarkPictureChanged();
        app::MainSceneKey(g_page->world, key);
    });
    // The browser keeps sound off until the first touch; the page resumes it then.
    page.audio = std::make_unique<engine::SdlAudioBackend>();
    if (page.audio->Open()) {
        page.pageAudio = std::make_unique<PageAudio>(*page.audio);
        engine::AudioBackend::Set(page.pageAudio.get());
    } else {
        page.audio.reset();
    }
    engine::HostActivity::SetCurrent(&page.host);
    // Shared boards go out as links to this page, and the browser's clipboard takes them.
    engine::clipboard::SetWriter(
        [](const std::string& text) { return CopyToPageClipboard(text.c_str()) != 0; });
    UIManager::UserInterfaceManager::SetCodeLink([](const std::string& code) {
        std::array<char, 2048> buffer{};
        PageCodeLink(code.c_str(), buffer.data(), static_cast<int>(buffer.size()));
        return std::string(buffer.data());
    });
    InstallDailyWorker();  // the daily levels are made by a worker, off the page's thread
    page.attachment = std::make_unique<engine::BackendAttachment>(page.world, *page.backend);
    page.world.LoadScene([base = app::MainScene()](engine::World& world) {
        // Nothing is measured or loaded before the player's privacy choice, asked over every
        // screen at the first start, as in the window.
        VantorLib::Consent::WillAsk();
        base(world);
        strandix::LoadMainScene(world);
        UIManager::PlaceConsentPanel(world);
    });
    EM_ASM({ strandixStartup.sceneBuiltMs = performance.now(); });
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnResize);
    emscripten_set_main_loop(Frame, 0, 0);  // the browser's animation frames
}
}  // namespace

void StartPage() {
    strandix_keep_sdl_helpers();
    engine::web::MountPersistentFolder(kDataFolder, Begin);
}

engine::World* PageWorld() {
    return g_page ? &g_page->world : nullptr;
}

int FramesRun() {
    return g_page ? g_page->frames : 0;
}

long long FramesDrawn() {
    return g_page && g_page->attachment ? g_page->attachment->framesDrawn() : 0;
}

int LoopsKept() {
    return g_page && g_page->pageAudio ? g_page->pageAudio->LoopsKept() : 0;
}

int LoopsStartedPlaying() {
    return g_page && g_page->pageAudio ? g_page->pageAudio->LoopsStartedPlaying() : 0;
}

double MeanFrameMilliseconds() {
    if (!g_page || g_page->frames == 0) return 0;
    // Averages only slots already written: after 30 frames the first 30, after 500 all 120.
    // Without the limit the untouched zeros would pull the early mean down.
    const auto n =
        std::min<std::size_t>(static_cast<std::size_t>(g_page->frames), g_page->spent.size());
    double sum = 0;
    for (std::size_t i = 0; i < n; ++i) sum += g_page->spent[i];
    return sum / static_cast<double>(n);
}

}  // namespace app::web
