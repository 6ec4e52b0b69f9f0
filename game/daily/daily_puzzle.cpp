#include "game/daily/daily_puzzle.h"

#include <atomic>
#include <ctime>
#include <exception>
#include <thread>

#include "game/daily/civil_date.h"
#include "game/daily/daily_level.h"
#include "platform/core/log.h"

namespace Daily {

namespace {
DailyMaker& Maker() {
    static DailyMaker maker;
    return maker;
}
DailyMakerAway& MakerAway() {
    static DailyMakerAway maker;
    return maker;
}
std::optional<long long>& TodayOverride() {
    static std::optional<long long> day;
    return day;
}
}  // namespace

// Shared with the worker, which may outlive the component (a scene load during generation):
// it writes the levels, then raises done.
struct DailyPuzzle::Work {
    DailyLevels levels;
    std::atomic<bool> done{false};
    // A plain bool is enough: it is written before done is released and read only after done is
    // acquired.
    bool failed = false;
};

void DailyPuzzle::SetMaker(DailyMaker maker) {
    Maker() = std::move(maker);
}

void DailyPuzzle::SetMakerAway(DailyMakerAway maker) {
    MakerAway() = std::move(maker);
}

bool DailyPuzzle::HasMaker() {
    return static_cast<bool>(Maker()) || static_cast<bool>(MakerAway());
}

void DailyPuzzle::SetToday(std::optional<long long> day) {
    TodayOverride() = day;
}

long long DailyPuzzle::Today() {
    return TodayOverride().value_or(DayNumberOfTime(std::time(nullptr)));
}

void DailyPuzzle::Start() {
    if (!HasMaker()) return;
    day_ = Today();
    waiting_ = true;
}

// The worker starts once the first frame is drawn (at the second update), so it does not
// compete with the start-up for the processor.
void DailyPuzzle::Update() {
    if (waiting_) {
        if (++updates_ < 2) return;
        waiting_ = false;
        StartWorker();
        return;
    }
    if (ready_ || !work_ || !work_->done.load(std::memory_order_acquire)) return;
    auto work = std::move(work_);
    if (work->failed) {
        // The row says so, rather than "making" for as long as the game runs.
        failed_ = true;
        if (onReady) onReady();
        return;
    }
    PlaceDailyFill(work->levels.fill);
    PlaceDailyLine(work->levels.line);
    ready_ = true;
    engine::log::Info("daily puzzle of {} ready", FormatCivilDate(DateOfDayNumber(day_)));
    if (onReady) onReady();
}

void DailyPuzzle::StartWorker() {
    work_ = std::make_shared<Work>();
    if (!Maker()) {
        MakerAway()(day_, [work = work_, day = day_](std::optional<DailyLevels> levels) {
            if (levels)
                work->levels = std::move(*levels);
            else
                engine::log::Error("daily puzzle: the levels of {} could not be made",
                                   FormatCivilDate(DateOfDayNumber(day)));
            work->failed = !levels;
            work->done.store(true, std::memory_order_release);
        });
        return;
    }
    std::thread([work = work_, maker = Maker(), day = day_] {
        try {
            work->levels = maker(day);
        } catch (const std::exception& e) {
            work->failed = true;
            engine::log::Error("daily puzzle: the levels of {} could not be made ({})",
                               FormatCivilDate(DateOfDayNumber(day)), e.what());
        }
        work->done.store(true, std::memory_order_release);
    }).detach();
}

}  // namespace Daily
