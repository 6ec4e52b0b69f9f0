#pragma once
// The page's side of the daily-level worker (app/web/daily_worker): gives the game's daily
// puzzle a maker that asks the worker and hears back on the page's thread.
namespace app::web {

// The worker's script beside the page.
inline constexpr const char* kDailyWorkerScript = "daily_worker.js";

void InstallDailyWorker();
// The page has shown its first frame: the worker starts then (its loading and compiling would
// otherwise compete with the page's own start), with what was asked before.
void PageShown();

}  // namespace app::web
