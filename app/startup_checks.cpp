/*
 * Looks over the shipped data folder from the outside in, first the folder, then its level files,
 * then its asset folders, and returns words for the first thing that fails.
 */
#include "app/startup_checks.h"

#include <system_error>

#include "game/level/load_file_manager.h"

namespace app {

std::string ShippedDataProblem(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    using LoadDataManager::LevelFileKind;
    using LoadDataManager::LoadFileManager;
    // With an error code the file queries return false instead of throwing, so a folder that
    // cannot be examined is reported as not existing.
    std::error_code ec;
    if (!fs::exists(folder, ec)) return "does not exist";
    if (!fs::is_directory(folder, ec)) return "is not a folder";
    for (LevelFileKind kind :
         {LevelFileKind::Fill, LevelFileKind::LineNode, LevelFileKind::LineEdge})
        for (int pack = 0; pack < LoadFileManager::PackCount; ++pack) {
            const std::string& name = LoadFileManager::LevelFileName(kind, pack);
            if (!fs::is_regular_file(folder / name, ec)) return "is incomplete (no " + name + ")";
        }
    for (const char* sub : {"Sprites", "Sounds"})
        if (!fs::is_directory(folder / sub, ec))
            return std::string("is incomplete (no ") + sub + " folder)";
    return {};
}

}  // namespace app
