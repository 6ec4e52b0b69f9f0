/*
 * Looks a loaded level over and names the first fault found, or returns an empty text when there
 * is none. The order of the tests matters: sizes and ranges are settled before an index is used on
 * the lookup vectors.
 */
#include "game/level/level_check.h"

#include <algorithm>
#include <vector>

#include "game/rules/fill_geometry.h"
#include "game/rules/line_lattice.h"

namespace LoadDataManager {

using DataManager::RuntimeData::Fill;
using DataManager::RuntimeData::Line;
using DataManager::RuntimeData::Node;

std::string FillLevelFault(const DataManager::RuntimeData::FillData& level) {
    const int w = level.Width;
    if (!CtrlManager::FillGeometryForWidth(w)) return "a grid side of " + std::to_string(w);
    if (level.Fills.empty()) return "no cells";
    if (level.Fills.size() == 1) return "one cell";
    // Sized only after the width has passed its test. With a width of 5, indexes 0 to 24 are in
    // range and 25 is off the grid.
    std::vector<bool> taken(static_cast<std::size_t>(w * w));
    bool start = false;
    for (const Fill& f : level.Fills) {
        if (f.Index() < 0 || f.Index() >= w * w) return "a cell off the grid";
        if (taken[static_cast<std::size_t>(f.Index())]) return "two cells on one square";
        taken[static_cast<std::size_t>(f.Index())] = true;
        start = start || f.OrderValue() == 1;
    }
    if (!start) return "no start cell";
    return {};
}

std::string LineLevelFault(const DataManager::RuntimeData::LineData& level) {
    constexpr int kNodes = CtrlManager::kModeLineLength * CtrlManager::kModeLineLength;
    if (level.Nodes.empty()) return "no nodes";
    if (level.Lines.empty()) return "no edges";
    std::vector<bool> isNode(static_cast<std::size_t>(kNodes));
    // All nodes are marked before any edge is looked at, since an edge may name any node of the
    // list.
    for (const Node& n : level.Nodes) {
        if (n.LogicIndex() < 0 || n.LogicIndex() >= kNodes) return "a node off the lattice";
        isNode[static_cast<std::size_t>(n.LogicIndex())] = true;
    }
    auto known = [&](int index) {
        // The range tests come first and short-circuit, so isNode is not read with an index
        // outside it.
        return index >= 0 && index < kNodes && isNode[static_cast<std::size_t>(index)];
    };
    for (const Line& l : level.Lines)
        if (!known(l.StartIndex()) || !known(l.EndIndex())) return "an edge to no node";
    return {};
}

}  // namespace LoadDataManager
