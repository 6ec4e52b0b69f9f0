#pragma once
// Small helpers around nlohmann-json for reading files that may be broken or incomplete.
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

// Pretty text with a four-space indent, as the game's own files are written.
inline std::string Pretty(const Json& doc) {
    return doc.dump(4);
}

}  // namespace engine::json
