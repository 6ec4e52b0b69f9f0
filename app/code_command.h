#pragma once
// A board opened from a puzzle code on the command line: `--code CODE`, with
// `--headless --dump-board` printing the laid-out board as JSON.
#include <CLI/CLI.hpp>
#include <string>

namespace app {

// The --code option, on the command line's parser.
CLI::Option* AddCodeOption(CLI::App& app, std::string& code);

// Reads the code, lays its board out without a window and prints it when dumpBoard is set.
// A code that cannot be read is a usage error: one line saying why, exit 2.
int RunCodeCommand(const std::string& code, bool dumpBoard);

}  // namespace app
