/*
 * Keeps the files of the more-games list along two separate paths. List files are handed to
 * DataSave as they come, while icons live in a folder of their own. Saving an icon and looking one
 * up both go through ImagePath first, so a name or folder refused there is neither written nor
 * reported as stored.
 */
#include "servicelib/promo/web_data_save.h"

#include <system_error>

#include "platform/core/log.h"
#include "platform/io/file_io.h"
#include "platform/io/paths.h"
#include "servicelib/ads/requests/data_save.h"
#include "servicelib/ads/wire/log_text.h"
#include "servicelib/promo/more_game_info.h"

namespace VantorLib {

std::filesystem::path WebDataSave::IconFolder() {
    return engine::paths::CachePath() / kIconFolder;
}

bool WebDataSave::SaveJsonToLocal(const std::string& filename, std::string_view bytes) {
    return DataSave::instance().SaveDataToLocal(filename, bytes);
}

std::optional<std::filesystem::path> WebDataSave::ImagePath(const std::string& filename) {
    if (!IsIconName(filename)) {
        engine::log::Error("--icon name {} refused", TextForLog(filename));
        return std::nullopt;
    }
    // The icon folder must be the game's own, inside its cache folder: a link that leads
    // elsewhere would have the game write and delete files in a folder that is not its own.
    namespace fs = std::filesystem;
    std::error_code ec;
    // The parent is resolved as well, so a link higher up in the cache path changes both sides of
    // the comparison below and does not count as leading outside.
    const fs::path root = fs::weakly_canonical(IconFolder().parent_path(), ec);
    if (ec) return std::nullopt;
    const bool linked = fs::is_symlink(fs::symlink_status(IconFolder(), ec));
    // weakly_canonical accepts a path whose end does not exist yet, so the check passes before the
    // first icon has created the folder. A link to a missing target would stay unresolved and
    // compare equal, which is why the link test is made separately.
    const fs::path folder = fs::weakly_canonical(IconFolder(), ec);
    if (linked || ec || folder != root / kIconFolder) {
        engine::log::Error("--icon folder {} leads outside the game's folder; icons are not kept",
                           IconFolder().string());
        return std::nullopt;
    }
    const fs::path path = IconFolder() / filename;
    // A file that does not exist yet is no link and passes, so a returned path says where the icon
    // belongs, not that it is there.
    if (fs::is_symlink(fs::symlink_status(path, ec))) {
        engine::log::Error("--icon {} is a link; refused", filename);
        return std::nullopt;
    }
    return path;
}

bool WebDataSave::SaveImageToLocal(const std::string& filename, std::string_view bytes) {
    auto path = ImagePath(filename);
    if (!path) return false;
    std::error_code ec;
    std::filesystem::create_directories(IconFolder(), ec);
    // create_directories also returns false when the folder already exists, so only the error code
    // tells a failure.
    if (ec) {
        engine::log::Error("--can't make the icon folder {}: {}", IconFolder().string(),
                           ec.message());
        return false;
    }
    return engine::io::WriteFileAtomic(*path, bytes);
}

bool WebDataSave::IsFileExists(const std::string& filename) {
    return DataSave::instance().IsFileExists(filename);
}

bool WebDataSave::IsImageExists(const std::string& filename) {
    auto path = ImagePath(filename);
    if (!path) return false;
    std::error_code ec;
    const bool exists = std::filesystem::is_regular_file(*path, ec);
    // A missing icon can set the error code too; that is an ordinary "no" and gets no log line.
    if (ec && ec != std::errc::no_such_file_or_directory) {
        engine::log::Error("file coldnot be read:{}", ec.message());
        return false;
    }
    return exists;
}

std::optional<std::string> WebDataSave::LoadJson(const std::string& name) {
    return DataSave::instance().LoadJson(name);
}

}  // namespace VantorLib
