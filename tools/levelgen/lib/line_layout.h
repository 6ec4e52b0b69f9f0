#pragma once
// Readability of a line drawing on the 64 x 64 lattice (distances in lattice steps of 0.175
// world units): nodes far enough apart for a finger, no edge passing close to a node it is
// not on, edges meeting at a node at a visible angle, edges not too long, few crossings, and
// everything inside the part of the lattice that is on screen once the board re-centres it.

#include <string>
#include <vector>

#include "tools/levelgen/lib/level_records.h"

namespace levelgen {

struct LayoutRules {
    double minNodeDistance = 8.0;   // node centres (a node disc is about 3.4 steps wide)
    double minEdgeClearance = 4.0;  // from a node to an edge it is not on
    double minAngleDegrees = 25.0;  // between two edges meeting at a node
    double maxEdgeLength = 40.0;
    int minLattice = 3;  // nodes stay within [min, max] in row and column
    int maxLattice = 60;
};

struct LatticePoint {
    double col = 0, row = 0;
};

inline LatticePoint PointOf(int logic) {
    return {static_cast<double>(logic % kLatticeSide), static_cast<double>(logic / kLatticeSide)};
}

double Distance(LatticePoint a, LatticePoint b);
double DistanceToSegment(LatticePoint p, LatticePoint a, LatticePoint b);
// Angle in degrees between the rays from o towards a and towards b.
double AngleAt(LatticePoint o, LatticePoint a, LatticePoint b);
// The two segments cross at a point inside both (sharing an end does not count).
bool SegmentsCross(LatticePoint a, LatticePoint b, LatticePoint c, LatticePoint d);

// The shift, in logic index units, that the line board applies when it re-centres a level:
// the box of the nodes widened to row 32 and column 32 is centred on the lattice.
int RecentringShift(const std::vector<LineNode>& nodes);
// Shifts the nodes and edges until that shift is 0, so the board's own re-centring moves
// nothing.
void Recentre(LineLevel& level);

// Number of pairs of distinct edges that cross.
int CountCrossings(const LineLevel& level);

// Empty when the drawing follows the rules, else the first fault.
std::string CheckLayout(const LineLevel& level, const LayoutRules& rules = {});

}  // namespace levelgen
