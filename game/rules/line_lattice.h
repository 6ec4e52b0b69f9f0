#pragma once
// The 64 x 64 lattice of a line board as plain numbers: world positions of lattice indices,
// the re-centring shift of a level, the arrow angle of a one-way edge and the pairs of edges
// that must be drawn twice, with the sideways offset that shows them as two lines side by side.
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace CtrlManager {

inline constexpr int kModeLineLength = 64;
inline constexpr float kLineStartX = -5.5f;
inline constexpr float kLineStartY = 6.8f;
inline constexpr float kLineSpacing = 0.175f;
// Half the width of the widest board of either mode (a 12-wide fill board, the full lattice)
// with its cells; the main camera keeps at least this much in view.
inline constexpr float kBoardHalfWidth = 6.0f;

// World position of lattice index j + 64 * i.
engine::Vec3 LatticePosition(int logicIndex);

// The amount to subtract from every lattice index of a level so that the box of its nodes,
// widened to contain row 32 and column 32, is centred on the lattice. 0 for no nodes.
int LineRecentreShift(const std::vector<int>& logicIndices);

// Angle (degrees about the screen axis) of the arrow of a one-way edge from `start` to `end`:
// straight up or down when the edges' ends are less than one world unit apart sideways.
float ArrowAngle(engine::Vec3 start, engine::Vec3 end);

// An edge as the board pairs it: its two ends as listed.
struct EdgeEnds {
    int start = 0;
    int end = 0;
};

// Pairs i < j of edges that join the same two nodes, in either orientation: each copy with the
// copy before it, sorted.
std::vector<std::pair<int, int>> FindSameLines(const std::vector<EdgeEnds>& edges);

// One drawn edge object: the ends it was made for, its two points and its width.
struct EdgeStroke {
    EdgeEnds ends;
    engine::Vec3 p0;
    engine::Vec3 p1;
    float width = 0.2f;
};

// Moves the two copies of each twice-drawn edge 0.1 to either side, so that they lie side by
// side and touch (more copies spread evenly between the two sides, each as wide as the step
// between them).
// `pairs` are edge positions from FindSameLines; `strokes` are the edge objects in list order.
void SetSameLines(const std::vector<EdgeEnds>& edges, const std::vector<std::pair<int, int>>& pairs,
                  std::vector<EdgeStroke>& strokes);

}  // namespace CtrlManager
