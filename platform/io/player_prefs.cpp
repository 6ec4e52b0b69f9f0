/*
 * Keeps the preferences as one JSON object in memory, read from disk on first use and written back
 * whole after a change. One mutex covers the values, the path and the write itself. Reads and
 * changes enter through Loaded, which takes the lock and loads if needed; the setters and deleters
 * then pass through Change, which touches the disk only when the object differs. While keepOff is
 * set, changes live in memory alone.
 */
#include "platform/io/player_prefs.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>

#include "platform/core/log.h"
#include "platform/io/file_io.h"
#include "platform/io/json.h"
#include "platform/io/paths.h"

namespace engine {

namespace {

constexpr const char* kFileName = "prefs.json";

struct Store {
    std::mutex mutex;
    json::Json values = json::Json::object();
    std::filesystem::path file;  // empty: not loaded yet
    bool keepOff = false;        // the file there could not be read nor moved aside
};

Store& TheStore() {
    // Built on the first call, so it is ready even for a caller that runs during static
    // initialisation.
    static Store store;
    return store;
}

// The caller must hold the mutex. The fields are reset first, so whichever way the load fails, the
// store is left with an empty object and callers get their defaults.
void LoadLocked(Store& s) {
    s.file = paths::PersistentDataPath() / kFileName;
    s.values = json::Json::object();
    s.keepOff = false;
    std::error_code ec;
    // A missing file is a normal first start. exists() follows links and reports a dangling one as
    // missing, so the second test sends that down the path for unusable files.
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

// The lock is handed to the caller through the parameter; the returned reference may be used only
// while that lock is held.
Store& Loaded(std::unique_lock<std::mutex>& lock) {
    Store& s = TheStore();
    lock = std::unique_lock<std::mutex>(s.mutex);
    if (s.file.empty()) LoadLocked(s);
    return s;
}

// Needs the mutex held. keepOff stays in force until the file is loaded again.
bool WriteLocked(Store& s) {
    if (s.keepOff) return false;
    // A string that is not valid UTF-8 is written with replacement characters, never thrown on.
    return io::WriteFileAtomic(s.file,
                               s.values.dump(2, ' ', false, json::Json::error_handler_t::replace));
}

// The copy is there only for the comparison: setting a key to the value it has, or deleting an
// absent one, writes nothing. A failed write leaves the new value in memory, to go out with the
// next change or Save. `fn` must not call back into PlayerPrefs, as the mutex is not recursive.
template <class Fn>
void Change(Fn&& fn) {
    std::unique_lock<std::mutex> lock;
    Store& s = Loaded(lock);
    json::Json before = s.values;
    fn(s.values);
    if (s.values != before) WriteLocked(s);
}

// The result points into the store, so it is valid only under the lock; null means the key is
// absent.
const json::Json* Find(const json::Json& values, const std::string& key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    std::unique_lock<std::mutex> lock;
    const auto* v = Find(Loaded(lock).values, key);
    if (!v || !v->is_number_integer()) return defaultValue;
    // A hand-edited file may hold a number no int can take.
    if (v->is_number_unsigned()) {
        // The parser stores whole numbers from 0 up as unsigned. Compared as such, 3000000000
        // gives the default; read as signed, 18446744073709551615 would turn into -1.
        auto u = v->get<std::uint64_t>();
        return u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                   ? static_cast<int>(u)
                   : defaultValue;
    }
    // Negative numbers from the file come here, and so do values SetInt stored since the last
    // load.
    auto i = v->get<std::int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()
               ? static_cast<int>(i)
               : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Change([&](json::Json& values) { values[key] = value; });
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    std::unique_lock<std::mutex> lock;
    const auto* v = Find(Loaded(lock).values, key);
    if (!v || !v->is_number()) return defaultValue;
    return v->get<float>();
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity; such a value would make the whole file unreadable.
    if (!std::isfinite(value)) {
        log::Warn("preference {}: not storing a non-finite float", key);
        return;
    }
    // Widening to double is exact: 0.1f is kept as 0.10000000149011612 and reads back as the same
    // float.
    Change([&](json::Json& values) { values[key] = static_cast<double>(value); });
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    std::unique_lock<std::mutex> lock;
    const auto* v = Find(Loaded(lock).values, key);
    if (!v || !v->is_string()) return defaultValue;
    return v->get<std::string>();
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Change([&](json::Json& values) { values[key] = value; });
}

bool PlayerPrefs::HasKey(const std::string& key) {
    std::unique_lock<std::mutex> lock;
    return Find(Loaded(lock).values, key) != nullptr;
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Change([&](json::Json& values) { values.erase(key); });
}

void PlayerPrefs::DeleteAll() {
    // The file is not removed but rewritten as an empty object; if there were no values, it is
    // left alone.
    Change([](json::Json& values) { values = json::Json::object(); });
}

bool PlayerPrefs::Save() {
    std::unique_lock<std::mutex> lock;
    return WriteLocked(Loaded(lock));
}

void PlayerPrefs::Reload() {
    // Takes the lock directly: Loaded could read the file once by itself before the forced read
    // here.
    Store& s = TheStore();
    std::lock_guard<std::mutex> lock(s.mutex);
    LoadLocked(s);
}

}  // namespace engine
