// The page's daily-level worker: a WebAssembly module of its own, run by the browser in a web
// worker, so that making the day's levels never holds up a frame of the page. Asked with the
// UTC day number, it answers with both levels (app/web/daily_levels_codec.h), or with nothing
// when they could not be made.
#include <emscripten.h>

#include <cstdint>
#include <cstring>
#include <exception>
#include <vector>

#include "app/web/daily_levels_codec.h"
#include "tools/levelgen/lib/daily_levels.h"

namespace {
// The generated records as the board reads them (as the desktop's maker hands them over).
Daily::DailyLevels ToBoards(const levelgen::FillLevel& fill, const levelgen::LineLevel& line) {
    Daily::DailyLevels out;
    out.fill.Width = fill.width;
    for (const auto& c : fill.cells) out.fill.Fills.emplace_back(c.index, c.order);
    for (const auto& n : line.nodes) out.line.Nodes.emplace_back(n.logicIndex, n.special, n.order);
    for (const auto& e : line.edges) out.line.Lines.emplace_back(e.a, e.b, e.dir);
    return out;
}
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void strandix_daily_make(char* data, int size) {
    long long day = 0;
    if (size != static_cast<int>(sizeof day)) {
        emscripten_worker_respond(nullptr, 0);
        return;
    }
    std::memcpy(&day, data, sizeof day);
    try {
        const levelgen::CivilDate date = levelgen::DateOfDayNumber(day);
        std::vector<std::int32_t> answer = app::web::EncodeDailyLevels(
            ToBoards(levelgen::MakeDailyFill(date).level, levelgen::MakeDailyLine(date).level));
        emscripten_worker_respond(reinterpret_cast<char*>(answer.data()),
                                  static_cast<int>(answer.size() * sizeof(std::int32_t)));
    } catch (const std::exception&) {
        emscripten_worker_respond(nullptr, 0);
    }
}

int main() {
    return 0;
}
