#pragma once
// Checks the level files: formats and invariants the game relies on, an independent solve of
// every level (never reading the stored solution), fill uniqueness, a replay of each stored
// solution through the rule models, the tutorial and feature levels, and a report per pack.

#include <string>
#include <vector>

#include "tools/levelgen/lib/level_records.h"

namespace levelgen {

struct FillLevelCheck {
    std::vector<std::string> faults;
    int solutions = 0;  // up to 2
    bool usedExact = false;
    int decisions = 0;
    double density = 0.0;
};

struct LineLevelCheck {
    std::vector<std::string> faults;
    double randomSuccess = 0.0;
    bool everyStrokeWins = false;
    bool counted = false;         // the solutions and the success share are exact
    std::uint64_t solutions = 0;  // completing strokes from every start; 0 when not counted
    int oneWay = 0;
    int twice = 0;
    int special = 0;  // one-way edges and copies of twice-drawn edges
    int reversing = 0;
    int crossings = 0;
};

// level is 1-based within pack. Any width the solver takes (1 to kMaxFillSolveSide) is checked
// in full; whether the game can lay a level out is a question for the shipped files alone.
FillLevelCheck CheckFillLevel(const FillLevel& level, int pack, int number);
LineLevelCheck CheckLineLevel(const LineLevel& level, int pack, int number);

struct ValidationReport {
    std::vector<std::string> faults;  // every violation, prefixed by file and level
    std::string text;                 // the per-pack report
    bool Ok() const { return faults.empty(); }
};

// The grid sides the game's board layout has a geometry for.
bool GameLaysOutFillWidth(int width);

// Every level as above, and every fill level's width one the game lays out.
ValidationReport ValidatePacks(const std::vector<std::vector<FillLevel>>& fill,
                               const std::vector<std::vector<LineLevel>>& line, int threads);
// Reads the 24 files from dir and validates them.
ValidationReport ValidateDirectory(const std::string& dir, int threads);

}  // namespace levelgen
