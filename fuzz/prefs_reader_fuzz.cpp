// prefs.json as the player (or a crash, or an editor) may have left it: read, read from, and
// written back after a change.
#include "fuzz_support.h"
#include "platform/io/file_io.h"
#include "platform/io/paths.h"
#include "platform/io/player_prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        fuzz::Quiet();
        engine::paths::Configure((fuzz::Scratch() / "prefs").string(), "");
        return true;
    }();
    (void)ready;
    const auto folder = engine::paths::PersistentDataPath();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    engine::io::WriteFileAtomic(folder / "prefs.json", fuzz::Text(data, size));
    engine::PlayerPrefs::Reload();
    (void)engine::PlayerPrefs::GetInt("GameTimes", 1);
    (void)engine::PlayerPrefs::GetFloat("Volume", 1.0f);
    (void)engine::PlayerPrefs::GetString("AdDistSave");
    engine::PlayerPrefs::SetInt("GameTimes", engine::PlayerPrefs::GetInt("GameTimes") + 1);
    // What was written must read back.
    engine::PlayerPrefs::Reload();
    if (!engine::PlayerPrefs::HasKey("GameTimes")) __builtin_trap();
    return 0;
}
