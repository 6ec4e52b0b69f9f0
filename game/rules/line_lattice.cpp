#include "game/rules/line_lattice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace CtrlManager {

namespace {
constexpr float kRadToDeg = 57.29578f;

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

namespace {
// The two nodes of an edge as one key, the same for either orientation.
std::uint64_t UnorderedKey(const EdgeEnds& e) {
    const auto lo = static_cast<std::uint32_t>(std::min(e.start, e.end));
    const auto hi = static_cast<std::uint32_t>(std::max(e.start, e.end));
    return std::uint64_t{lo} << 32 | hi;
}
}  // namespace

std::vector<std::pair<int, int>> FindSameLines(const std::vector<EdgeEnds>& edges) {
    // Each copy is paired with the copy before it, so a level full of repeated edges costs
    // one pass, not a comparison of every edge with every other.
    std::vector<std::pair<int, int>> pairs;
    std::unordered_map<std::uint64_t, int> lastCopy;
    lastCopy.reserve(edges.size());
    for (std::size_t j = 0; j < edges.size(); ++j) {
        auto [it, first] = lastCopy.try_emplace(UnorderedKey(edges[j]), static_cast<int>(j));
        if (first) continue;
        pairs.emplace_back(it->second, static_cast<int>(j));
        it->second = static_cast<int>(j);
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

void SetSameLines(const std::vector<EdgeEnds>& edges, const std::vector<std::pair<int, int>>& pairs,
                  std::vector<EdgeStroke>& strokes) {
    std::unordered_set<std::uint64_t> repeated;
    for (const auto& [ia, ib] : pairs) {
        repeated.insert(UnorderedKey(edges.at(static_cast<std::size_t>(ia))));
        repeated.insert(UnorderedKey(edges.at(static_cast<std::size_t>(ib))));
    }
    // The strokes of each repeated edge, in list order.
    std::unordered_map<std::uint64_t, std::vector<EdgeStroke*>> copies;
    for (EdgeStroke& s : strokes) {
        const std::uint64_t key = UnorderedKey(s.ends);
        if (repeated.contains(key)) copies[key].push_back(&s);
    }
    // The copies fan out across the first one's direction, from 0.1 on one side to 0.1 on the
    // other: two copies sit 0.1 to either side. Each is as wide as the step between neighbouring
    // copies (never wider than it was), so two copies lie side by side, touching along the
    // middle, each wide enough to show its own outline and core until it is drawn.
    for (auto& [key, group] : copies) {
        if (group.size() < 2) continue;
        const engine::Vec3 d = Unit(group.front()->p0 - group.front()->p1);
        const engine::Vec3 normal{d.y, -d.x, d.z};
        const float last = static_cast<float>(group.size() - 1);
        const float step = 0.2f / last;
        for (std::size_t m = 0; m < group.size(); ++m) {
            const float amount = 0.1f - step * static_cast<float>(m);
            EdgeStroke& s = *group[m];
            s.p0 = s.p0 + normal * amount;
            s.p1 = s.p1 + normal * amount;
            s.width = std::min(s.width, step);
        }
    }
}

}  // namespace CtrlManager
