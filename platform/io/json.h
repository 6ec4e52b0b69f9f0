#pragma once
// Small helpers around nlohmann-json for reading files that may be broken or incomplete.
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

using Json = nlohmann::json;

// The parsed document, or nothing for truncated or garbage text (the reason goes to *error).
inline std::optional<Json> Parse(std::string_view text, std::string* error = nullptr) {
    Json doc = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        if (error) *error = "not valid JSON";
        return std::nullopt;
    }
    return doc;
}

// Reads member `key` into `out` when it exists and has a fitting type; otherwise `out` keeps
// its value (a file that lacks a member keeps the default). True when the member was read.
template <class T>
bool ReadMember(const Json& object, std::string_view key, T& out) {
    if (!object.is_object()) return false;
    auto it = object.find(key);
    if (it == object.end()) return false;
    try {
        T value = it->template get<T>();
        out = std::move(value);
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

// Stricter readers for outside answers: an integer member only when it is a whole number that
// fits an int, a text member only when it is a string; otherwise `out` keeps its value.
inline void ReadInt(const Json& object, const char* key, int& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return;
    const auto value = it->get<long long>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return;
    out = static_cast<int>(value);
}

inline void ReadString(const Json& object, const char* key, std::string& out) {
    auto it = object.find(key);
    if (it != object.end() && it->is_string()) out = it->get<std::string>();
}

// Pretty text with a four-space indent, as the game's own files are written.
inline std::string Pretty(const Json& doc) {
    return doc.dump(4);
}

}  // namespace engine::json
