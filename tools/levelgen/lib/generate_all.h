#pragma once
// Generates every pack of both modes on worker threads. Each level slot has its own seed and
// its own result place, so the output does not depend on the thread count or timing. The
// large line levels, whose stroke counts may fill about 110 MB each, go to at most two workers
// at a time, and each line level's freed memory goes back to the system: the whole set peaks
// near 270 MB on any number of threads.

#include <functional>
#include <string>
#include <vector>

#include "tools/levelgen/lib/level_records.h"

namespace levelgen {

struct GeneratedSet {
    std::vector<std::vector<FillLevel>> fill;  // by pack
    std::vector<std::vector<LineLevel>> line;  // by pack
};

// How the workers share memory (the output is the same for any of these).
struct GenerateMemory {
    int heavyWorkers = 2;      // workers that take the large line levels; 0: every worker
    bool releaseFreed = true;  // hand a line level's freed memory back when it is done
};

// packs: which packs to make (empty: all). progress is called from the workers (may be empty).
GeneratedSet GenerateAll(int threads, const std::vector<int>& packs = {},
                         const std::function<void(const std::string&)>& progress = {},
                         const GenerateMemory& memory = {});

// Writes the three files of each generated pack to dir; false with a message on failure.
bool WriteSet(const GeneratedSet& set, const std::vector<int>& packs, const std::string& dir,
              std::string& error);

}  // namespace levelgen
