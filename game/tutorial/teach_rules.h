#pragma once
// What the tutorial boards accept and where their hand goes, as plain data. The scripts fit
// the layouts of the first two Easy levels: fill 1 is five cells in a row (indices 0 to 4),
// fill 2 three cells on top (0, 1, 2) and three below (7, 8, 9) on a grid of width 5.
#include <vector>

#include "game/level/level_records.h"
#include "game/rules/fill_rules.h"

namespace CtrlManager {

// One leg of the fill hand: along x or y to the place of the cell object at a position in
// creation order.
struct HandLeg {
    enum class Axis { X, Y };
    Axis axis = Axis::X;
    int child = 0;
    float duration = 0;
    bool operator==(const HandLeg&) const = default;
};

// The legs the fill hand runs on a tutorial level, from its current place. lastVisited is the
// index of the last visited cell, or -1 with nothing visited. Other levels have no script.
std::vector<HandLeg> FillHandLegs(int level, int lastVisited);

enum class TeachFillStep {
    Ignored,  // refused: no change
    Started,  // the path became [start cell]
    Added,    // one cell appended
};

// The fill path of a tutorial level: only the start cell begins it, each next cell must be the
// one the script expects and a neighbour of the last; there is no cutting back.
class TeachFillPath {
  public:
    TeachFillStep Touch(const FillCells& cells, int level, int index, bool began);
    void Clear() { visited_.clear(); }
    const std::vector<int>& visited() const { return visited_; }
    bool IsFillPass(std::size_t cellCount) const { return visited_.size() == cellCount; }

  private:
    std::vector<int> visited_;
};

// The first edge of the list not yet drawn, or -1.
int FirstUndrawnEdge(const std::vector<DataManager::RuntimeData::Line>& lines);

// Whether the stroke may draw the edge from node a to node b: the edge is two-way, not drawn
// and joins a and b in either orientation.
bool TeachEdgeAccepts(const DataManager::RuntimeData::Line& edge, int a, int b);

// The angle in degrees (0 to 180) between two directions in the plane; 180 when either is
// of no length, so that a band of no direction is never stretched.
float AngleBetween(float ax, float ay, float bx, float by);

}  // namespace CtrlManager
