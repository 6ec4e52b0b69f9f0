// Compiled only into the test build of the page (build/web/test-page), never the public one.
// What the page tells its own scripts (the browser test, the start-up figures): where things
// are on the canvas, in the page's CSS pixels, and how the frames go; and one web request at a
// time through the engine's WebRequest. The scripts play the game with real touches, as a
// player would; nothing here changes the game.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>
#include <vector>

#include "app/web/web_loop.h"
#include "game/board/board_holders.h"
#include "game/board/board_parts.h"
#include "game/rules/solution_replay.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/io/json.h"
#include "platform/io/web_request.h"
#include "platform/render/camera.h"
#include "platform/render/screen_layout.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_layout.h"
#include "platform/web/persistent_storage.h"

namespace {
using Json = engine::json::Json;

// Game-area pixels (from the bottom left, as touches are) to CSS pixels of the page.
Json ToPage(engine::Vec2 p) {
    int drawableWidth = 0, drawableHeight = 0;
    emscripten_get_canvas_element_size("#canvas", &drawableWidth, &drawableHeight);
    double cssWidth = 0, cssHeight = 0;
    emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
    const engine::ScreenLayout layout = engine::ComputeScreenLayout(drawableWidth, drawableHeight);
    const double sx = drawableWidth > 0 ? cssWidth / drawableWidth : 1;
    const double sy = drawableHeight > 0 ? cssHeight / drawableHeight : 1;
    const double x = (static_cast<double>(layout.viewport.x) + p.x) * sx;
    const double y = (static_cast<double>(layout.viewport.y + layout.viewport.h) - p.y) * sy;
    return {{"x", x}, {"y", y}};
}

// Whether the object's names up the hierarchy end with the parts of `path` ("Pack0/Pass").
bool EndsWithPath(const engine::SceneObject& object, const std::vector<std::string>& parts) {
    const engine::SceneObject* o = &object;
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        if (!o || o->name != *part) return false;
        o = o->parent();
    }
    return true;
}

std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from <= path.size()) {
        const std::size_t slash = path.find('/', from);
        parts.push_back(path.substr(from, slash - from));
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return parts;
}

std::shared_ptr<engine::WebRequest> g_request;

const char* Answer(const Json& json) {
    static std::string text;
    text = json.dump();
    return text.c_str();
}
}  // namespace

extern "C" {

// The centre of the shown interface object whose path ends with `path`, and the first text
// in it ("" when none), or {"found": false}.
EMSCRIPTEN_KEEPALIVE const char* strandix_probe_ui(const char* path) {
    Json answer = {{"found", false}};
    const engine::World* world = app::web::PageWorld();
    if (!world) return Answer(answer);
    const std::vector<std::string> parts = Split(path);
    engine::ForEachUiObject(*world,
                            [&](const engine::SceneObject& object, const engine::UiFrame& frame) {
                                if (answer["found"] || !EndsWithPath(object, parts)) return;
                                const engine::Rect r = frame.Bounds();
                                answer = ToPage({r.x + r.width / 2, r.y + r.height / 2});
                                answer["found"] = true;
                                const auto* text = object.GetInSubtree<engine::Text>();
                                answer["text"] = text ? text->text : "";
                            });
    return Answer(answer);
}

// The fill board's cells in the order of the level's stored solution, or {"cells": []}.
EMSCRIPTEN_KEEPALIVE const char* strandix_probe_fill_solution() {
    Json answer = {{"cells", Json::array()}};
    engine::World* world = app::web::PageWorld();
    const auto* cells = world ? world->FindFirstComponent<GameClass::TotalFillNode>() : nullptr;
    const engine::Camera* camera = world ? engine::Camera::Main(*world) : nullptr;
    if (!cells || !camera) return Answer(answer);
    std::vector<int> indices, orders;
    for (const auto& f : cells->Fills) {
        indices.push_back(f.Index());
        orders.push_back(f.OrderValue());
    }
    for (int index : CtrlManager::FillSolutionOrder(indices, orders)) {
        for (const auto& h : cells->FillObjects) {
            const engine::SceneObject* cell = h.Get();
            const auto* node = cell ? cell->Get<GameClass::AddFillNode>() : nullptr;
            if (node && node->CurrentIndex == index)
                answer["cells"].push_back(ToPage(camera->WorldToScreen(cell->position()).xy()));
        }
    }
    return Answer(answer);
}

// Frames run and drawn, the mean frame time on the main thread, the write-backs of saved
// data, and the looping sounds (the music) kept back and started.
EMSCRIPTEN_KEEPALIVE const char* strandix_probe_frames() {
    return Answer({{"frames", app::web::FramesRun()},
                   {"drawn", app::web::FramesDrawn()},
                   {"frameMs", app::web::MeanFrameMilliseconds()},
                   {"flushes", engine::web::PersistentFlushesDone()},
                   {"loopsKept", app::web::LoopsKept()},
                   {"loopsPlaying", app::web::LoopsStartedPlaying()}});
}

// Starts a GET of `url` (relative to the page, or "file://" in the shipped data folder).
EMSCRIPTEN_KEEPALIVE void strandix_probe_request_start(const char* url) {
    g_request = engine::WebRequest::Get(url);
    g_request->Send();
}

// The request's state: {"done": false}, or its status, error and size once done.
EMSCRIPTEN_KEEPALIVE const char* strandix_probe_request() {
    if (!g_request || !g_request->isDone()) return Answer({{"done", false}});
    return Answer({{"done", true},
                   {"status", g_request->httpStatus()},
                   {"error", g_request->error()},
                   {"bytes", g_request->data().size()}});
}
}
