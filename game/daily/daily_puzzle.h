#pragma once
// Today's daily levels, made on a worker thread once the screens have drawn their first frame,
// so that no frame waits for them and the start-up does not share the processor with them. The
// maker (the level generator, installed by the app) is a seam: the game itself knows only the
// records it gets back. Once both levels are there they sit in the daily slot and onReady runs on
// the main thread.
#include <functional>
#include <memory>
#include <optional>

#include "game/level/level_records.h"
#include "platform/core/component.h"

namespace Daily {

struct DailyLevels {
    DataManager::RuntimeData::FillData fill;
    DataManager::RuntimeData::LineData line;
};

using DailyMaker = std::function<DailyLevels(long long day)>;
// A maker that works elsewhere (the page's worker) and answers later on the main thread:
// with the levels, or with nothing when they could not be made.
using DailyMakerAway =
    std::function<void(long long day, std::function<void(std::optional<DailyLevels>)> answer)>;

class DailyPuzzle : public engine::ComponentOf<DailyPuzzle> {
  public:
    // Installed once by the app before the scene loads; without one there is no daily puzzle.
    static void SetMaker(DailyMaker maker);
    // In place of a maker run on a thread of this process (a build without threads).
    static void SetMakerAway(DailyMakerAway maker);
    static bool HasMaker();
    // The UTC day the puzzle is made for: today, unless set (tests).
    static void SetToday(std::optional<long long> day);
    static long long Today();

    std::function<void()> onReady;

    void Start() override;
    void Update() override;

    bool ready() const { return ready_; }
    // The levels could not be made (the maker failed or never answered); onReady has run.
    bool failed() const { return failed_; }
    long long day() const { return day_; }

  private:
    struct Work;
    void StartWorker();

    std::shared_ptr<Work> work_;
    bool waiting_ = false;  // started, the worker not yet
    int updates_ = 0;
    long long day_ = 0;
    bool ready_ = false;
    bool failed_ = false;
};

}  // namespace Daily
