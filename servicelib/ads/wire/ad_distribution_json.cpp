/*
 * Turns the wrapped distribution text into records with two degrees of strictness. ReadAdItems
 * refuses the whole text when its outer shape is wrong, while ReadEntries drops single bad entries
 * from a network table with a warning and keeps the rest. EntryProblem judges an entry before any
 * member is copied, so a kept entry holds values that passed the check, or the defaults of absent
 * members.
 */
#include "servicelib/ads/wire/ad_distribution_json.h"

#include <fmt/format.h>

#include <limits>

#include "platform/core/log.h"
#include "platform/io/json.h"
#include "servicelib/ads/wire/log_text.h"

namespace VantorLib {

namespace {
using engine::json::Json;
using engine::json::ReadInt;
using engine::json::ReadString;

// Why a present member is not what an entry needs, or nothing when it is absent or fits.
std::optional<std::string> WrongInt(const Json& entry, const char* key) {
    auto it = entry.find(key);
    if (it == entry.end()) return std::nullopt;
    if (!it->is_number_integer())
        return fmt::format("\"{}\" is {}, not a whole number", key, it->type_name());
    // Read wider than int, so that 3000000000 is still 3000000000 at the range test and is refused
    // instead of being narrowed.
    const auto value = it->get<long long>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return fmt::format("\"{}\" is out of range", key);
    return std::nullopt;
}

std::optional<std::string> EntryProblem(const Json& e) {
    if (!e.is_object()) return std::string("not an object");
    // The first misfit ends the check, so the log gives one reason even when several members are
    // wrong.
    for (const char* key : {"i", "a", "g"})
        if (auto why = WrongInt(e, key)) return why;
    if (auto it = e.find("n"); it != e.end() && !it->is_string())
        return fmt::format("\"n\" is {}, not a text", it->type_name());
    return std::nullopt;
}

std::vector<VersionAd> ReadEntries(const Json& item, const char* key) {
    std::vector<VersionAd> entries;
    auto it = item.find(key);
    // A missing table and one of the wrong kind both give an empty list; the record itself is
    // kept.
    if (it == item.end() || !it->is_array()) return entries;
    std::size_t index = 0;
    for (const Json& e : *it) {
        // Taken before an entry can be skipped, so the logged index is the position in the
        // server's array, not in the shorter result.
        const std::size_t at = index++;
        if (auto why = EntryProblem(e)) {
            // An entry read as zeros would switch its network off for the whole run: it is
            // left out, and the table keeps that network's slot as it was.
            std::string name;
            if (e.is_object()) ReadString(e, "n", name);
            engine::log::Warn("--distribution entry {}[{}] {} skipped: {}", key, at,
                              TextForLog(name, 40), *why);
            continue;
        }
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
    // The kind of the document is tested first, so the iterator is compared and followed only for
    // an object.
    if (!doc->is_object() || items == doc->end() || !items->is_array()) {
        if (error) *error = "no array \"Items\"";
        return std::nullopt;
    }
    std::vector<AdItem> out;
    for (const Json& item : *items) {
        // One element of the wrong kind discards the records already built, unlike a bad entry
        // inside a table.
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
