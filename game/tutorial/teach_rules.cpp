/*
 * Decides, without touching scene or input, which tutorial moves count and where the hand goes.
 * For fill, FillHandLegs turns the last visited cell into the hand's remaining legs and Touch
 * admits cells one at a time. For lines, FirstUndrawnEdge picks the edge to show, TeachEdgeAccepts
 * checks a pair of nodes against it and AngleBetween compares directions. Only TeachFillPath keeps
 * state.
 */
#include "game/tutorial/teach_rules.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace CtrlManager {

std::vector<HandLeg> FillHandLegs(int level, int lastVisited) {
    using Axis = HandLeg::Axis;
    if (level == 1) return {{Axis::X, 4, 2.0f}};
    if (level != 2) return {};
    const std::vector<HandLeg> legs = {{Axis::X, 2, 1.0f}, {Axis::Y, 3, 0.5f}, {Axis::X, 5, 1.0f}};
    // Legs the path has already covered are skipped: with last cell 0 or 1 all three run, with 2
    // the last two, with 7 or more only the final one.
    std::size_t first = 0;
    if (lastVisited >= 7)
        first = 2;
    else if (lastVisited >= 2)
        first = 1;
    return {legs.begin() + static_cast<std::ptrdiff_t>(first), legs.end()};
}

TeachFillStep TeachFillPath::Touch(const FillCells& cells, int level, int index, bool began) {
    const FillCellRule* cell = cells.Find(index);
    if (!cell) return TeachFillStep::Ignored;
    if (visited_.empty()) {
        if (!began || cell->OrderValue != 1) return TeachFillStep::Ignored;
        visited_.push_back(index);
        return TeachFillStep::Started;
    }
    // Lifting and touching again neither restarts nor extends the path; a later move onto the
    // expected cell continues it.
    if (began) return TeachFillStep::Ignored;
    const int last = visited_.back();
    const bool scripted = index == last + 1 || (level == 2 && last == 2 && index == 7);
    if (!scripted) return TeachFillStep::Ignored;
    const FillCellRule* from = cells.Find(last);
    const bool neighbour = from && std::find(from->NeighborList.begin(), from->NeighborList.end(),
                                             index) != from->NeighborList.end();
    if (!neighbour || std::find(visited_.begin(), visited_.end(), index) != visited_.end())
        return TeachFillStep::Ignored;
    visited_.push_back(index);
    return TeachFillStep::Added;
}

int FirstUndrawnEdge(const std::vector<DataManager::RuntimeData::Line>& lines) {
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (!lines[k].IsConnect()) return static_cast<int>(k);
    return -1;
}

bool TeachEdgeAccepts(const DataManager::RuntimeData::Line& edge, int a, int b) {
    if (edge.HaveDir() != 0 || edge.IsConnect()) return false;
    return (edge.StartIndex() == a && edge.EndIndex() == b) ||
           (edge.StartIndex() == b && edge.EndIndex() == a);
}

float AngleBetween(float ax, float ay, float bx, float by) {
    const float la = std::hypot(ax, ay);
    const float lb = std::hypot(bx, by);
    if (la == 0 || lb == 0) return 180.0f;
    // Rounding can push the quotient just past 1, where acos gives NaN. For (1, 0) and (1, 1) it
    // is 0.707, so 45 degrees.
    const float c = std::clamp((ax * bx + ay * by) / (la * lb), -1.0f, 1.0f);
    return std::acos(c) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace CtrlManager
