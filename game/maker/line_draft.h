#pragma once
// A line figure being made by the player on a lattice of points: nodes placed on points
// (plain or reversing), edges joining them (plain, one-way along the way they were drawn, or
// drawn twice). Plain data: the board maker's screen shows it, the solver reads it, and a
// figure with a stroke that draws every edge becomes a level record.
#include <optional>
#include <vector>

#include "game/level/level_records.h"

namespace Maker {

inline constexpr int kLatticeColumns = 7;
inline constexpr int kLatticeRows = 9;
inline constexpr int kLatticePoints = kLatticeColumns * kLatticeRows;
// Edges a figure may have (a twice-drawn edge counts once here, twice in its code).
inline constexpr int kMaxDraftEdges = 100;

enum class EdgeKind { Plain, OneWay, Twice };

struct DraftEdge {
    int a = 0, b = 0;  // lattice points; a one-way edge is drawn from a to b
    EdgeKind kind = EdgeKind::Plain;
    bool operator==(const DraftEdge&) const = default;
};

class LineDraft {
  public:
    // A figure of these parts; nothing when a part is off the lattice or an edge joins a point
    // that is no node.
    static std::optional<LineDraft> Make(std::vector<int> nodes, std::vector<int> reversing,
                                         std::vector<DraftEdge> edges);

    bool HasNode(int point) const;
    bool IsReversing(int point) const;
    const std::vector<int>& nodes() const { return nodes_; }
    const std::vector<DraftEdge>& edges() const { return edges_; }
    // The point picked to join from, or -1.
    int picked() const { return picked_; }

    // A tap on a lattice point: an empty point gets a node (and is picked); with a node
    // picked, another node is joined to it (and picked in turn, so a chain is drawn tap by
    // tap); the picked node itself turns reversing, then goes with its edges.
    void TapPoint(int point);
    // A tap on an edge: plain, then one-way, then drawn twice, then gone.
    void TapEdge(int index);
    void Clear();

    // The logic index on the game's 64 x 64 lattice of a point.
    static int LogicIndexOf(int point);
    // The level record of the figure drawn by `stroke` (the logic indices of the nodes it
    // passes, in order). Nothing when the stroke does not draw every edge once (a twice-drawn
    // edge twice) along edges of the figure.
    std::optional<DataManager::RuntimeData::ModeClassDataManager::LineData> ToLevel(
        const std::vector<int>& stroke) const;
    // The figure as a level record without a stroke order, for the solver.
    DataManager::RuntimeData::ModeClassDataManager::LineData Figure() const;

    bool operator==(const LineDraft&) const = default;

  private:
    std::vector<int> nodes_;  // lattice points, in increasing order
    std::vector<int> reversing_;
    std::vector<DraftEdge> edges_;
    int picked_ = -1;
};

}  // namespace Maker
