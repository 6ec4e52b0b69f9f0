// "DailyFileName.json" as the player (or a crash, or an editor) may have left it: read, its
// streak and calendar counted, a solve marked and written back; what was written must read
// back with the solve.
#include "fuzz_support.h"
#include "game/daily/daily_record.h"
#include "platform/io/file_io.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = fuzz::EmptyDataFolder("daily");
    engine::io::WriteFileAtomic(folder / Daily::DailyRecord::FileName, fuzz::Text(data, size));
    constexpr long long kToday = 20820;  // a day early in 2027
    const Daily::DailyRecord record = Daily::DailyRecord::Update(
        [](Daily::DailyRecord& r) { r.MarkSolved(Daily::DailyMode::Line, kToday); });
    const int streak = record.Streak(kToday);
    if (streak < 1) __builtin_trap();
    (void)record.Calendar(kToday);
    if (!Daily::DailyRecord::Load().Solved(Daily::DailyMode::Line, kToday)) __builtin_trap();
    return 0;
}
