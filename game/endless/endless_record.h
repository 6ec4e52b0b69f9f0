#pragma once
// How far the player went past each pack's 200th level, per mode: the number of levels beyond
// it they passed (so the next one is 201 + that). Kept in "EndlessFileName.json" of the private
// data folder, beside the progress files, which stay as they are.
#include <array>

#include "platform/io/json.h"

namespace Endless {

constexpr int kPackCount = 8;
// Far more than anyone plays; a number past it in the file is damage.
constexpr int kMaxPassed = 1'000'000;

class EndlessRecord {
  public:
    static constexpr const char* FileName = "EndlessFileName.json";

    int Passed(bool fill, int pack) const;
    // The level after the last passed one: 201 on a first visit.
    int NextLevel(bool fill, int pack) const { return 201 + Passed(fill, pack); }
    // Records the pass of level `number`; a level passed before changes nothing.
    void MarkPassed(bool fill, int pack, int number);

    engine::json::Json ToJson() const;
    // The counts that read as counts in range; *damaged is set when anything else was found.
    static EndlessRecord FromJson(const engine::json::Json& doc, bool* damaged);

    static EndlessRecord Load();
    // Writes the record, keeping for each pack the larger count of this record and the file,
    // so that a second game on the same data folder never loses the other's passes.
    bool Save() const;

  private:
    std::array<int, kPackCount> fill_{}, line_{};
};

}  // namespace Endless
