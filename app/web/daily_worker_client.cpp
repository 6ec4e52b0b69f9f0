#include "app/web/daily_worker_client.h"

#include <emscripten.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "app/web/daily_levels_codec.h"
#include "game/daily/daily_puzzle.h"
#include "platform/core/log.h"

namespace app::web {

namespace {
using Answer = std::function<void(std::optional<Daily::DailyLevels>)>;

struct Request {
    long long day;
    Answer answer;
};
bool g_pageShown = false;
std::vector<Request> g_waiting;  // asked before the page's first frame
// The worker lives while it has something to make: once it has answered every request it is
// let go, and with it its own memory and compiled code (several MB, which a page left open for
// days would otherwise hold for a job done once a day).
worker_handle g_worker = -1;  // -1: none (the handles count from 0)
// The requests not answered yet, by number: a worker whose script never loads never answers,
// so each request has a bound, after which every open one is answered with nothing.
std::map<std::intptr_t, Answer> g_open;
std::intptr_t g_next = 0;
constexpr int kWorkerWaitMs = 20'000;

void LetIdleWorkerGo(void*) {
    if (!g_open.empty() || g_worker < 0) return;
    emscripten_destroy_worker(g_worker);
    g_worker = -1;
}

void OnWorkerAnswer(char* data, int size, void* arg) {
    const auto found = g_open.find(reinterpret_cast<std::intptr_t>(arg));
    if (found == g_open.end()) return;  // given up on already
    Answer answer = std::move(found->second);
    g_open.erase(found);
    std::optional<Daily::DailyLevels> levels;
    if (data && size > 0 && size % static_cast<int>(sizeof(std::int32_t)) == 0)
        levels = DecodeDailyLevels(reinterpret_cast<const std::int32_t*>(data),
                                   static_cast<std::size_t>(size) / sizeof(std::int32_t));
    if (!levels) engine::log::Warn("daily puzzle: the worker's answer is not a pair of levels");
    answer(std::move(levels));
    // Not from inside the worker's own message: on the next turn of the page's loop.
    if (g_open.empty()) emscripten_async_call(LetIdleWorkerGo, nullptr, 0);
}

void GiveUpOnWorker(void* arg) {
    if (!g_open.contains(reinterpret_cast<std::intptr_t>(arg))) return;
    engine::log::Warn("daily puzzle: the worker did not answer within {} s; it is let go",
                      kWorkerWaitMs / 1000);
    if (g_worker >= 0) emscripten_destroy_worker(g_worker);
    g_worker = -1;
    for (auto& [id, answer] : std::exchange(g_open, {})) answer(std::nullopt);
}

void Send(long long day, Answer answer) {
    if (g_worker < 0) g_worker = emscripten_create_worker(kDailyWorkerScript);
    const std::intptr_t id = g_next++;
    g_open.emplace(id, std::move(answer));
    emscripten_call_worker(g_worker, "strandix_daily_make", reinterpret_cast<char*>(&day),
                           sizeof day, OnWorkerAnswer, reinterpret_cast<void*>(id));
    emscripten_async_call(GiveUpOnWorker, reinterpret_cast<void*>(id), kWorkerWaitMs);
}
}  // namespace

void InstallDailyWorker() {
    Daily::DailyPuzzle::SetMakerAway([](long long day, Answer answer) {
        if (g_pageShown)
            Send(day, std::move(answer));
        else
            g_waiting.push_back({day, std::move(answer)});
    });
}

void PageShown() {
    if (g_pageShown) return;
    g_pageShown = true;
    for (Request& r : std::exchange(g_waiting, {})) Send(r.day, std::move(r.answer));
}

}  // namespace app::web
