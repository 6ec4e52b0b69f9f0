#pragma once
// Files of the more-games list: the list file in the cache folder, and the icons in a folder of
// their own inside it ("MoreGameIcons"), so that an icon name from the server can
// never replace the game's own files. Names that are not plain file names are refused with a
// log line.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace VantorLib {

class WebDataSave {
  public:
    static constexpr const char* kIconFolder = "MoreGameIcons";

    // The bytes as UTF-8 text into the cache folder.
    static bool SaveJsonToLocal(const std::string& filename, std::string_view bytes);
    // The bytes as they are into the icon folder.
    static bool SaveImageToLocal(const std::string& filename, std::string_view bytes);
    // Whether the file is in the cache folder (false after "file coldnot be read:").
    static bool IsFileExists(const std::string& filename);
    // Whether an icon of this name is stored.
    static bool IsImageExists(const std::string& filename);
    // The file's text, or nothing when it is absent or unreadable.
    static std::optional<std::string> LoadJson(const std::string& name);
    // Where an icon of this name is stored; nothing for a name that is not a plain file name.
    static std::optional<std::filesystem::path> ImagePath(const std::string& filename);
    static std::filesystem::path IconFolder();
};

}  // namespace VantorLib
