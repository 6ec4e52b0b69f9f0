/*
 * Holds the plane geometry of line levels and the layout rules built on it. Logic indices are
 * split into row and column and measured in lattice units. Recentre moves a level towards the
 * middle of the lattice by repeating RecentringShift, and CheckLayout judges the drawing area
 * after one such shift. Crossings, lengths, clearances and angles are taken over distinct
 * segments, so a twice-drawn edge does not meet itself at an angle of zero.
 */
#include "tools/levelgen/lib/line_layout.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace levelgen {

double Distance(LatticePoint a, LatticePoint b) {
    return std::hypot(a.col - b.col, a.row - b.row);
}

// Projects p onto the line and clamps the result to the segment: for p (13, 4) and the segment (0,
// 0)-(10, 0), t is 1.3, cut to 1, so the distance is 5, measured to the end point. A segment of
// zero length is treated as the point a.
double DistanceToSegment(LatticePoint p, LatticePoint a, LatticePoint b) {
    const double dx = b.col - a.col, dy = b.row - a.row;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.col - a.col) * dx + (p.row - a.row) * dy) / len2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return Distance(p, {a.col + t * dx, a.row + t * dy});
}

// The sign from atan2 is dropped, so the order of a and b does not matter and the result lies in 0
// to 180.
double AngleAt(LatticePoint o, LatticePoint a, LatticePoint b) {
    const double ax = a.col - o.col, ay = a.row - o.row, bx = b.col - o.col, by = b.row - o.row;
    const double dot = ax * bx + ay * by;
    const double cross = ax * by - ay * bx;
    return std::abs(std::atan2(cross, dot)) * 180.0 / 3.14159265358979323846;
}

// Counts only proper crossings, where each segment has the other's ends strictly on opposite
// sides. Segments that share an end, touch or lie on one line give false, so edges meeting at a
// node do not count.
bool SegmentsCross(LatticePoint a, LatticePoint b, LatticePoint c, LatticePoint d) {
    const auto orient = [](LatticePoint p, LatticePoint q, LatticePoint r) {
        const double v = (q.col - p.col) * (r.row - p.row) - (q.row - p.row) * (r.col - p.col);
        return (v > 1e-9) - (v < -1e-9);
    };
    const auto same = [](LatticePoint p, LatticePoint q) {
        return p.col == q.col && p.row == q.row;
    };
    if (same(a, c) || same(a, d) || same(b, c) || same(b, d)) return false;
    return orient(a, b, c) * orient(a, b, d) < 0 && orient(c, d, a) * orient(c, d, b) < 0;
}

// The box starts at 32, so it spans row and column 32 even when no node is there. One number
// carries both moves: 2 rows and 3 columns give 2 * 64 + 3 = 131, to be subtracted from a logic
// index.
int RecentringShift(const std::vector<LineNode>& nodes) {
    int maxC = 32, minC = 32, maxR = 32, minR = 32;
    for (const auto& n : nodes) {
        const int r = n.logicIndex / kLatticeSide, c = n.logicIndex % kLatticeSide;
        maxC = std::max(maxC, c);
        minC = std::min(minC, c);
        maxR = std::max(maxR, r);
        minR = std::min(minR, r);
    }
    const int c = (maxC + minC - 63) / 2;  // C++ division truncates toward zero
    const int r = (maxR + minR - 63) / 2 * kLatticeSide;
    return c + r;
}

void Recentre(LineLevel& level) {
    // One shift is not always enough when the box had to be widened to row or column 32.
    for (int round = 0; round < 16; ++round) {
        // Nodes on row 32 in columns 40 to 50 first shift by (50 + 32 - 63) / 2 = 9, then, at 31
        // to 41, by 4, and rest at 27 to 37.
        const int shift = RecentringShift(level.nodes);
        if (shift == 0) return;
        for (auto& n : level.nodes) n.logicIndex -= shift;
        // Edges name their nodes by logic index, so they must move by the same amount.
        for (auto& e : level.edges) {
            e.a -= shift;
            e.b -= shift;
        }
    }
}

namespace {
// Distinct node pairs (a twice-drawn edge is drawn once for these checks).
std::vector<std::pair<int, int>> Segments(const LineLevel& level) {
    // The smaller index goes first, so a-b and b-a fall together, and the set's sorted order makes
    // the first reported problem repeatable.
    std::set<std::pair<int, int>> set;
    for (const auto& e : level.edges) set.insert({std::min(e.a, e.b), std::max(e.a, e.b)});
    return {set.begin(), set.end()};
}
}  // namespace

int CountCrossings(const LineLevel& level) {
    const auto segs = Segments(level);
    int crossings = 0;
    for (size_t i = 0; i < segs.size(); ++i)
        for (size_t j = i + 1; j < segs.size(); ++j)
            if (SegmentsCross(PointOf(segs[i].first), PointOf(segs[i].second),
                              PointOf(segs[j].first), PointOf(segs[j].second)))
                ++crossings;
    return crossings;
}

// Returns the first broken rule as text, or an empty string when none is broken. Limits differ at
// equality: a distance equal to minNodeDistance passes, while a clearance equal to
// minEdgeClearance does not.
std::string CheckLayout(const LineLevel& level, const LayoutRules& rules) {
    const int shift = RecentringShift(level.nodes);
    for (const auto& n : level.nodes) {
        const int logic = n.logicIndex - shift;
        const int r = logic / kLatticeSide, c = logic % kLatticeSide;
        if (logic < 0 || r < rules.minLattice || r > rules.maxLattice || c < rules.minLattice ||
            c > rules.maxLattice)
            return "node " + std::to_string(n.logicIndex) + " lies outside the drawing area";
    }
    for (size_t i = 0; i < level.nodes.size(); ++i)
        for (size_t j = i + 1; j < level.nodes.size(); ++j)
            if (Distance(PointOf(level.nodes[i].logicIndex), PointOf(level.nodes[j].logicIndex)) <
                rules.minNodeDistance)
                return "nodes " + std::to_string(level.nodes[i].logicIndex) + " and " +
                       std::to_string(level.nodes[j].logicIndex) + " are too close";
    const auto segs = Segments(level);
    for (const auto& [a, b] : segs) {
        if (Distance(PointOf(a), PointOf(b)) > rules.maxEdgeLength)
            return "edge " + std::to_string(a) + "-" + std::to_string(b) + " is too long";
        for (const auto& n : level.nodes) {
            if (n.logicIndex == a || n.logicIndex == b) continue;
            if (DistanceToSegment(PointOf(n.logicIndex), PointOf(a), PointOf(b)) <=
                rules.minEdgeClearance)
                return "edge " + std::to_string(a) + "-" + std::to_string(b) +
                       " passes too close to node " + std::to_string(n.logicIndex);
        }
    }
    for (const auto& n : level.nodes) {
        std::vector<int> others;
        for (const auto& [a, b] : segs) {
            if (a == n.logicIndex) others.push_back(b);
            if (b == n.logicIndex) others.push_back(a);
        }
        for (size_t i = 0; i < others.size(); ++i)
            for (size_t j = i + 1; j < others.size(); ++j)
                if (AngleAt(PointOf(n.logicIndex), PointOf(others[i]), PointOf(others[j])) <
                    rules.minAngleDegrees)
                    return "edges at node " + std::to_string(n.logicIndex) + " meet too narrowly";
    }
    return {};
}

}  // namespace levelgen
