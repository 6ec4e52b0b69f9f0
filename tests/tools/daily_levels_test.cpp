// The daily levels: the same layout for the same date, and the proofs the shipped levels pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tools/levelgen/lib/daily_levels.h"
#include "tools/levelgen/lib/validator.h"

namespace levelgen {
namespace {

// FNV-1a of the layout: what the player sees and the stored solution.
std::uint64_t Digest(const std::string& text) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (unsigned char ch : text) h = (h ^ ch) * 0x100000001b3ull;
    return h;
}

std::string Layout(const FillLevel& level) {
    std::string s = std::to_string(level.width) + ";";
    for (const auto& c : level.cells)
        s += std::to_string(c.index) + ":" + std::to_string(c.order) + ",";
    return s;
}

std::string Layout(const LineLevel& level) {
    std::string s;
    for (const auto& n : level.nodes)
        s += std::to_string(n.logicIndex) + "/" + std::to_string(n.special) + "/" +
             std::to_string(n.order) + ",";
    s += ";";
    for (const auto& e : level.edges)
        s += std::to_string(e.a) + ">" + std::to_string(e.b) + "/" + std::to_string(e.dir) + ",";
    return s;
}

struct PinnedDay {
    CivilDate date;
    std::uint64_t fill;
    std::uint64_t line;
};

// Changing these means every player's daily level of these dates changes with the build.
const PinnedDay kPinned[] = {
    {{2027, 1, 1}, 9131958018334204848ull, 11274750941249492311ull},
    {{2027, 3, 14}, 5492208978418741185ull, 9674997711030029363ull},
    {{2028, 2, 29}, 1088658108379764910ull, 16417319851203868069ull},
};

TEST(DailyLevels, PinnedLayoutsPassTheShippedLevelsProofs) {
    for (const PinnedDay& day : kPinned) {
        const std::string when = FormatCivilDate(day.date);
        const FillLevel fill = MakeDailyFill(day.date).level;
        const LineLevel line = MakeDailyLine(day.date).level;
        EXPECT_EQ(Digest(Layout(fill)), day.fill) << when;
        EXPECT_EQ(Digest(Layout(line)), day.line) << when;

        EXPECT_EQ(fill.width, 12) << when;
        const FillLevelCheck fillCheck = CheckFillLevel(fill, kDailyPack, kLevelsPerPack);
        EXPECT_TRUE(fillCheck.faults.empty()) << when << ": " << fillCheck.faults.front();
        EXPECT_EQ(fillCheck.solutions, 1) << when;
        const LineLevelCheck lineCheck = CheckLineLevel(line, kDailyPack, kLevelsPerPack);
        EXPECT_TRUE(lineCheck.faults.empty()) << when << ": " << lineCheck.faults.front();
    }
}

}  // namespace
}  // namespace levelgen
