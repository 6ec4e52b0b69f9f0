/*
 * Maps plain names to files in the private data folder. Saving and the existence check both pass
 * the name through JoinSafe, and loading relies on the existence check for that.
 */
#include "servicelib/ads/data_save.h"

#include <system_error>

#include "platform/core/log.h"
#include "platform/io/file_io.h"
#include "platform/io/paths.h"

namespace VantorLib {

DataSave& DataSave::instance() {
    static DataSave save;
    return save;
}

bool DataSave::SaveDataToLocal(const std::string& name, std::string_view bytes) {
    auto path = engine::io::JoinSafe(engine::paths::PrivateDataPath(), name);
    return path && engine::io::WriteFileAtomic(*path, bytes);
}

bool DataSave::SaveJsonToLocal(const std::string& name, const std::string& json) {
    return SaveDataToLocal(name, json);
}

bool DataSave::IsFileExists(const std::string& name) {
    auto path = engine::io::JoinSafe(engine::paths::PrivateDataPath(), name);
    if (!path) return false;
    std::error_code ec;
    // With an error_code the call reports failure instead of throwing; a file that is merely
    // absent sets no error and returns false without a log line.
    const bool exists = std::filesystem::exists(*path, ec);
    if (ec) {
        engine::log::Error("file coldnot be read:{}", ec.message());
        return false;
    }
    return exists;
}

std::optional<std::string> DataSave::LoadJson(const std::string& name) {
    // Has to come first: the path built below is a plain join that does not check the name.
    if (!IsFileExists(name)) return std::nullopt;
    std::string error;
    auto text = engine::io::ReadFile(engine::paths::PrivateDataPath() / name, &error);
    if (!text) engine::log::Error("file coldnot be read:{}", error);
    return text;
}

}  // namespace VantorLib
