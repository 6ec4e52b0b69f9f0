// The utilities of the board and play: colours, the seconds clock, copies, strokes, lookups.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

#include "game/level/level_records.h"
#include "game/level/person_utlity.h"
#include "platform/core/world.h"

using DataManager::RuntimeData::Fill;
using Help::PersonUtlity;

// Checks the static helpers for colours, time, list copies, strokes and object lookups, mostly
// with tables of input and expected output. The conversions work on plain values, while the stroke
// and lookup tests first build an engine world. The lookup helpers take no world argument, so that
// world has to be alive while they are called.
TEST(PersonUtlity, String2ColorReadsSixHexDigits) {
    struct Case {
        const char* text;
        engine::Color color;
    };
    // Upper and lower case are both read, and C3 becomes 195 / 255. Text that is not exactly six
    // hex digits gives all zeros, alpha included. That alpha tells a failure from real black,
    // which has alpha 1.
    const Case cases[] = {
        {"C3C3C3", {195 / 255.f, 195 / 255.f, 195 / 255.f, 1}},
        {"0099FF", {0, 153 / 255.f, 1, 1}},
        {"ff6699", {1, 102 / 255.f, 153 / 255.f, 1}},
        {"000000", {0, 0, 0, 1}},
        {"", {0, 0, 0, 0}},
        {"GG0000", {0, 0, 0, 0}},
        {"#C3C3C3", {0, 0, 0, 0}},
        {"C3C3C3C3", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto got = PersonUtlity::String2Color(c.text);
        EXPECT_FLOAT_EQ(got.r, c.color.r) << c.text;
        EXPECT_FLOAT_EQ(got.g, c.color.g) << c.text;
        EXPECT_FLOAT_EQ(got.b, c.color.b) << c.text;
        EXPECT_FLOAT_EQ(got.a, c.color.a) << c.text;
    }
}

TEST(PersonUtlity, SecondsCountFrom2018InLocalWallClockTime) {
    // Takes an ordinary date and turns it into the form std::tm uses, with years counted from 1900
    // and months from 0.
    auto at = [](int year, int month, int day, int h, int m, int s) {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = h;
        t.tm_min = m;
        t.tm_sec = s;
        return PersonUtlity::SecondsSince2018(t);
    };
    EXPECT_EQ(at(2018, 1, 1, 0, 1, 0), 60);
    EXPECT_EQ(at(2018, 1, 1, 0, 0, 0), 0);
    EXPECT_EQ(at(2018, 1, 2, 0, 0, 0), 86400);
    EXPECT_EQ(at(2019, 1, 1, 0, 0, 0), 365LL * 86400);
    // Two years of 365 days, then 31 days of January and 29 of February, make 790 whole days.
    EXPECT_EQ(at(2020, 3, 1, 0, 0, 0), (365LL + 365 + 31 + 29) * 86400);  // 2020 is a leap year
    // One second before the start gives -1, so earlier times count downwards and are not cut off
    // at 0.
    EXPECT_EQ(at(2017, 12, 31, 23, 59, 59), -1);
}

TEST(PersonUtlity, GetSecFromSystemFollowsTheLocalClock) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const long long expected = PersonUtlity::SecondsSince2018(local);
    const int got = PersonUtlity::GetSecFromSystem();
    // The clock may tick between the two readings, so a difference of up to two seconds is
    // accepted.
    EXPECT_LE(std::llabs(got - expected), 2);
}

TEST(PersonUtlity, AssignDataReplacesTheListByAnIndependentCopy) {
    const std::vector<Fill> source{{0, 1}, {1, 2}};
    // The target starts longer than the source, so entries left over from the old list would make
    // the comparison fail.
    std::vector<Fill> target{{9, 9}, {8, 8}, {7, 7}};
    PersonUtlity::AssignData(source, target);
    EXPECT_EQ(target, source);
    target[0].SetOrderValue(5);
    EXPECT_EQ(source[0].OrderValue(), 1);
}

// With width 0.3 each end moves outwards by 0.15 along the segment's own direction, so 0 to 2
// becomes -0.15 to 2.15. A segment of zero length has no direction and must come back unchanged.
TEST(PersonUtlity, SetPortPostionLengthensASegmentByHalfAWidthAtEachEnd) {
    using Port = PersonUtlity::Port;
    struct Case {
        Port in;
        Port out;
    };
    const Case cases[] = {
        {{{0, 0, 1}, {2, 0, 1}}, {{-0.15f, 0, 1}, {2.15f, 0, 1}}},  // rightwards
        {{{2, 0, 0}, {0, 0, 0}}, {{2.15f, 0, 0}, {-0.15f, 0, 0}}},  // leftwards
        {{{0, 3, 0}, {0, 1, 0}}, {{0, 3.15f, 0}, {0, 0.85f, 0}}},   // downwards
        {{{1, 1, 0}, {1, 1, 0}}, {{1, 1, 0}, {1, 1, 0}}},           // a point stays a point
    };
    for (const auto& c : cases) {
        const Port got = PersonUtlity::SetPortPostion(c.in, 0.3f);
        for (auto [g, e] : {std::pair{got.OnePort, c.out.OnePort}, {got.TwoPort, c.out.TwoPort}}) {
            EXPECT_NEAR(g.x, e.x, 1e-6);
            EXPECT_NEAR(g.y, e.y, 1e-6);
            // The shift stays in the plane, so z is compared exactly while x and y are allowed
            // rounding error.
            EXPECT_EQ(g.z, e.z);
        }
    }
}

TEST(PersonUtlity, SetLineSetsBothPointsAndColours) {
    engine::World world;
    auto* line = world.CreateObject("line")->Attach<engine::LineView>();
    const engine::Color grey = PersonUtlity::String2Color("C3C3C3");
    PersonUtlity::SetLine(line, {1, 2, 0}, {3, 4, 0}, grey);
    EXPECT_EQ(line->GetPosition(0), engine::Vec3(1, 2, 0));
    EXPECT_EQ(line->GetPosition(1), engine::Vec3(3, 4, 0));
    EXPECT_EQ(line->startColor, grey);
    EXPECT_EQ(line->endColor, grey);
}

namespace {
// A type used by no other test here, so the first lookup finds nothing and later ones can only
// find the object made below.
class Marker : public engine::ComponentOf<Marker> {};
}  // namespace

TEST(PersonUtlity, ObjectsAreFoundByComponentTypeInactiveOnesIncluded) {
    engine::World world;
    EXPECT_EQ(PersonUtlity::GetTheObject<Marker>(), nullptr);
    engine::SceneObject* made = PersonUtlity::CreateObject<Marker>("CtrlManager");
    EXPECT_EQ(made->name, "CtrlManager");
    // Switched off before the lookups, which must find inactive objects as well.
    made->SetActiveFlag(false);
    EXPECT_EQ(PersonUtlity::GetSceneObject<Marker>(), made);
    EXPECT_EQ(PersonUtlity::GetTheObject<Marker>(), made->Get<Marker>());
    EXPECT_EQ(PersonUtlity::CreateObject("playPanel")->components().size(), 0u);
}
