#include "game/rules/line_key_choices.h"

#include <algorithm>
#include <cmath>

namespace CtrlManager {

namespace {

constexpr float kSameRow = 0.01f;  // world units: nodes of one lattice row share their y

// Clockwise angle from straight up, in [0, 2 pi).
float ClockwiseFromUp(engine::Vec2 d) {
    constexpr float kTwoPi = 6.28318531f;
    const float a = std::atan2(d.x, d.y);
    return a < 0 ? a + kTwoPi : a;
}

std::vector<int> StartChoices(const LineStroke& stroke, std::vector<NodeSpot> nodes) {
    std::sort(nodes.begin(), nodes.end(), [](const NodeSpot& a, const NodeSpot& b) {
        if (std::abs(a.at.y - b.at.y) > kSameRow) return a.at.y > b.at.y;
        return a.at.x < b.at.x;
    });
    std::vector<int> out;
    for (const NodeSpot& n : nodes)
        if (stroke.IfThisNodeCanClick(n.logicIndex)) out.push_back(n.logicIndex);
    return out;
}

}  // namespace

std::vector<int> LineKeyChoices(const LineStroke& stroke, const std::vector<NodeSpot>& nodes) {
    if (stroke.PointNodes.empty()) return StartChoices(stroke, nodes);
    const int end = stroke.PointNodes.back();
    const auto endSpot = std::find_if(nodes.begin(), nodes.end(),
                                      [&](const NodeSpot& n) { return n.logicIndex == end; });
    if (endSpot == nodes.end()) return {};
    struct Way {
        int node;
        float angle;
        float distance;
    };
    std::vector<Way> ways;
    for (const NodeSpot& n : nodes) {
        if (n.logicIndex == end || stroke.FindDrawableEdge(end, n.logicIndex) < 0) continue;
        const engine::Vec2 d = n.at - endSpot->at;
        ways.push_back({n.logicIndex, ClockwiseFromUp(d), std::sqrt(d.x * d.x + d.y * d.y)});
    }
    // Nodes in one direction (an edge that runs past another node) nearest first.
    std::sort(ways.begin(), ways.end(), [](const Way& a, const Way& b) {
        if (std::abs(a.angle - b.angle) > 1e-4f) return a.angle < b.angle;
        return a.distance < b.distance;
    });
    std::vector<int> out;
    for (const Way& w : ways) out.push_back(w.node);
    return out;
}

}  // namespace CtrlManager
