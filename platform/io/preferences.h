#pragma once
// Player preferences: small named values (int, float, string) kept between runs in
// "prefs.json" in the private data folder.
//
// Every change is written at once, crash-safely, so nothing set is lost however the game ends.
// A change goes over the file as it is on disk at that moment, key by key, so that two games on
// one data folder keep each other's keys.
// A truncated, garbage or unreadable file is logged, kept aside as "prefs.json.corrupt" (later
// ones numbered) and replaced by defaults; one that cannot even be moved aside is never
// written over. A key holds one type: reading it as another type gives the default (ReadFloat also
// reads an int, and gives the default for a number no float can hold).
//
// A key whose range has been declared (DeclareRange) is read and written within it: a value
// from the file outside it (an edited file, another version) is brought to the nearest end,
// with a log line, before anyone does arithmetic on it.
#include <string>

namespace engine {

class Preferences {
  public:
    static int ReadInt(const std::string& key, int defaultValue = 0);
    // The values `key` may take, from `lowest` to `highest`.
    static void DeclareRange(const std::string& key, int lowest, int highest);
    static void WriteInt(const std::string& key, int value);
    static float ReadFloat(const std::string& key, float defaultValue = 0.0f);
    static void WriteFloat(const std::string& key, float value);
    static std::string ReadText(const std::string& key, const std::string& defaultValue = "");
    static void WriteText(const std::string& key, const std::string& value);
    static bool Has(const std::string& key);
    static void Forget(const std::string& key);
    static void ForgetAll();
    // Writes the values again (they are already on disk after each change; kept for callers
    // that save explicitly). True when the file is written.
    static bool Save();
    // Forgets the values in memory and reads the file of the current data folder again (tests
    // that reconfigure the data folder call it).
    static void Reload();
};

}  // namespace engine
