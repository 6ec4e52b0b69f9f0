#pragma once
// The player's bests per level: the best time, the fewest moves (undos and hints count as
// moves) and whether it was ever solved without a hint. Kept in "StatsFileName.json" of the
// private data folder, apart from the progress files.
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "game/level/own_file.h"
#include "platform/io/json.h"

namespace Stats {

// The longest time and the most moves a best holds; larger ones are kept at these.
constexpr double kMaxSeconds = 1e7;
constexpr int kMaxMoves = 1000000;

// The last level number the stats keep: a pack's 200, then the levels made past them.
inline constexpr int kMaxLevel = 1'000'200;

struct LevelKey {
    bool fill = true;
    int pack = 0;   // 0 to 7
    int level = 1;  // 1 to 200, and past them the levels that never end (up to kMaxLevel)
    auto operator<=>(const LevelKey&) const = default;
};

struct LevelBest {
    double seconds = 0;  // best time
    int moves = 0;       // fewest moves
    bool withoutHint = false;
};

// One solve of a level.
struct Solve {
    double seconds = 0;
    int moves = 0;
    bool usedHint = false;
};

class LevelStats {
  public:
    static constexpr const char* FileName = "StatsFileName.json";

    // Takes a solve into the bests; true when it set a new best time or fewer moves.
    bool Record(const LevelKey& key, const Solve& solve);
    std::optional<LevelBest> Best(const LevelKey& key) const;
    // Levels of a pack ever solved without a hint.
    int SolvedWithoutHint(bool fill, int pack) const;

    engine::json::Json ToJson() const;
    // The entries that read as whole records; *damaged is set when anything else was found.
    static LevelStats FromJson(const engine::json::Json& doc, bool* damaged);
    // The stats of the private data folder (empty on a first start; a damaged file is kept
    // aside and what could be read is written back).
    static LevelStats Load();
    bool Save() const;
    // Applies `change` to the stats on disk and writes them back (another game on the same data
    // folder may have written them since this one read them).
    template <class Change>
    static LevelStats Update(Change&& change);

  private:
    std::map<LevelKey, LevelBest> bests_;
};

template <class Change>
LevelStats LevelStats::Update(Change&& change) {
    return LoadDataManager::UpdateOwnRecord<LevelStats>(FileName, "entries that are not records",
                                                        std::forward<Change>(change));
}

// "0:42", "12:05", "1:02:03".
std::string FormatDuration(double seconds);

}  // namespace Stats
