/*
 * Makes the daily level of a date with the level generator and converts it to the records the
 * board reads. The command line path parses MODE:DATE, places the generated level in the daily
 * slot and enters it through a BoardSession without a window. The game path installs a maker that
 * does the same generation on request, from a day number. Both go through ToBoardFill and
 * ToBoardLine, so a change there affects the two alike.
 */
#include "app/daily_command.h"

#include <iostream>

#include "app/headless_play.h"
#include "game/board/templates.h"
#include "game/daily/daily_level.h"
#include "game/daily/daily_puzzle.h"
#include "platform/core/world.h"

namespace app {

// The mode is matched exactly, so "Fill:2027-01-01" is refused. The reason is written on failure
// alone, and why may be null.
std::optional<DailyChoice> ParseDailyChoice(std::string_view text, std::string* why) {
    const auto colon = text.find(':');
    // Without a colon this is the whole text, which the check below then refuses before colon + 1
    // is used.
    const std::string_view mode = text.substr(0, colon);
    DailyChoice choice;
    if (colon == std::string_view::npos || (mode != "fill" && mode != "line")) {
        if (why) *why = "expected fill:YYYY-MM-DD or line:YYYY-MM-DD";
        return std::nullopt;
    }
    choice.fill = mode == "fill";
    const auto date = levelgen::ParseCivilDate(text.substr(colon + 1));
    if (!date) {
        if (why) *why = "the date must be a calendar day as YYYY-MM-DD";
        return std::nullopt;
    }
    choice.date = *date;
    return choice;
}

// Keeps the generator's cell order; each record pairs a cell's index with its place in the
// solution order field.
DataManager::RuntimeData::FillData ToBoardFill(const levelgen::FillLevel& level) {
    DataManager::RuntimeData::FillData out;
    out.Width = level.width;
    for (const auto& c : level.cells) out.Fills.emplace_back(c.index, c.order);
    return out;
}

DataManager::RuntimeData::LineData ToBoardLine(const levelgen::LineLevel& level) {
    DataManager::RuntimeData::LineData out;
    for (const auto& n : level.nodes) out.Nodes.emplace_back(n.logicIndex, n.special, n.order);
    for (const auto& e : level.edges) out.Lines.emplace_back(e.a, e.b, e.dir);
    return out;
}

CLI::Option* AddDailyOption(CLI::App& app, std::string& choice) {
    return app.add_option("--daily", choice,
                          "With --headless: make the daily level of a date (UTC), e.g. "
                          "fill:2027-01-01 or line:2027-01-01");
}

void InstallDailyMaker() {
    // One call makes both modes for the day, since DailyLevels holds the fill and the line level
    // together.
    Daily::DailyPuzzle::SetMaker([](long long day) {
        const levelgen::CivilDate date = levelgen::DateOfDayNumber(day);
        return Daily::DailyLevels{ToBoardFill(levelgen::MakeDailyFill(date).level),
                                  ToBoardLine(levelgen::MakeDailyLine(date).level)};
    });
}

int RunDailyCommand(const std::string& text, bool dumpBoard) {
    std::string why;
    const auto choice = ParseDailyChoice(text, &why);
    if (!choice) {
        std::cerr << "--daily " << text << ": " << why << "\n";
        return 2;
    }
    using Mode = DataManager::ConstData::ConstDataParameter::Mode;
    CtrlManager::PlayTarget target;
    target.pack = Daily::kDailyPack;
    target.level = Daily::kDailyLevel;
    // Just the chosen mode is generated here. The level has to be placed before Enter, because the
    // target names it by pack and level number.
    if (choice->fill) {
        target.mode = Mode::Fill;
        Daily::PlaceDailyFill(ToBoardFill(levelgen::MakeDailyFill(choice->date).level));
    } else {
        target.mode = Mode::Line;
        Daily::PlaceDailyLine(ToBoardLine(levelgen::MakeDailyLine(choice->date).level));
    }
    engine::World world;
    world.clock().SetFixedStep(1.0f / 60.0f);
    CtrlManager::RegisterBoardTemplates();
    CtrlManager::BoardSession session(world);
    if (!session.Enter(target, nullptr)) {
        std::cerr << "the daily level of " << text << " cannot be laid out\n";
        return 1;
    }
    if (dumpBoard) std::cout << session.DumpBoard().dump() << std::endl;
    return 0;
}

}  // namespace app
