/*
 * Keeps the best time, the fewest moves and a hintless mark for each level, and turns them into
 * JSON and back. Record merges a finished solve into memory only, so Save has to follow for it to
 * last. Load goes through FromJson, which holds numbers to the same upper limits as Record, so
 * stored and new results compare on equal terms.
 */
#include "game/stats/level_stats.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include "game/level/own_file.h"

namespace Stats {

// Time and moves improve separately, so a best may join two solves: 40 s with 12 moves, then 50 s
// with 9, leaves 40 s and 9 moves and returns true. A first hintless solve sets its mark but does
// not by itself count as better.
bool LevelStats::Record(const LevelKey& key, const Solve& given) {
    const Solve solve{std::clamp(given.seconds, 0.0, kMaxSeconds),
                      std::clamp(given.moves, 0, kMaxMoves), given.usedHint};
    auto [it, fresh] = bests_.try_emplace(key);
    LevelBest& best = it->second;
    // Worked out before the record is updated, since afterwards neither comparison could hold.
    const bool better = fresh || solve.seconds < best.seconds || solve.moves < best.moves;
    if (fresh || solve.seconds < best.seconds) best.seconds = solve.seconds;
    if (fresh || solve.moves < best.moves) best.moves = solve.moves;
    best.withoutHint = best.withoutHint || !solve.usedHint;
    return better;
}

std::optional<LevelBest> LevelStats::Best(const LevelKey& key) const {
    const auto it = bests_.find(key);
    if (it == bests_.end()) return std::nullopt;
    return it->second;
}

int LevelStats::SolvedWithoutHint(bool fill, int pack) const {
    int count = 0;
    for (const auto& [key, best] : bests_)
        count += key.fill == fill && key.pack == pack && best.withoutHint;
    return count;
}

engine::json::Json LevelStats::ToJson() const {
    auto items = engine::json::Json::array();
    for (const auto& [key, best] : bests_)
        items.push_back({{"mode", key.fill ? "fill" : "line"},
                         {"pack", key.pack},
                         {"level", key.level},
                         {"seconds", std::round(best.seconds * 100.0) / 100.0},
                         {"moves", best.moves},
                         {"withoutHint", best.withoutHint}});
    return {{"Items", items}};
}

// Entries are judged one by one: a bad one is dropped and reported through damaged, and the rest
// are kept. An object without Items is simply empty, not damaged.
LevelStats LevelStats::FromJson(const engine::json::Json& doc, bool* damaged) {
    LevelStats stats;
    bool bad = false;
    const auto items = doc.is_object() ? doc.find("Items") : doc.end();
    if (!doc.is_object() || (items != doc.end() && !items->is_array())) {
        bad = true;
    } else if (items != doc.end()) {
        for (const auto& item : *items) {
            std::string mode;
            // The -1 defaults fail the range check below if a field is absent. Seconds and
            // withoutHint need flags, as their defaults would pass for real values.
            LevelKey key{true, -1, -1};
            LevelBest best{0, -1, false};
            bool seconds = false, hint = false;
            if (item.is_object()) {
                engine::json::ReadString(item, "mode", mode);
                engine::json::ReadInt(item, "pack", key.pack);
                engine::json::ReadInt(item, "level", key.level);
                engine::json::ReadInt(item, "moves", best.moves);
                seconds = engine::json::ReadMember(item, "seconds", best.seconds);
                hint = engine::json::ReadMember(item, "withoutHint", best.withoutHint);
            }
            key.fill = mode == "fill";
            // The mode is checked by name because key.fill turns any unknown word into line.
            const bool whole = (mode == "fill" || mode == "line") && key.pack >= 0 &&
                               key.pack <= 7 && key.level >= 1 && key.level <= kMaxLevel &&
                               best.moves >= 0 && seconds && best.seconds >= 0 && hint;
            // A number from the file is brought into what a solve can take before it is
            // shown or compared (a time of 1e300 seconds would not convert to a count).
            best.seconds = std::min(best.seconds, kMaxSeconds);
            best.moves = std::min(best.moves, kMaxMoves);
            if (whole)
                stats.bests_[key] = best;
            else
                bad = true;
        }
    }
    if (damaged) *damaged = bad;
    return stats;
}

LevelStats LevelStats::Load() {
    return LoadDataManager::LoadOwnRecord<LevelStats>(FileName, "entries that are not records");
}

bool LevelStats::Save() const {
    return LoadDataManager::SaveOwnFile(FileName, ToJson());
}

std::string FormatDuration(double seconds) {
    // Fractions are dropped, not rounded: 59.9 gives 0:59, and 3725 gives 1:02:05.
    const long long total = static_cast<long long>(std::clamp(seconds, 0.0, kMaxSeconds));
    const long long h = total / 3600, m = total / 60 % 60, s = total % 60;
    if (h > 0) return fmt::format("{}:{:02d}:{:02d}", h, m, s);
    return fmt::format("{}:{:02d}", m, s);
}

}  // namespace Stats
