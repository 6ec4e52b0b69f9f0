#pragma once
// Small helpers around nlohmann-json for reading files that may be broken or incomplete.
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

using Json = nlohmann::json;

// How deep arrays and objects may nest in text from outside; the game's own files use four.
constexpr int kMaxNesting = 64;

// The text without a leading UTF-8 byte-order mark (some editors write one).
inline std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

// True when no array or object in the text is nested deeper than `limit`. A scan of the bytes,
// strings skipped: deep documents are refused before a parser (or anything written later that
// walks the document recursively) can run out of stack on them.
inline bool NestingWithin(std::string_view text, int limit = kMaxNesting) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return false;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return true;
}

// The parsed document, or nothing for truncated or garbage text or text nested deeper than
// kMaxNesting (the reason goes to *error). A byte-order mark is accepted.
inline std::optional<Json> Parse(std::string_view text, std::string* error = nullptr) {
    text = WithoutByteOrderMark(text);
    if (!NestingWithin(text)) {
        if (error) *error = "nested deeper than " + std::to_string(kMaxNesting) + " levels";
        return std::nullopt;
    }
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
