/*
 * Edits a figure by taps and converts it to level records. The taps change nodes, edges and the
 * picked point together; Figure then maps lattice points to logic indices and lists the edges, and
 * ToLevel uses up that list along a stroke to give edges and nodes their drawing order. Nodes stay
 * sorted and free of duplicates, and edges join existing nodes, because Make checks its parts and
 * TapPoint removes a node's edges along with it.
 */
#include "game/maker/line_draft.h"

#include <algorithm>

namespace Maker {

namespace {
constexpr int kReversingNode = 2;
bool Contains(const std::vector<int>& v, int x) {
    return std::find(v.begin(), v.end(), x) != v.end();
}
}  // namespace

// Repeated nodes are merged rather than refused, while an edge from a node to itself is refused.
// The result has no picked point.
std::optional<LineDraft> LineDraft::Make(std::vector<int> nodes, std::vector<int> reversing,
                                         std::vector<DraftEdge> edges) {
    LineDraft draft;
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    for (int p : nodes)
        if (p < 0 || p >= kLatticePoints) return std::nullopt;
    for (int p : reversing)
        if (!Contains(nodes, p)) return std::nullopt;
    for (const DraftEdge& e : edges)
        if (!Contains(nodes, e.a) || !Contains(nodes, e.b) || e.a == e.b) return std::nullopt;
    if (edges.size() > static_cast<std::size_t>(kMaxDraftEdges)) return std::nullopt;
    draft.nodes_ = std::move(nodes);
    draft.reversing_ = std::move(reversing);
    draft.edges_ = std::move(edges);
    return draft;
}

bool LineDraft::HasNode(int point) const {
    return Contains(nodes_, point);
}

bool LineDraft::IsReversing(int point) const {
    return Contains(reversing_, point);
}

int LineDraft::LogicIndexOf(int point) {
    // Spread over the middle of the 64 x 64 lattice, as the shipped figures are.
    const int column = point % kLatticeColumns, row = point / kLatticeColumns;
    // Point 0 gives row 4, column 11, so 4 * 64 + 11 = 267; the last point, 62, gives row 60,
    // column 53, so 3893.
    return (4 + row * 7) * 64 + (11 + column * 7);
}

void LineDraft::TapPoint(int point) {
    if (point < 0 || point >= kLatticePoints) return;
    if (!HasNode(point)) {
        nodes_.insert(std::upper_bound(nodes_.begin(), nodes_.end(), point), point);
        // At the edge limit the node is still placed and picked, only without an edge.
        if (picked_ >= 0 && edges_.size() < static_cast<std::size_t>(kMaxDraftEdges))
            edges_.push_back({picked_, point});
        picked_ = point;
        return;
    }
    if (picked_ < 0) {
        picked_ = point;
    } else if (picked_ != point) {
        // The pair is compared both ways, so drawing back over an edge adds no second one; the
        // pick still moves on.
        const bool joined = std::any_of(edges_.begin(), edges_.end(), [&](const DraftEdge& e) {
            return (e.a == picked_ && e.b == point) || (e.a == point && e.b == picked_);
        });
        if (!joined && edges_.size() < static_cast<std::size_t>(kMaxDraftEdges))
            edges_.push_back({picked_, point});
        picked_ = point;
    } else if (!IsReversing(point)) {
        reversing_.push_back(point);
    } else {
        std::erase(reversing_, point);
        std::erase(nodes_, point);
        std::erase_if(edges_, [&](const DraftEdge& e) { return e.a == point || e.b == point; });
        // The picked point has just lost its node; if kept, it would become an end of the next
        // edge.
        picked_ = -1;
    }
}

void LineDraft::TapEdge(int index) {
    if (index < 0 || index >= static_cast<int>(edges_.size())) return;
    DraftEdge& e = edges_[static_cast<std::size_t>(index)];
    switch (e.kind) {
        case EdgeKind::Plain:
            e.kind = EdgeKind::OneWay;
            break;
        case EdgeKind::OneWay:
            e.kind = EdgeKind::Twice;
            break;
        case EdgeKind::Twice:
            edges_.erase(edges_.begin() + index);
            break;
    }
}

void LineDraft::Clear() {
    *this = LineDraft();
}

DataManager::RuntimeData::ModeClassDataManager::LineData LineDraft::Figure() const {
    DataManager::RuntimeData::ModeClassDataManager::LineData figure;
    for (int p : nodes_)
        figure.Nodes.emplace_back(LogicIndexOf(p), IsReversing(p) ? kReversingNode : 0, 0);
    for (const DraftEdge& e : edges_) {
        const int dir = e.kind == EdgeKind::OneWay ? 1 : 0;
        figure.Lines.emplace_back(LogicIndexOf(e.a), LogicIndexOf(e.b), dir);
        // A twice-drawn edge becomes two equal records, so that ToLevel can use up one for each
        // pass.
        if (e.kind == EdgeKind::Twice)
            figure.Lines.emplace_back(LogicIndexOf(e.a), LogicIndexOf(e.b), 0);
    }
    return figure;
}

std::optional<DataManager::RuntimeData::ModeClassDataManager::LineData> LineDraft::ToLevel(
    const std::vector<int>& stroke) const {
    auto figure = Figure();
    std::vector<DataManager::RuntimeData::Line> unused = figure.Lines;
    // A stroke over n edges passes n + 1 nodes. The test also guarantees that the stroke has a
    // front element below.
    if (unused.empty() || stroke.size() != unused.size() + 1) return std::nullopt;
    figure.Lines.clear();
    std::vector<int> firstVisit;
    auto visit = [&](int logic) {
        if (!Contains(firstVisit, logic)) firstVisit.push_back(logic);
    };
    visit(stroke.front());
    for (std::size_t k = 1; k < stroke.size(); ++k) {
        const int from = stroke[k - 1], to = stroke[k];
        auto it = std::find_if(unused.begin(), unused.end(), [&](const auto& l) {
            return (l.StartIndex() == from && l.EndIndex() == to) ||
                   (l.StartIndex() == to && l.EndIndex() == from);
        });
        if (it == unused.end()) return std::nullopt;
        // Two-way edges are stored the way the stroke draws them; a one-way edge keeps its
        // arrow, which is what the rules read.
        if (it->HaveDir() == 1)
            figure.Lines.push_back(*it);
        else
            figure.Lines.emplace_back(from, to, 0);
        // Each step uses up one record. As the stroke has exactly as many steps as there are
        // records, finishing the loop means none is left over.
        unused.erase(it);
        visit(to);
    }
    for (auto& n : figure.Nodes) {
        const auto at = std::find(firstVisit.begin(), firstVisit.end(), n.LogicIndex());
        if (at == firstVisit.end()) return std::nullopt;  // a node no edge reaches
        // Order goes by first visit: the stroke 267, 274, 267, 281 gives nodes 267, 274 and 281
        // the values 1, 2 and 3.
        n.SetOrderValue(static_cast<int>(at - firstVisit.begin()) + 1);
    }
    return figure;
}

}  // namespace Maker
