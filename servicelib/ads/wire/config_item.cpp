/*
 * Reads the server's settings list into pairs of key and value text. The outer shape is strict,
 * since one element that is not an object fails the whole answer. Members are lenient: TextOf
 * makes text of what it can and leaves the rest empty.
 */
#include "servicelib/ads/wire/config_item.h"

#include "platform/io/json.h"

namespace VantorLib {

namespace {
using engine::json::Json;

std::string TextOf(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    // The JSON spelling becomes the text, so 30 gives "30" and true gives "true"; null, arrays and
    // objects fall through to empty text.
    if (it->is_number() || it->is_boolean()) return it->dump();
    return {};
}
}  // namespace

std::optional<std::vector<ConfigItem>> ReadConfigItems(std::string_view answer,
                                                       std::string* error) {
    auto doc = engine::json::Parse(answer, error);
    if (!doc) return std::nullopt;
    if (!doc->is_array()) {
        if (error) *error = "not an array";
        return std::nullopt;
    }
    std::vector<ConfigItem> items;
    for (const Json& e : *doc) {
        if (!e.is_object()) {
            if (error) *error = "an element is not an object";
            return std::nullopt;
        }
        items.push_back({TextOf(e, "conKey"), TextOf(e, "conValue")});
    }
    return items;
}

}  // namespace VantorLib
