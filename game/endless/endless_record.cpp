/*
 * Counts the levels passed beyond the 200th for each pack and mode, and reads and writes these
 * counts as two JSON arrays indexed by pack. Loading tolerates bad entries, and saving merges with
 * the file, so counts there only grow.
 */
#include "game/endless/endless_record.h"

#include <algorithm>

#include "game/level/own_file.h"

namespace Endless {

namespace {
bool InPack(int pack) {
    return pack >= 0 && pack < kPackCount;
}
}  // namespace

// A pack out of range counts as 0, which makes NextLevel answer 201.
int EndlessRecord::Passed(bool fill, int pack) const {
    if (!InPack(pack)) return 0;
    return (fill ? fill_ : line_)[static_cast<std::size_t>(pack)];
}

void EndlessRecord::MarkPassed(bool fill, int pack, int number) {
    if (!InPack(pack) || number < 201) return;
    int& passed = (fill ? fill_ : line_)[static_cast<std::size_t>(pack)];
    // Level 203 gives a count of 3; with 5 already stored the larger 5 stays.
    passed = std::clamp(std::max(passed, number - 200), 0, kMaxPassed);
}

engine::json::Json EndlessRecord::ToJson() const {
    return {{"fill", fill_}, {"line", line_}};
}

EndlessRecord EndlessRecord::FromJson(const engine::json::Json& doc, bool* damaged) {
    EndlessRecord record;
    // A missing mode or a short list is not damage: the counts it leaves out stay 0.
    bool bad = !doc.is_object();
    for (const char* mode : {"fill", "line"}) {
        auto& counts = std::string_view(mode) == "fill" ? record.fill_ : record.line_;
        if (!doc.is_object() || !doc.contains(mode)) continue;
        const auto& list = doc[mode];
        if (!list.is_array() || list.size() > counts.size()) bad = true;
        if (!list.is_array()) continue;
        for (std::size_t p = 0; p < list.size() && p < counts.size(); ++p) {
            // The type is tested first, so that the number is only read from an entry that holds
            // an integer.
            if (!list[p].is_number_integer() || list[p].get<long long>() < 0 ||
                list[p].get<long long>() > kMaxPassed) {
                bad = true;
                continue;
            }
            counts[p] = static_cast<int>(list[p].get<long long>());
        }
    }
    if (damaged) *damaged = bad;
    return record;
}

EndlessRecord EndlessRecord::Load() {
    return LoadDataManager::LoadOwnRecord<EndlessRecord>(FileName, "counts out of range");
}

bool EndlessRecord::Save() const {
    EndlessRecord merged = *this;
    if (const auto doc = LoadDataManager::LoadOwnFile(FileName)) {
        // Entries that cannot be read come back as 0 and so never win over a count of this record.
        const EndlessRecord onDisk = FromJson(*doc, nullptr);
        for (int p = 0; p < kPackCount; ++p) {
            const auto k = static_cast<std::size_t>(p);
            merged.fill_[k] = std::max(merged.fill_[k], onDisk.fill_[k]);
            merged.line_[k] = std::max(merged.line_[k], onDisk.line_[k]);
        }
    }
    return LoadDataManager::SaveOwnFile(FileName, merged.ToJson());
}

}  // namespace Endless
