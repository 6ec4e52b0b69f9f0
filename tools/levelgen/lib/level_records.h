#pragma once
// Plain level records as the level files store them: one fill level, one line level.

#include <cstdint>
#include <string>
#include <vector>

namespace levelgen {

constexpr int kPackCount = 8;
constexpr int kLevelsPerPack = 200;
constexpr int kLatticeSide = 64;  // line nodes sit on a 64 x 64 lattice
constexpr int kReversingNode = 2;

// Pack names as used in the level file names, by pack index (Easy = 0).
extern const char* const kPackFileStems[kPackCount];
extern const char* const kPackNames[kPackCount];

std::string FillFileName(int pack);
std::string LineNodeFileName(int pack);
std::string LineEdgeFileName(int pack);

struct FillCell {
    int index = 0;  // row * width + column
    int order = 0;  // 1-based position on the solution path
};

struct FillLevel {
    int width = 0;
    std::vector<FillCell> cells;  // in solution order
};

struct LineNode {
    int logicIndex = 0;  // row * 64 + column
    int special = 0;     // kReversingNode marks a reversing node
    int order = 0;       // order of first visit on the stored solution, 1 = start
};

struct LineEdge {
    int a = 0;    // logic index of the node the solution leaves from
    int b = 0;    // logic index of the node the solution arrives at
    int dir = 0;  // 1: one-way from a to b
};

struct LineLevel {
    std::vector<LineNode> nodes;  // in increasing logic index
    std::vector<LineEdge> edges;  // the solution stroke in drawing order
};

}  // namespace levelgen
