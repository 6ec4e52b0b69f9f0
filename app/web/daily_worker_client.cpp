#include "app/web/daily_worker_client.h"

#include <emscripten.h>

#include <cstdint>
#include <functional>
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

void OnWorkerAnswer(char* data, int size, void* arg) {
    auto* answer = static_cast<Answer*>(arg);
    std::optional<Daily::DailyLevels> levels;
    if (data && size > 0 && size % static_cast<int>(sizeof(std::int32_t)) == 0)
        levels = DecodeDailyLevels(reinterpret_cast<const std::int32_t*>(data),
                                   static_cast<std::size_t>(size) / sizeof(std::int32_t));
    if (!levels) engine::log::Warn("daily puzzle: the worker's answer is not a pair of levels");
    (*answer)(std::move(levels));
    delete answer;
}

void Send(long long day, Answer answer) {
    // Made once, on the first request (the handles count from 0).
    static const worker_handle worker = emscripten_create_worker(kDailyWorkerScript);
    emscripten_call_worker(worker, "strandix_daily_make", reinterpret_cast<char*>(&day), sizeof day,
                           OnWorkerAnswer, new Answer(std::move(answer)));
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
