#pragma once
// The level files: one JSON object with the single member "Items", element k is level k + 1.
// Written compactly (no spaces) and in a fixed member order, so the text is reproducible.

#include <optional>
#include <string>
#include <vector>

#include "tools/levelgen/lib/level_records.h"

namespace levelgen {

std::string FillPackJson(const std::vector<FillLevel>& levels);
std::string LineNodePackJson(const std::vector<LineLevel>& levels);
std::string LineEdgePackJson(const std::vector<LineLevel>& levels);

// Readers for the validator: they keep what the game reads and report a malformed file
// through error (and return nothing).
std::optional<std::vector<FillLevel>> ParseFillPack(const std::string& text, std::string& error);
// Joins a node file and an edge file element by element.
std::optional<std::vector<LineLevel>> ParseLinePack(const std::string& nodeText,
                                                    const std::string& edgeText,
                                                    std::string& error);

// Writes text to path through a temporary file and a rename; false on any failure.
bool WriteFileAtomically(const std::string& path, const std::string& text);
std::optional<std::string> ReadWholeFile(const std::string& path);

}  // namespace levelgen
