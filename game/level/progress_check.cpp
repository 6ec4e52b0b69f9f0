/*
 * Checks progress records against the JSON text they were read from and mends them in place.
 * RepairProgress parses the text again, pairs record k with entry k of the Items array, and runs
 * the integer members through one table of keys, fields and limits before it looks at Lock.
 * Repairs are described through Note, and the joined notes are the return value. The records must
 * be filled beforehand, since a member the text lacks is judged by the value it already holds.
 */
#include "game/level/progress_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/level/const_data_parameter.h"
#include "platform/io/json.h"

namespace LoadDataManager {

using DataManager::ConstData::ConstDataParameter;
using DataManager::RuntimeData::LevelClassDataManager;
using engine::json::Json;

namespace {
// One row of the table below, tying a JSON key to the record field it fills so that a single loop
// can check the integer members. Both limits are inclusive.
struct IntMember {
    const char* key;
    int LevelClassDataManager::*field;
    int lowest;
    int aboveTotal;  // how far the highest value lies above the pack's number of levels
};
constexpr IntMember kIntMembers[] = {
    {"TotalLevel", &LevelClassDataManager::TotalLevel, 1, 0},
    // Passing the last level opens the one after it.
    {"OpenLevel", &LevelClassDataManager::OpenLevel, 1, 1},
    {"PassLevel", &LevelClassDataManager::PassLevel, 0, 0},
    {"Star", &LevelClassDataManager::Star, 0, 0},
};

// The pack number counts from 0. The length is tested before appending, so the text can end
// somewhat past 200 characters; later notes are dropped while the repairs go on.
void Note(std::string& problems, std::size_t pack, const std::string& what) {
    if (problems.size() > 200) return;  // the log line stays short
    if (!problems.empty()) problems += "; ";
    problems += "pack " + std::to_string(pack) + ": " + what;
}
}  // namespace

std::string RepairProgress(std::string_view text, std::vector<LevelClassDataManager>& records) {
    std::string problems;
    const auto doc = engine::json::Parse(text);
    const Json* items = nullptr;
    // Text that does not parse, or has no Items array, leaves items null. The records are then
    // held to the limits by their own values, and the missing entries are not noted.
    if (doc && doc->is_object())
        if (auto it = doc->find("Items"); it != doc->end() && it->is_array()) items = &*it;
    const LevelClassDataManager defaults;
    for (std::size_t k = 0; k < records.size(); ++k) {
        LevelClassDataManager& r = records[k];
        const Json* item = items && k < items->size() ? &(*items)[k] : nullptr;
        if (item && !item->is_object()) {
            Note(problems, k, "not an object");
            r = defaults;
            continue;
        }
        for (const IntMember& m : kIntMembers) {
            const long long highest = ConstDataParameter::TotalLevel + m.aboveTotal;
            // The value as written (the reader leaves a number no int can take unread).
            long long value = r.*m.field;
            if (item)
                if (auto it = item->find(m.key); it != item->end()) {
                    // 12.0 counts as whole and 12.5 does not. The 1e15 bound keeps the later cast
                    // to long long within range.
                    const bool whole = it->is_number_integer() ||
                                       (it->is_number_float() &&
                                        std::trunc(it->get<double>()) == it->get<double>() &&
                                        std::abs(it->get<double>()) < 1e15);
                    if (!whole) {
                        Note(problems, k, std::string(m.key) + " is not a whole number");
                        r.*m.field = defaults.*m.field;
                        continue;
                    }
                    // An unsigned number above 2^62 is cut to 2^62 first; one past the signed
                    // range could turn negative in the cast and be clamped to the lowest value
                    // instead of the highest.
                    if (it->is_number_float())
                        value = static_cast<long long>(it->get<double>());
                    else
                        value = it->is_number_unsigned()
                                    ? static_cast<long long>(std::min<std::uint64_t>(
                                          it->get<std::uint64_t>(), std::uint64_t{1} << 62))
                                    : it->get<long long>();
                }
            if (value < m.lowest || value > highest) {
                Note(problems, k,
                     std::string(m.key) + " " + std::to_string(value) + " is out of range");
                value = std::clamp<long long>(value, m.lowest, highest);
            }
            r.*m.field = static_cast<int>(value);
        }
        if (item)
            if (auto it = item->find("Lock"); it != item->end() && !it->is_boolean()) {
                Note(problems, k, "Lock is not true or false");
                // Pack 0 falls back to unlocked and later packs to locked.
                r.Lock = k > 0;
            }
    }
    return problems;
}

}  // namespace LoadDataManager
