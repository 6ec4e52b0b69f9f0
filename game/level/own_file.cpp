/*
 * Reads and writes small JSON documents in the private data folder through LoadFileManager. Damage
 * of any kind ends in an empty object after the old file is set aside, so callers can tell it from
 * a missing file, which gives nothing.
 */
#include "game/level/own_file.h"

#include <filesystem>
#include <system_error>

#include "game/level/load_file_manager.h"
#include "platform/core/log.h"
#include "platform/io/file_io.h"
#include "platform/io/paths.h"

namespace LoadDataManager {

void KeepOwnFileAside(const std::string& name, std::string_view problem) {
    const auto path = engine::paths::PersistentDataPath() / name;
    std::error_code ec;
    // Without a file there is nothing to move, and the log then says "nothing" in place of a new
    // name.
    const auto aside = std::filesystem::exists(path, ec) ? engine::io::KeepAside(path, ".corrupt")
                                                         : std::nullopt;
    engine::log::Error("{} is damaged: {}; kept as {}, what could be read is kept", name, problem,
                       aside ? aside->filename().string() : std::string("nothing"));
}

std::optional<engine::json::Json> LoadOwnFile(const std::string& name) {
    std::error_code ec;
    if (!std::filesystem::exists(engine::paths::PersistentDataPath() / name, ec))
        return std::nullopt;
    const auto bytes = LoadFileManager::LoadPerstentFile(name);
    if (!bytes) {
        KeepOwnFileAside(name, "it cannot be read");
        return engine::json::Json::object();
    }
    std::string error;
    auto doc = engine::json::Parse(*bytes, &error);
    if (!doc || !doc->is_object()) {
        // Valid JSON of another kind, such as an array, leaves no parse error, so it gets a reason
        // of its own.
        KeepOwnFileAside(name, doc ? "it is not an object" : error);
        return engine::json::Json::object();
    }
    return doc;
}

bool SaveOwnFile(const std::string& name, const engine::json::Json& document) {
    return LoadFileManager::SaveData(name, engine::json::Pretty(document));
}

}  // namespace LoadDataManager
