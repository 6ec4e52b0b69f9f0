#pragma once
// The unfinished board a relaunch returns to: its level and the path drawn on it (fill: the
// cells in order; line: the nodes of the stroke in order, from which the rules redraw the
// edges and turn the one-way edges again). Kept in "ResumeFileName.json" of the private data
// folder with a digest of the level, so that a board saved on a level that has changed since
// is dropped rather than laid on the wrong level.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/level/level_records.h"
#include "platform/io/json.h"

namespace Resume {

constexpr const char* kResumeFile = "ResumeFileName.json";
// The preference that turns resuming off (0) or on (1, the default).
constexpr const char* kResumePref = "resumeBoard";

struct SavedBoard {
    bool fill = true;
    int pack = 0;   // 0 to 7
    int level = 1;  // 1 to 200
    std::vector<int> path;
    std::uint64_t levelDigest = 0;
    int hints = 0;  // hints shown on it, shown again (not charged again) when it is laid
    bool operator==(const SavedBoard&) const = default;
};

std::uint64_t DigestOf(const DataManager::RuntimeData::FillData& level);
std::uint64_t DigestOf(const DataManager::RuntimeData::LineData& level);

engine::json::Json ToJson(const SavedBoard& board);
// Nothing for a document that is not a whole saved board.
std::optional<SavedBoard> FromJson(const engine::json::Json& doc);

// The saved board; nothing when there is none or it is damaged (logged, kept aside).
std::optional<SavedBoard> LoadSavedBoard();
bool SaveBoard(const SavedBoard& board);
void ForgetSavedBoard();
bool ResumeEnabled();

}  // namespace Resume
