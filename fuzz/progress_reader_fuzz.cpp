// A progress file as found in the data folder: read, checked, repaired and saved again; the
// saved file must read back whole with every value in range.
#include "fuzz_support.h"
#include "game/level/json_helper.h"
#include "game/level/load_file_manager.h"
#include "platform/io/file_io.h"
#include "platform/io/paths.h"

using LoadDataManager::LoadFileManager;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = fuzz::EmptyDataFolder("progress");
    const std::string name = "FillFileName.json";
    engine::io::WriteFileAtomic(folder / name, fuzz::Text(data, size));
    LoadDataManager::PackProgress read{};
    LoadFileManager::LoadingFillLevelsData(name, read);
    for (const auto& r : read)
        if (r.OpenLevel < 1 || r.OpenLevel > 201 || r.PassLevel < 0 || r.PassLevel > 200 ||
            r.Star < 0 || r.Star > 200 || r.TotalLevel < 1 || r.TotalLevel > 200)
            __builtin_trap();
    LoadDataManager::PackProgress again{};
    LoadFileManager::LoadingFillLevelsData(name, again);
    if (again != read) __builtin_trap();
    return 0;
}
