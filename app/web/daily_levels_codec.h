#pragma once
// The daily levels as a flat run of 32-bit numbers, the form they cross from the page's worker
// to the page in: the fill board's width and cells (index, order), then the line board's nodes
// (index, special, order) and edges (start, end, direction), each list after its length.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/daily/daily_puzzle.h"

namespace app::web {

inline std::vector<std::int32_t> EncodeDailyLevels(const Daily::DailyLevels& levels) {
    std::vector<std::int32_t> out;
    out.push_back(levels.fill.Width);
    out.push_back(static_cast<std::int32_t>(levels.fill.Fills.size()));
    for (const auto& f : levels.fill.Fills) out.insert(out.end(), {f.Index(), f.OrderValue()});
    out.push_back(static_cast<std::int32_t>(levels.line.Nodes.size()));
    for (const auto& n : levels.line.Nodes)
        out.insert(out.end(), {n.LogicIndex(), n.IsSpecial(), n.OrderValue()});
    out.push_back(static_cast<std::int32_t>(levels.line.Lines.size()));
    for (const auto& l : levels.line.Lines)
        out.insert(out.end(), {l.StartIndex(), l.EndIndex(), l.HaveDir()});
    return out;
}

// Nothing when the numbers end early, a count is negative, or numbers are left over.
inline std::optional<Daily::DailyLevels> DecodeDailyLevels(const std::int32_t* data,
                                                           std::size_t size) {
    std::size_t at = 0;
    auto next = [&](std::int32_t& v) {
        if (at >= size) return false;
        v = data[at++];
        return true;
    };
    auto count = [&](std::int32_t& n, std::size_t each) {
        return next(n) && n >= 0 && static_cast<std::size_t>(n) * each <= size - at;
    };
    Daily::DailyLevels levels;
    std::int32_t n = 0, a = 0, b = 0, c = 0;
    if (!next(levels.fill.Width) || !count(n, 2)) return std::nullopt;
    for (std::int32_t i = 0; i < n; ++i) {
        next(a);
        next(b);
        levels.fill.Fills.emplace_back(a, b);
    }
    if (!count(n, 3)) return std::nullopt;
    for (std::int32_t i = 0; i < n; ++i) {
        next(a);
        next(b);
        next(c);
        levels.line.Nodes.emplace_back(a, b, c);
    }
    if (!count(n, 3)) return std::nullopt;
    for (std::int32_t i = 0; i < n; ++i) {
        next(a);
        next(b);
        next(c);
        levels.line.Lines.emplace_back(a, b, c);
    }
    if (at != size) return std::nullopt;
    return levels;
}

}  // namespace app::web
