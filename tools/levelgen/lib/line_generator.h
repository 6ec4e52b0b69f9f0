#pragma once
// Line level generation, trail first: nodes are scattered on the lattice under the layout
// rules, a random walk over the allowed segments becomes the solution stroke, and then
// one-way edges, twice-drawn edges and reversing nodes are chosen so that the stored order
// still replays (a one-way edge is turned an even number of times before its turn comes).
// Candidates are kept when the random player's success share is below the pack's ceiling
// and some stroke gets stuck.

#include <cstdint>

#include "tools/levelgen/lib/level_records.h"

namespace levelgen {

struct LineTargets {
    int minEdges = 4;
    int maxEdges = 8;
    double oneWayShare = 0.0;  // chance that an edge which may be one-way is one-way
    int maxTwice = 0;          // twice-drawn edges at most
    double twiceChance = 0.0;  // chance per step of drawing an edge a second time
    int reversingNodes = 0;
    int maxCrossings = 2;
    double maxSuccess = 0.99;  // random player's success share at most
    bool requireOneWay = false;
    bool requireTwice = false;
    bool requireReversing = false;
    // Stroke states the analysis of a candidate may visit; a candidate with more is dropped.
    std::int64_t stateBudget = 1'500'000;
    // Simulated strokes that screen a candidate before its exact analysis (0: none): one whose
    // simulated success is above screenFactor times the ceiling is dropped unanalysed.
    int screenStrokes = 0;
    double screenFactor = 3.0;
    // Stroke states a first solve of a candidate may visit before its analysis (0: no first
    // solve); a candidate whose solve needs more is dropped.
    std::int64_t solveBudget = 0;
};

struct LineResult {
    LineLevel level;
    double randomSuccess = 1.0;
    std::uint64_t solutions = 0;
    int attempts = 0;
};

// Deterministic for a given seed; relaxes the success ceiling if attempts keep failing.
LineResult GenerateLineLevel(LineTargets targets, std::uint64_t seed);

// Finishes a level drawn by hand or by the generator: node order values from the stored
// stroke, nodes sorted by logic index, re-centred.
void FinishLineLevel(LineLevel& level);

}  // namespace levelgen
