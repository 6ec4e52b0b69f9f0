/*
 * Works out which nodes the keys can pick and where a key label sits. LineKeyChoices asks the
 * stroke which nodes it would accept, then orders them by position: reading order for a start,
 * clockwise angle for a next step. LabelSide is independent of it and tries eight sides in turn
 * against the node's edges. Both measure angles through ClockwiseFromUp, and nothing is kept
 * between calls.
 */
#include "game/rules/line_key_choices.h"

#include <algorithm>
#include <cmath>

namespace CtrlManager {

namespace {

constexpr float kSameRow = 0.01f;  // world units: nodes of one lattice row share their y

// Clockwise angle from straight up, in [0, 2 pi).
float ClockwiseFromUp(engine::Vec2 d) {
    constexpr float kTwoPi = 6.28318531f;
    // With x passed first, atan2 has its zero at straight up and grows clockwise: right gives
    // pi/2, left gives -pi/2, which the next line turns into 3 pi/2.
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

engine::Vec2 LabelSide(const std::vector<engine::Vec2>& edgeDirections) {
    constexpr float kPi = 3.14159265f;
    constexpr float kClear = kPi / 6;  // 30 degrees
    // Clockwise from straight up: the diagonals first, up and right first of all.
    constexpr float kCandidates[8] = {45, 135, 315, 225, 0, 90, 180, 270};
    float bestClearance = -1;
    engine::Vec2 best{};
    for (float degrees : kCandidates) {
        const float a = degrees * kPi / 180;
        float clearance = kPi;
        for (engine::Vec2 d : edgeDirections) {
            // A zero vector points nowhere, yet atan2 would still return an angle for it and block
            // a side.
            if (d.x == 0 && d.y == 0) continue;
            float gap = std::abs(ClockwiseFromUp(d) - a);
            // Takes the shorter way round: an edge at 350 degrees is 305 from the side at 45, so
            // the gap is 55.
            if (gap > kPi) gap = 2 * kPi - gap;
            clearance = std::min(clearance, gap);
        }
        const engine::Vec2 side{std::sin(a), std::cos(a)};
        if (clearance >= kClear) return side;
        if (clearance > bestClearance) bestClearance = clearance, best = side;
    }
    return best;
}

std::vector<int> LineKeyChoices(const LineStroke& stroke, const std::vector<NodeSpot>& nodes) {
    if (stroke.PointNodes.empty()) return StartChoices(stroke, nodes);
    const int end = stroke.PointNodes.back();
    const auto endSpot = std::find_if(nodes.begin(), nodes.end(),
                                      [&](const NodeSpot& n) { return n.logicIndex == end; });
    // Without a spot for the stroke's end no direction can be measured, so there are no choices.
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
