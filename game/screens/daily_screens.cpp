// The daily puzzle on the screens: the start panel's buttons, streak and calendar, entering a
// daily level and its completion (which leaves the packs' progress as it is).
#include <fmt/format.h>

#include "game/daily/civil_date.h"
#include "game/daily/daily_level.h"
#include "game/daily/daily_puzzle.h"
#include "game/daily/daily_record.h"
#include "game/level/game_global.h"
#include "game/level/person_utlity.h"
#include "game/screens/ui_helpers.h"
#include "game/screens/user_interface_manager.h"
#include "platform/ui/image.h"

namespace UIManager {

using DataManager::ConstData::GameGlobal;

namespace {
// Any mode other than Fill counts as Line.
Daily::DailyMode ModeOf(const Const& c) {
    return c.ModeChoose == Const::Mode::Fill ? Daily::DailyMode::Fill : Daily::DailyMode::Line;
}
}  // namespace

// The daily level is recognised only by its reserved level number, which EnterDaily passes to
// SingleLevelBtn. The checks in SavePass, Over and NextLevel all rest on this.
bool UserInterfaceManager::PlayingDaily() const {
    return Const::Instance().CurrentLevel == Daily::kDailyLevel;
}

// Redraws the captions, streak and calendar from one load of the record, so all three agree with
// each other. Both themes' widgets are written, so the hidden set is also current.
void UserInterfaceManager::ShowDailyState() {
    const Daily::DailyPuzzle* puzzle = dailyPuzzle.Get();
    const bool chinese = Const::Instance().Language == 1;
    // Once the puzzle is ready its own day counts as today, so the captions keep describing the
    // puzzle on offer even after midnight has passed. Before that the calendar date stands in.
    const long long today = puzzle && puzzle->ready() ? puzzle->day() : Daily::DailyPuzzle::Today();
    const Daily::DailyRecord record = Daily::DailyRecord::Load();
    // Index 0 is the fill button and 1 the line button. The cases are tested in order: no maker
    // gives an empty caption, then failure, then still being made, and only a ready puzzle shows
    // its mode and whether it is done.
    for (std::size_t m = 0; m < 2; ++m) {
        const auto mode = m == 0 ? Daily::DailyMode::Fill : Daily::DailyMode::Line;
        std::string text;
        if (!puzzle || !Daily::DailyPuzzle::HasMaker())
            text = "";
        else if (puzzle->failed())
            text = chinese ? "每日 暂不可用" : "Daily: not available";
        else if (!puzzle->ready())
            text = chinese ? "每日 生成中" : "Daily: making";
        else
            text = fmt::format("{} {}{}", chinese ? "每日" : "Daily",
                               m == 0 ? (chinese ? "填格" : "fill") : (chinese ? "连线" : "line"),
                               record.Solved(mode, today) ? (chinese ? " 已完成" : " (done)") : "");
        SetTexts(DailyBtnTxt[m], DailyBtnTxt_d[m], text);
    }
    // Without a maker (a build without the generator) the row stays hidden.
    for (const TextRef& pill : {DailyBtnTxt[0], DailyBtnTxt_d[0]})
        if (engine::Text* t = pill.Get())
            if (engine::SceneObject* row = t->sceneObject()->parent()->parent())
                row->SetActiveFlag(Daily::DailyPuzzle::HasMaker());
    const int streak = record.Streak(today);
    // Only a streak of exactly 1 takes the singular: "streak 0 days", "streak 1 day", "streak 2
    // days".
    SetTexts(StreakTxt, StreakTxt_d,
             chinese ? fmt::format("连续 {} 天", streak)
                     : fmt::format("streak {} day{}", streak, streak == 1 ? "" : "s"));
    const auto marks = record.Calendar(today);
    // The same colour index that EnterDaily sets for the daily board.
    const engine::Color lit = Help::PersonUtlity::BgTableColor(Daily::kDailyPack + 1);
    for (auto* days : {&CalendarDays, &CalendarDays_d})
        for (std::size_t d = 0; d < marks.size(); ++d)
            if (engine::Image* dot = (*days)[d].Get()) {
                // A mark is a set of bits, one for each mode. A day with only the fill level
                // solved is lit at normal size, one with both bits is lit at 1.5, and a day with
                // none is a faint grey.
                dot->color = marks[d] != 0 ? lit : engine::Color{0.6f, 0.6f, 0.6f, 0.35f};
                // A day with both levels solved gets a bigger dot: told apart without colour.
                const float scale =
                    marks[d] == (Daily::DailyRecord::kFillMark | Daily::DailyRecord::kLineMark)
                        ? 1.5f
                        : 1.0f;
                dot->sceneObject()->SetScaleInParent({scale, scale, 1});
            }
}

// Returns before touching any shared state when the puzzle is not ready. Otherwise mode, pack and
// colour are set first, because the shared level entry below works from those globals.
void UserInterfaceManager::EnterDaily(bool fill) {
    const Daily::DailyPuzzle* puzzle = dailyPuzzle.Get();
    if (!puzzle || !puzzle->ready()) return;
    Const& c = Const::Instance();
    c.ModeChoose = fill ? Const::Mode::Fill : Const::Mode::Line;
    c.DifficultyChoose = static_cast<Const::Difficulty>(Daily::kDailyPack);
    c.ColorHexIndex = Daily::kDailyPack + 1;
    GameGlobal::instance().RefillFirstIntoLevel();
    SwitchPanel(DisplayPanel::GamePanel, Panel, PanelStyle::Skip, true);
    SingleLevelBtn(Daily::kDailyLevel, Daily::kDailyLevel, DisplayPanel::GamePanel);
    // Takes the date from the puzzle, not the clock, so the title names the day the level belongs
    // to. It is written after SingleLevelBtn so that the date is the title that remains.
    const std::string date = Daily::FormatCivilDate(Daily::DateOfDayNumber(puzzle->day()));
    SetTexts(ModeAndLevelTxt, ModeAndLevelTxt_d, (c.Language == 1 ? "每日 " : "Daily ") + date);
}

// True when the puzzle is ready and the mode not now being played is still unsolved for the
// puzzle's day. After the fill level this asks about line, and the other way round.
bool UserInterfaceManager::OtherDailyOpen() const {
    const Daily::DailyPuzzle* puzzle = dailyPuzzle.Get();
    if (!puzzle || !puzzle->ready()) return false;
    const Daily::DailyMode other = ModeOf(Const::Instance()) == Daily::DailyMode::Fill
                                       ? Daily::DailyMode::Line
                                       : Daily::DailyMode::Fill;
    return !Daily::DailyRecord::Load().Solved(other, puzzle->day());
}

// Call it only while OtherDailyOpen holds: the board and panel are taken down first, and
// EnterDaily would put nothing in their place if the puzzle were not ready.
void UserInterfaceManager::EnterOtherDaily() {
    const bool fill = Const::Instance().ModeChoose != Const::Mode::Fill;
    RemoveBoardController();
    SwitchPanel(DisplayPanel::GamePanel, Panel, PanelStyle::Float, false);
    completion.GameCompleteEffect(false);
    EnterDaily(fill);
}

void UserInterfaceManager::SaveDailySolve() {
    const Daily::DailyPuzzle* puzzle = dailyPuzzle.Get();
    // The solve is credited to the puzzle's day, so a level begun before midnight and finished
    // after it still counts for the day it was made for.
    const long long day = puzzle ? puzzle->day() : Daily::DailyPuzzle::Today();
    Daily::DailyRecord::Update(
        [&](Daily::DailyRecord& r) { r.MarkSolved(ModeOf(Const::Instance()), day); });
}

void UserInterfaceManager::DailyOver() {
    const Const& c = Const::Instance();
    const Daily::DailyPuzzle* puzzle = dailyPuzzle.Get();
    // Saved when the board was solved (SaveDailySolve); marked here too for the streak shown.
    Daily::DailyRecord record = Daily::DailyRecord::Load();
    // Uses the same day as SaveDailySolve. The mark goes only on this local copy, so the streak
    // shown includes the solve even if the earlier write did not reach the disk.
    const long long day = puzzle ? puzzle->day() : Daily::DailyPuzzle::Today();
    record.MarkSolved(ModeOf(c), day);
    const int streak = record.Streak(day);
    completion.ShowDailyCompletion(
        c.Language == 1 ? fmt::format("连续 {} 天", streak)
                        : fmt::format("streak {} day{}", streak, streak == 1 ? "" : "s"));
    ShowDailyState();
}

}  // namespace UIManager
