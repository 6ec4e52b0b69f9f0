/*
 * Keeps named files in the cache folder. Saving checks the name, makes the folder and writes the
 * file in one atomic step; loading first asks IsFileExists, which applies the same name check.
 */
#include "servicelib/ads/requests/data_save.h"

#include <system_error>

#include "platform/core/log.h"
#include "platform/io/file_io.h"
#include "platform/io/paths.h"

namespace VantorLib {

namespace {
// Downloaded files are a cache: they go to the cache folder, never among the player's own.
const std::filesystem::path& Folder() {
    return engine::paths::CachePath();
}
}  // namespace

DataSave& DataSave::instance() {
    static DataSave save;
    return save;
}

bool DataSave::SaveDataToLocal(const std::string& name, std::string_view bytes) {
    // Checked before the folder is made, so a refused name changes nothing on disk.
    auto path = engine::io::JoinSafe(Folder(), name);
    if (!path) return false;
    std::error_code ec;
    // A folder that already exists is not an error here, so this can run on every save.
    std::filesystem::create_directories(Folder(), ec);
    if (ec) {
        engine::log::Error("--can't make the cache folder {}: {}", Folder().string(), ec.message());
        return false;
    }
    return engine::io::WriteFileAtomic(*path, bytes);
}

bool DataSave::SaveJsonToLocal(const std::string& name, const std::string& json) {
    return SaveDataToLocal(name, json);
}

bool DataSave::IsFileExists(const std::string& name) {
    auto path = engine::io::JoinSafe(Folder(), name);
    if (!path) return false;
    std::error_code ec;
    // A missing file leaves ec clear and gives a plain false; ec is set only when the file system
    // could not tell.
    const bool exists = std::filesystem::exists(*path, ec);
    if (ec) {
        engine::log::Error("file coldnot be read:{}", ec.message());
        return false;
    }
    return exists;
}

std::optional<std::string> DataSave::LoadJson(const std::string& name) {
    if (!IsFileExists(name)) return std::nullopt;
    std::string error;
    // The plain join relies on IsFileExists having already passed this name through JoinSafe.
    auto text = engine::io::ReadFile(Folder() / name, &error);
    if (!text) engine::log::Error("file coldnot be read:{}", error);
    return text;
}

}  // namespace VantorLib
