#pragma once
// Downloaded files by name, in the cache folder (engine::paths::CachePath): bytes or UTF-8
// text written crash-safely, and read back. A name that is not a plain file name is refused
// with a log line.
#include <optional>
#include <string>
#include <string_view>

namespace VantorLib {

class DataSave {
  public:
    static DataSave& instance();

    bool SaveDataToLocal(const std::string& name, std::string_view bytes);
    bool SaveJsonToLocal(const std::string& name, const std::string& json);
    // False after logging "file coldnot be read:" when the file system fails.
    bool IsFileExists(const std::string& name);
    // Nothing for a missing file, or (after the same log line) an unreadable one.
    std::optional<std::string> LoadJson(const std::string& name);

  private:
    DataSave() = default;
};

}  // namespace VantorLib
