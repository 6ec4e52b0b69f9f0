/*
 * Parses the answer, checks its outer shape and copies each element of "Items" into a record with
 * three entry lists. Strictness falls with depth: a wrong outer shape or a non-object item fails
 * the whole read, while a missing list or a non-object entry is simply left out.
 */
#include "servicelib/ads/ad_distribution_json.h"

#include "platform/io/json.h"

namespace VantorLib {

namespace {
using engine::json::Json;
using engine::json::ReadInt;
using engine::json::ReadString;

std::vector<VersionAd> ReadEntries(const Json& item, const char* key) {
    std::vector<VersionAd> entries;
    auto it = item.find(key);
    if (it == item.end() || !it->is_array()) return entries;
    for (const Json& e : *it) {
        // Order is kept and bad entries leave no gap: [{"i":3},7,{"i":4}] gives two entries.
        if (!e.is_object()) continue;
        VersionAd ad;
        ReadInt(e, "i", ad.i);
        ReadString(e, "n", ad.n);
        ReadInt(e, "a", ad.a);
        ReadInt(e, "g", ad.g);
        entries.push_back(std::move(ad));
    }
    return entries;
}
}  // namespace

std::optional<std::vector<AdItem>> ReadAdItems(std::string_view wrapped, std::string* error) {
    auto doc = engine::json::Parse(wrapped, error);
    if (!doc) return std::nullopt;
    auto items = doc->find("Items");
    if (!doc->is_object() || items == doc->end() || !items->is_array()) {
        if (error) *error = "no array \"Items\"";
        return std::nullopt;
    }
    std::vector<AdItem> out;
    // An empty array is a success with no records, which callers can tell apart from nullopt.
    for (const Json& item : *items) {
        if (!item.is_object()) {
            if (error) *error = "an element of \"Items\" is not an object";
            return std::nullopt;
        }
        AdItem record;
        ReadInt(item, "v", record.v);
        ReadString(item, "g", record.g);
        ReadString(item, "c", record.c);
        record.banners = ReadEntries(item, "banners");
        record.inters = ReadEntries(item, "inters");
        record.videos = ReadEntries(item, "videos");
        out.push_back(std::move(record));
    }
    return out;
}

}  // namespace VantorLib
