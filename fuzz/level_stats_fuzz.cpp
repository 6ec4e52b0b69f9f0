// "StatsFileName.json" as the player (or a crash, or an editor) may have left it: read, shown
// as the completion panel shows a best, changed by a solve and written back; what was written
// must read back with the new best.
#include "fuzz_support.h"
#include "game/stats/level_stats.h"
#include "platform/io/file_io.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = fuzz::EmptyDataFolder("stats");
    engine::io::WriteFileAtomic(folder / Stats::LevelStats::FileName, fuzz::Text(data, size));
    const Stats::LevelKey key{true, 3, 42};
    const Stats::LevelStats stats = Stats::LevelStats::Update([&](Stats::LevelStats& s) {
        s.Record(key, {0.5, 1, false});
    });
    for (bool fill : {true, false})
        for (int pack = 0; pack < 8; ++pack) (void)stats.SolvedWithoutHint(fill, pack);
    const auto best = stats.Best(key);
    if (!best || best->moves != 1 || !best->withoutHint) __builtin_trap();
    (void)Stats::FormatDuration(best->seconds);
    const auto again = Stats::LevelStats::Load().Best(key);
    if (!again || again->moves != 1) __builtin_trap();
    return 0;
}
