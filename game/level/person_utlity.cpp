/*
 * Small helpers for colours, local time and two-point lines. Colour text becomes floating-point
 * channels, calendar dates become day counts that give seconds since the start of 2018, and line
 * helpers set or widen end points.
 */
#include "game/level/person_utlity.h"

#include <algorithm>
#include <charconv>

#include "platform/core/log.h"

namespace Help {

namespace {
// Days from 1970-01-01 to the civil date (proleptic Gregorian calendar).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
    // The year is counted from March, which puts the leap day at its end. January and February
    // thus belong to the year before.
    y -= m <= 2 ? 1 : 0;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // March becomes month 0 and February month 11. For 1 January 2018 the year is 2017 and the
    // month 10, so doy is 306, doe 6515 and the result 17532 days.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}
}  // namespace

engine::Color PersonUtlity::BgTableColor(int colourIndex) {
    const auto& table = DataManager::ConstData::ConstDataParameter::Instance().ColorsHexOfBg;
    // Indexes outside the table use its nearest end: -1 gives entry 0 and 12 gives entry 8.
    return String2Color(table[static_cast<std::size_t>(std::clamp(colourIndex, 0, 8))]);
}

engine::Color PersonUtlity::String2Color(std::string_view colorStr) {
    if (colorStr.empty()) return engine::Color::Clear();
    unsigned value = 0;
    const char* end = colorStr.data() + colorStr.size();
    auto [ptr, ec] = std::from_chars(colorStr.data(), end, value, 16);
    // The whole text must be consumed, so a leading "#" or a stray letter is refused and gives the
    // clear colour.
    if (ec != std::errc() || ptr != end || colorStr.size() > 6) {
        engine::log::Warn("\"{}\" is not a colour of six hexadecimal digits",
                          std::string(colorStr));
        return engine::Color::Clear();
    }
    // Each channel is one byte scaled to 0 to 1: "FF8000" gives red 1, green about 0.5 and blue 0,
    // with full alpha.
    auto channel = [&](int shift) { return static_cast<float>((value >> shift) & 0xFF) / 255.0f; };
    return {channel(16), channel(8), channel(0), 1.0f};
}

long long PersonUtlity::SecondsSince2018(const std::tm& localTime) {
    // Wall-clock difference, as between two local date-times: a daylight-saving change between
    // them does not count.
    const long long days =
        DaysFromCivil(localTime.tm_year + 1900LL, static_cast<unsigned>(localTime.tm_mon + 1),
                      static_cast<unsigned>(localTime.tm_mday)) -
        DaysFromCivil(2018, 1, 1);
    // 2 January 2018 at 01:00:00 gives 86400 + 3600 = 90000. Earlier dates give negative values.
    return days * 86400 + localTime.tm_hour * 3600LL + localTime.tm_min * 60LL + localTime.tm_sec;
}

int PersonUtlity::GetSecFromSystem() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(SecondsSince2018(local));
}

void PersonUtlity::SetLine(engine::LineView* lineView, engine::Vec3 firstPos,
                           engine::Vec3 secondPos, engine::Color color) {
    SetLinePostion(lineView, firstPos, secondPos);
    SetLineColor(lineView, color);
}

void PersonUtlity::SetLineColor(engine::LineView* lineView, engine::Color color) {
    lineView->SetColors(color, color);
}

void PersonUtlity::SetLinePostion(engine::LineView* lineView, engine::Vec3 firstPos,
                                  engine::Vec3 secondPos) {
    lineView->SetPosition(0, firstPos);
    lineView->SetPosition(1, secondPos);
}

// Moves both ends outward by half the width on every axis where they differ. With width 2, (0,0)
// to (10,0) becomes (-1,0) to (11,0). Equal coordinates stay put, and the caller's port is
// unchanged because a copy is edited.
PersonUtlity::Port PersonUtlity::SetPortPostion(Port port, float lineWidth) {
    const float h = lineWidth / 2;
    auto& a = port.OnePort;
    auto& b = port.TwoPort;
    if (a.x < b.x) {
        a.x -= h;
        b.x += h;
    } else if (a.x > b.x) {
        a.x += h;
        b.x -= h;
    }
    if (a.y < b.y) {
        a.y -= h;
        b.y += h;
    } else if (a.y > b.y) {
        a.y += h;
        b.y -= h;
    }
    return port;
}

}  // namespace Help
