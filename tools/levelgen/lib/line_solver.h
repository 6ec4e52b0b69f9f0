#pragma once
// Searching the strokes of a line level over its stroke graph (line_graph.h). AnalyseLine
// visits every reachable stroke state, and its budget over them decides which levels the
// generator keeps; the validator counts exactly with CountLineStrokes (line_count.h).

#include <cstdint>
#include <vector>

#include "tools/levelgen/lib/level_records.h"

namespace levelgen {

struct LineAnalysis {
    bool decided = true;  // false when the state budget ran out
    bool solvable = false;
    std::vector<int> solution;    // logic indices of the nodes of one solution stroke
    std::uint64_t solutions = 0;  // completing strokes (node sequences), saturated
    // Share of random strokes that complete the level: the start is drawn uniformly among the
    // nodes, then every move uniformly among the nodes the stroke can move to.
    double randomSuccess = 0.0;
    bool everyStrokeWins = false;  // no stroke gets stuck before the end
    bool successExact = true;      // false: randomSuccess is measured by simulated strokes
    std::int64_t states = 0;
};

// Finds one solution with a memo of failed states and a connectivity cut.
LineAnalysis SolveLine(const LineLevel& level, std::int64_t stateBudget = 4'000'000);

// Counts solutions and the random player's success exactly over all reachable states.
LineAnalysis AnalyseLine(const LineLevel& level, std::int64_t stateBudget = 4'000'000);

// Random player's success share estimated by a fixed-seed simulation.
double SimulateRandomStrokes(const LineLevel& level, int trials, std::uint64_t seed);

}  // namespace levelgen
