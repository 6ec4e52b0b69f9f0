/*
 * Turns the logic indices and edge lists of line levels into geometry: node positions, the shift
 * that centres a level, arrow angles and the offset strokes of edges drawn twice. An index is row
 * * kModeLineLength + column, which placing and centring both take apart. FindSameLines gives
 * pairs of positions in an edge list, and SetSameLines needs that same list to resolve them.
 */
#include "game/board/line_lattice.h"

#include <algorithm>
#include <cmath>

namespace CtrlManager {

namespace {
constexpr float kRadToDeg = 57.29578f;

// A zero vector stays zero, so a stroke whose ends coincide is narrowed but not moved.
engine::Vec3 Unit(engine::Vec3 v) {
    const float length = v.Length();
    return length > 0 ? v * (1.0f / length) : engine::Vec3{};
}
}  // namespace

engine::Vec3 LatticePosition(int logicIndex) {
    const int i = logicIndex / kModeLineLength;
    const int j = logicIndex % kModeLineLength;
    return {static_cast<float>(j) * kLineSpacing + kLineStartX,
            -static_cast<float>(i) * kLineSpacing + kLineStartY, 0.0f};
}

int LineRecentreShift(const std::vector<int>& logicIndices) {
    if (logicIndices.empty()) return 0;
    // Starting at 32 makes that place part of every span. With a length of 64, columns 10 to 20
    // count as 10 to 32, give (42 - 63) / 2 = -10 and, once the shift is subtracted, become 20 to
    // 30.
    int maxColumn = 32, minColumn = 32, maxRow = 32, minRow = 32;
    for (int index : logicIndices) {
        maxColumn = std::max(maxColumn, index % kModeLineLength);
        minColumn = std::min(minColumn, index % kModeLineLength);
        maxRow = std::max(maxRow, index / kModeLineLength);
        minRow = std::min(minRow, index / kModeLineLength);
    }
    const int c = (maxColumn + minColumn - (kModeLineLength - 1)) / 2;  // truncates toward zero
    const int r = (maxRow + minRow - (kModeLineLength - 1)) / 2 * kModeLineLength;
    return c + r;
}

float ArrowAngle(engine::Vec3 start, engine::Vec3 end) {
    if (static_cast<int>(end.x - start.x) == 0) return start.y < end.y ? 90.0f : -90.0f;
    return std::atan2(end.y - start.y, end.x - start.x) * kRadToDeg;
}

std::vector<std::pair<int, int>> FindSameLines(const std::vector<EdgeEnds>& edges) {
    std::vector<std::pair<int, int>> pairs;
    for (std::size_t i = 0; i < edges.size(); ++i)
        for (std::size_t j = i + 1; j < edges.size(); ++j) {
            const EdgeEnds& a = edges[i];
            const EdgeEnds& b = edges[j];
            const bool swapped = a.start == b.end && a.end == b.start;
            const bool same = a.start == b.start && a.end == b.end;
            if (swapped || same) pairs.emplace_back(static_cast<int>(i), static_cast<int>(j));
        }
    return pairs;
}

void SetSameLines(const std::vector<EdgeEnds>& edges, const std::vector<std::pair<int, int>>& pairs,
                  std::vector<EdgeStroke>& strokes) {
    auto isFor = [](const EdgeStroke& s, const EdgeEnds& e) {
        return s.ends.start == e.start && s.ends.end == e.end;
    };
    // With a unit normal and an amount of 0.1, a stroke 0.2 wide becomes 0.1 wide and lies 0.1 off
    // its line, leaving a gap of 0.1 between two copies.
    auto shift = [](EdgeStroke& s, engine::Vec3 n, float amount) {
        s.p0 = s.p0 + n * amount;
        s.p1 = s.p1 + n * amount;
        s.width *= 0.5f;
    };
    for (const auto& [ia, ib] : pairs) {
        const EdgeEnds a = edges.at(static_cast<std::size_t>(ia));
        const EdgeEnds b = edges.at(static_cast<std::size_t>(ib));
        if (a.start == b.end && a.end == b.start) {
            for (EdgeStroke& s : strokes)
                if (isFor(s, a)) {
                    const engine::Vec3 d = Unit(s.p0 - s.p1);
                    shift(s, {d.y, -d.x, d.z}, 0.1f);
                }
            for (EdgeStroke& s : strokes)
                if (isFor(s, b)) {
                    // Taken the other way round, this equals the direction used for a, and the
                    // negated normal sends b to the opposite side: with a running from (0, 0) to
                    // (1, 0), a moves up and b down.
                    const engine::Vec3 d = Unit(s.p1 - s.p0);
                    shift(s, {-d.y, d.x, d.z}, 0.1f);
                }
        } else {
            // Both copies have the same ends, so one pass matches both and the flag sends them to
            // different sides.
            bool first = true;
            for (EdgeStroke& s : strokes)
                if (isFor(s, a)) {
                    const engine::Vec3 d = Unit(s.p0 - s.p1);
                    shift(s, {d.y, -d.x, d.z}, first ? 0.1f : -0.1f);
                    first = false;
                }
        }
    }
}

}  // namespace CtrlManager
