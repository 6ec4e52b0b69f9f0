#pragma once
// The daily level of a date made on the command line: `--daily fill:2027-01-01` (or line:),
// with `--headless --dump-board` printing the laid-out board as JSON.
#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "game/level/level_records.h"
#include "tools/levelgen/lib/daily_levels.h"

namespace app {

struct DailyChoice {
    bool fill = true;
    levelgen::CivilDate date;
};

// "fill:2027-01-01", "line:2027-01-01"; nothing (and the reason) for anything else.
std::optional<DailyChoice> ParseDailyChoice(std::string_view text, std::string* why);

// The generated records as the board reads them.
DataManager::RuntimeData::FillData ToBoardFill(const levelgen::FillLevel& level);
DataManager::RuntimeData::LineData ToBoardLine(const levelgen::LineLevel& level);

// The --daily option, on the command line's parser.
CLI::Option* AddDailyOption(CLI::App& app, std::string& choice);

// Gives the game's daily puzzle the level generator as its maker.
void InstallDailyMaker();

// Makes the daily level, lays it out without a window and prints the board when dumpBoard is
// set. Returns the exit status.
int RunDailyCommand(const std::string& choice, bool dumpBoard);

}  // namespace app
