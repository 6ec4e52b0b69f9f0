#pragma once
// The level list a relaunch returns to when there is no unfinished board: the mode and pack of
// the last level grid the player reached. Kept in "ResumeListFileName.json" of the private data
// folder; a player who goes back to the start panel or the pack list has it forgotten.
#include <optional>

#include "platform/io/json.h"

namespace Resume {

constexpr const char* kListFile = "ResumeListFileName.json";

struct SavedList {
    bool fill = true;
    int pack = 0;  // 0 to 7
    bool operator==(const SavedList&) const = default;
};

engine::json::Json ToJson(const SavedList& list);
// Nothing for a document that is not a whole saved list.
std::optional<SavedList> ListFromJson(const engine::json::Json& doc);

// The saved list; nothing when there is none or it is damaged (logged, kept aside).
std::optional<SavedList> LoadSavedList();
bool SaveList(const SavedList& list);
void ForgetSavedList();

}  // namespace Resume
