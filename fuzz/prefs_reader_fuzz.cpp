// prefs.json as the player (or a crash, or an editor) may have left it: read, read from, and
// written back after a change.
#include "fuzz_support.h"
#include "platform/io/file_io.h"
#include "platform/io/paths.h"
#include "platform/io/preferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = fuzz::EmptyDataFolder("prefs");
    engine::io::WriteFileAtomic(folder / "prefs.json", fuzz::Text(data, size));
    engine::Preferences::Reload();
    (void)engine::Preferences::ReadInt("GameTimes", 1);
    (void)engine::Preferences::ReadFloat("Volume", 1.0f);
    (void)engine::Preferences::ReadText("AdDistSave");
    engine::Preferences::WriteInt("GameTimes", engine::Preferences::ReadInt("GameTimes") + 1);
    // What was written must read back.
    engine::Preferences::Reload();
    if (!engine::Preferences::Has("GameTimes")) __builtin_trap();
    return 0;
}
