#pragma once
// Generates every pack of both modes on worker threads. Each level slot has its own seed and
// its own result place, so the output does not depend on the thread count or timing.

#include <functional>
#include <string>
#include <vector>

#include "tools/levelgen/lib/level_records.h"

namespace levelgen {

struct GeneratedSet {
    std::vector<std::vector<FillLevel>> fill;  // by pack
    std::vector<std::vector<LineLevel>> line;  // by pack
};

// packs: which packs to make (empty: all). progress is called from the workers (may be empty).
GeneratedSet GenerateAll(int threads, const std::vector<int>& packs = {},
                         const std::function<void(const std::string&)>& progress = {});

// Writes the three files of each generated pack to dir; false with a message on failure.
bool WriteSet(const GeneratedSet& set, const std::vector<int>& packs, const std::string& dir,
              std::string& error);

}  // namespace levelgen
