#include "platform/io/preferences.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>

#include "platform/core/log.h"
#include "platform/io/file_io.h"
#include "platform/io/json.h"
#include "platform/io/paths.h"

namespace engine {

namespace {

constexpr const char* kFileName = "prefs.json";

struct Store {
    std::mutex mutex;
    std::map<std::string, std::pair<int, int>> ranges;  // declared ranges of int keys
    std::map<std::string, bool> rangeLogged;            // keys whose clamping was logged
    json::Json values = json::Json::object();
    std::filesystem::path file;  // empty: not loaded yet
    bool keepOff = false;        // the file there could not be read nor moved aside
};

Store& TheStore() {
    static Store store;
    return store;
}

void LoadLocked(Store& s) {
    s.file = paths::PrivateDataPath() / kFileName;
    s.values = json::Json::object();
    s.keepOff = false;
    s.rangeLogged.clear();
    std::error_code ec;
    if (!std::filesystem::exists(s.file, ec) && !std::filesystem::is_symlink(s.file, ec)) return;
    std::string error;
    auto text = io::ReadFile(s.file, &error);
    std::string problem;
    std::optional<json::Json> doc;
    if (!text) {
        problem = error;
    } else if (doc = json::Parse(*text, &error); !doc || !doc->is_object()) {
        problem = doc ? "not an object" : error;
    } else {
        s.values = std::move(*doc);
        return;
    }
    // What cannot be read may still be the player's: it is moved aside before anything new is
    // written, and when it cannot be moved nothing is written over it.
    if (auto aside = io::KeepAside(s.file, ".corrupt")) {
        log::Error("the preferences file {} cannot be used ({}); kept as {}, using defaults",
                   s.file.string(), problem, aside->filename().string());
        return;
    }
    s.keepOff = true;
    log::Error(
        "the preferences file {} cannot be used ({}) nor moved aside; using defaults, and "
        "changes will not be saved over it",
        s.file.string(), problem);
}

Store& Loaded(std::unique_lock<std::mutex>& lock) {
    Store& s = TheStore();
    lock = std::unique_lock<std::mutex>(s.mutex);
    if (s.file.empty()) LoadLocked(s);
    return s;
}

bool WriteLocked(Store& s) {
    if (s.keepOff) return false;
    // A string that is not valid UTF-8 is written with replacement characters, never thrown on.
    return io::WriteFileAtomic(s.file,
                               s.values.dump(2, ' ', false, json::Json::error_handler_t::replace));
}

// The values on disk now, when the file reads as preferences: another game on the same data
// folder may have written it since this one read it.
std::optional<json::Json> ReadAgain(const Store& s) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(s.file, ec)) return std::nullopt;
    auto text = io::ReadFile(s.file);
    if (!text) return std::nullopt;
    auto doc = json::Parse(*text);
    if (!doc || !doc->is_object()) return std::nullopt;
    return doc;
}

// A change is written over what is on disk now, key by key: the keys this change sets or
// removes are this game's, every other key keeps what the file holds (and this game takes it).
template <class Fn>
void Change(Fn&& fn) {
    std::unique_lock<std::mutex> lock;
    Store& s = Loaded(lock);
    json::Json before = s.values;
    if constexpr (std::is_invocable_v<Fn, json::Json&, const Store&>)
        fn(s.values, s);
    else
        fn(s.values);
    if (s.values == before || s.keepOff) return;
    io::FolderLock folderLock(s.file.parent_path());
    if (auto onDisk = ReadAgain(s)) {
        for (const auto& [key, value] : before.items())
            if (!s.values.contains(key)) onDisk->erase(key);
        for (const auto& [key, value] : s.values.items())
            if (!before.contains(key) || before[key] != value) (*onDisk)[key] = value;
        s.values = std::move(*onDisk);
    }
    WriteLocked(s);
}

const json::Json* Find(const json::Json& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

}  // namespace

int Preferences::ReadInt(const std::string& key, int defaultValue) {
    std::unique_lock<std::mutex> lock;
    Store& s = Loaded(lock);
    const auto* v = Find(s.values, key);
    if (!v || !v->is_number_integer()) return defaultValue;
    // A hand-edited file may hold a number no int can take: it is read at the nearest end of
    // the key's range, or as the default when none is declared.
    const auto range = s.ranges.find(key);
    long long value = 0;
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        value = u > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())
                    ? std::numeric_limits<long long>::max()
                    : static_cast<long long>(u);
    } else {
        value = v->get<std::int64_t>();
    }
    if (range == s.ranges.end())
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()
                   ? static_cast<int>(value)
                   : defaultValue;
    const auto [lowest, highest] = range->second;
    if (value >= lowest && value <= highest) return static_cast<int>(value);
    if (!s.rangeLogged[key]) {
        s.rangeLogged[key] = true;
        log::Warn("preference {} is {}, outside {} to {}; read as {}", key, value, lowest, highest,
                  value < lowest ? lowest : highest);
    }
    return value < lowest ? lowest : highest;
}

void Preferences::DeclareRange(const std::string& key, int lowest, int highest) {
    std::unique_lock<std::mutex> lock;
    Store& s = Loaded(lock);
    s.ranges[key] = {std::min(lowest, highest), std::max(lowest, highest)};
}

void Preferences::WriteInt(const std::string& key, int value) {
    Change([&](json::Json& values, const Store& s) {
        if (auto range = s.ranges.find(key); range != s.ranges.end())
            value = std::clamp(value, range->second.first, range->second.second);
        values[key] = value;
    });
}

float Preferences::ReadFloat(const std::string& key, float defaultValue) {
    std::unique_lock<std::mutex> lock;
    const auto* v = Find(Loaded(lock).values, key);
    if (!v || !v->is_number()) return defaultValue;
    // A double no float can hold would not convert.
    const double d = v->get<double>();
    if (!std::isfinite(d) || std::abs(d) > static_cast<double>(std::numeric_limits<float>::max()))
        return defaultValue;
    return static_cast<float>(d);
}

void Preferences::WriteFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity; such a value would make the whole file unreadable.
    if (!std::isfinite(value)) {
        log::Warn("preference {}: not storing a non-finite float", key);
        return;
    }
    Change([&](json::Json& values) { values[key] = static_cast<double>(value); });
}

std::string Preferences::ReadText(const std::string& key, const std::string& defaultValue) {
    std::unique_lock<std::mutex> lock;
    const auto* v = Find(Loaded(lock).values, key);
    if (!v || !v->is_string()) return defaultValue;
    return v->get<std::string>();
}

void Preferences::WriteText(const std::string& key, const std::string& value) {
    Change([&](json::Json& values) { values[key] = value; });
}

bool Preferences::Has(const std::string& key) {
    std::unique_lock<std::mutex> lock;
    return Find(Loaded(lock).values, key) != nullptr;
}

void Preferences::Forget(const std::string& key) {
    Change([&](json::Json& values) { values.erase(key); });
}

void Preferences::ForgetAll() {
    Change([](json::Json& values) { values = json::Json::object(); });
}

bool Preferences::Save() {
    std::unique_lock<std::mutex> lock;
    return WriteLocked(Loaded(lock));
}

void Preferences::Reload() {
    Store& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    LoadLocked(s);
}

}  // namespace engine
