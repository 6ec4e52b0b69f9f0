/*
 * Remembers which level list to reopen, as a mode and a pack in a JSON file of its own. SaveList
 * writes through ToJson, and LoadSavedList accepts a document only when ListFromJson finds both
 * values valid.
 */
#include "game/resume/saved_list.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "game/level/own_file.h"
#include "platform/io/paths.h"

namespace Resume {

engine::json::Json ToJson(const SavedList& list) {
    return {{"mode", list.fill ? "fill" : "line"}, {"pack", list.pack}};
}

std::optional<SavedList> ListFromJson(const engine::json::Json& doc) {
    if (!doc.is_object()) return std::nullopt;
    SavedList l;
    std::string mode;
    // Out of range on purpose: a pack that is not read must fail the test below, not pass as pack
    // 0.
    l.pack = -1;
    engine::json::ReadString(doc, "mode", mode);
    engine::json::ReadInt(doc, "pack", l.pack);
    if ((mode != "fill" && mode != "line") || l.pack < 0 || l.pack > 7) return std::nullopt;
    l.fill = mode == "fill";
    return l;
}

std::optional<SavedList> LoadSavedList() {
    const auto doc = LoadDataManager::LoadOwnFile(kListFile);
    // Nothing saved is a normal case, so no file is set aside for it.
    if (!doc || doc->empty()) return std::nullopt;
    auto list = ListFromJson(*doc);
    if (!list) LoadDataManager::KeepOwnFileAside(kListFile, "it is not a saved level list");
    return list;
}

bool SaveList(const SavedList& list) {
    return LoadDataManager::SaveOwnFile(kListFile, ToJson(list));
}

void ForgetSavedList() {
    std::error_code ec;
    std::filesystem::remove(engine::paths::PrivateDataPath() / kListFile, ec);
}

}  // namespace Resume
