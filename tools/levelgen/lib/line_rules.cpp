/*
 * Plays a line level under the drawing rules and uses that model to check a stored level.
 * LineStroke works on its own copy of the edges: touches and moves go through Extend, which marks
 * an edge in _drawn, logs its index and may turn one-way edges still undrawn.
 * ReplayStoredLineOrder feeds the stored stroke through a LineStroke, while the two hint functions
 * work from the level alone.
 */
#include "tools/levelgen/lib/line_rules.h"

#include <algorithm>
#include <cstdlib>

namespace levelgen {

LineStroke::LineStroke(const LineLevel& level)
    : _edges(level.edges), _drawn(level.edges.size(), 0) {
    for (const auto& n : level.nodes)
        if (n.special == kReversingNode) _reversing.push_back(n.logicIndex);
    std::sort(_reversing.begin(), _reversing.end());
}

bool LineStroke::IsReversing(int node) const {
    return std::binary_search(_reversing.begin(), _reversing.end(), node);
}

bool LineStroke::CanClick(int node) const {
    for (size_t k = 0; k < _edges.size(); ++k)
        if (!_drawn[k] && (_edges[k].a == node || _edges[k].b == node)) return true;
    return false;
}

// With fewer than two points no edge has been drawn, so a touch just replaces the start; from two
// points on it can only extend.
bool LineStroke::TouchDown(int node) {
    if (!CanClick(node)) return false;
    if (_points.size() >= 2) return Extend(node);
    _points.assign(1, node);
    return false;
}

bool LineStroke::MoveTo(int node) {
    if (_points.empty() || !CanClick(node)) return false;
    return Extend(node);
}

// Needs a started stroke, since it reads the last point; both callers see to that.
bool LineStroke::Extend(int node) {
    const int from = _points.back();
    if (node == from) return false;
    for (size_t k = 0; k < _edges.size(); ++k) {
        if (_drawn[k]) continue;
        const LineEdge& e = _edges[k];
        const bool fits = e.dir == 0 ? (e.a == from && e.b == node) || (e.b == from && e.a == node)
                                     : e.a == from && e.b == node;
        if (!fits) continue;
        _drawn[k] = 1;
        _drawnOrder.push_back(static_cast<int>(k));
        // Runs after the mark on edge k, so the edge just used is passed over. If 5 to 9 is listed
        // twice and 9 reverses, the first arrival at 9 turns the other copy into 9 to 5, ready to
        // be drawn back.
        if (IsReversing(node)) {
            for (size_t j = 0; j < _edges.size(); ++j) {
                LineEdge& t = _edges[j];
                if (!_drawn[j] && t.dir == 1 && (t.a == node || t.b == node)) std::swap(t.a, t.b);
            }
        }
        _points.push_back(node);
        return true;
    }
    return false;
}

bool LineStroke::IsComplete() const {
    return std::all_of(_drawn.begin(), _drawn.end(), [](char d) { return d != 0; });
}

std::string ReplayStoredLineOrder(const LineLevel& level) {
    if (level.edges.empty()) return "no edges";
    LineStroke stroke(level);
    // TouchDown returns false here even when it works, as no edge is drawn yet, so the start is
    // checked through Current.
    stroke.TouchDown(level.edges[0].a);
    if (stroke.Current() != level.edges[0].a) return "the stroke cannot start on edge 0's a";
    for (size_t k = 0; k < level.edges.size(); ++k) {
        const LineEdge& e = level.edges[k];
        if (e.a != stroke.Current())
            return "edge " + std::to_string(k) + " does not start where the stroke is";
        if (!stroke.MoveTo(e.b)) return "edge " + std::to_string(k) + " cannot be drawn";
        // Two edges can join the same nodes, and the rules take the first that fits, so a
        // successful move may still use another index.
        if (stroke.DrawnOrder().back() != static_cast<int>(k))
            return "step " + std::to_string(k) + " draws edge " +
                   std::to_string(stroke.DrawnOrder().back()) + " instead";
    }
    if (!stroke.IsComplete()) return "the stored order leaves edges undrawn";
    return {};
}

std::vector<std::vector<int>> LineHintNumbers(const LineLevel& level) {
    std::vector<std::vector<int>> numbers(level.nodes.size());
    const auto nodeAt = [&](int logic) -> int {
        for (size_t i = 0; i < level.nodes.size(); ++i)
            if (level.nodes[i].logicIndex == logic) return static_cast<int>(i);
        return -1;
    };
    // Stops the node shared by consecutive edges from being numbered twice. For edges A-B and B-C,
    // A gets 1 and B gets 2; at the start of the second edge B refuses 3, which then goes to C.
    const auto canAdd = [](const std::vector<int>& list, int value) {
        return std::none_of(list.begin(), list.end(),
                            [value](int x) { return std::abs(x - value) == 1; });
    };
    int value = 1;
    for (const auto& e : level.edges) {
        for (int end : {e.a, e.b}) {
            const int i = nodeAt(end);
            if (i < 0) continue;
            auto& list = numbers[static_cast<size_t>(i)];
            if (canAdd(list, value)) list.push_back(value++);
        }
    }
    return numbers;
}

std::string CheckLineHints(const LineLevel& level) {
    const auto numbers = LineHintNumbers(level);
    std::vector<int> passed;
    if (!level.edges.empty()) passed.push_back(level.edges[0].a);
    for (const auto& e : level.edges) passed.push_back(e.b);
    size_t total = 0;
    for (const auto& list : numbers) total += list.size();
    // A stroke of n edges passes n + 1 nodes, so surplus numbers show here even if each expected
    // one is present.
    if (total != passed.size()) return "the hints write a different count of numbers";
    for (size_t t = 0; t < passed.size(); ++t) {
        bool found = false;
        for (size_t i = 0; i < level.nodes.size() && !found; ++i) {
            if (level.nodes[i].logicIndex != passed[t]) continue;
            const auto& list = numbers[i];
            found = std::find(list.begin(), list.end(), static_cast<int>(t) + 1) != list.end();
        }
        if (!found) return "hint number " + std::to_string(t + 1) + " is not on the node passed";
    }
    return {};
}

}  // namespace levelgen
