// Packs that never end, on the screens: once a pack's 200 levels are passed, its level grid
// offers "More levels", which go on from 201 with levels made for that pack; their passes are
// kept in a record of their own, so the packs' progress files stay as they are.
#include <fmt/format.h>

#include "game/endless/endless_level.h"
#include "game/endless/endless_record.h"
#include "game/level/game_global.h"
#include "game/screens/ui_helpers.h"
#include "game/screens/user_interface_manager.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace UIManager {

using DataManager::ConstData::GameGlobal;

// Both parts are needed: endlessNumber_ keeps its value after the player moves on to other levels,
// so by itself it would not tell what is on the board now.
bool UserInterfaceManager::PlayingEndless() const {
    return Const::Instance().CurrentLevel == Endless::kEndlessSlot && endlessNumber_ > 0;
}

bool UserInterfaceManager::EndlessOpen(int pack) const {
    // The range test comes before the records are indexed with the pack. Without a level maker no
    // pack is open, however many levels are passed.
    if (!Endless::HasMaker() || pack < 0 || pack >= 8) return false;
    return ModeRecords()[static_cast<std::size_t>(pack)].PassLevel >= Const::TotalLevel;
}

// Shows or hides the button in both themes. The record is loaded only for an open pack, and the
// caption then names the level a press would ask for, such as "More: 201".
void UserInterfaceManager::ShowEndlessButton() {
    const Const& c = Const::Instance();
    const int pack = static_cast<int>(c.DifficultyChoose);
    const bool open = EndlessOpen(pack);
    for (const Obj& button : {MoreLevelsBtn, MoreLevelsBtn_d}) Show(button, open);
    if (!open) return;
    const int next =
        Endless::EndlessRecord::Load().NextLevel(c.ModeChoose == Const::Mode::Fill, pack);
    SetTexts(MoreLevelsTxt, MoreLevelsTxt_d, fmt::format("{} {}", Pick("More:", "更多："), next));
}

void UserInterfaceManager::PressMoreLevels() {
    const Const& c = Const::Instance();
    const int pack = static_cast<int>(c.DifficultyChoose);
    // Checked again at the press, so the action does not depend on the button having been hidden
    // in time.
    if (!EndlessOpen(pack)) return;
    const bool fill = c.ModeChoose == Const::Mode::Fill;
    AskEndless(fill, pack, Endless::EndlessRecord::Load().NextLevel(fill, pack));
}

// Starts the making of a level and returns without waiting; the board changes only when onReady
// calls EnterEndless. The request object is created at the first call and reused afterwards.
void UserInterfaceManager::AskEndless(bool fill, int pack, int number) {
    Endless::EndlessRequest* request = endlessRequest.Get();
    if (!request) {
        request = world().CreateObject("EndlessRequest")->Attach<Endless::EndlessRequest>();
        endlessRequest = request->HandleOf<Endless::EndlessRequest>();
        // The callback holds a handle, because the request is a separate object in the world and
        // may finish after this manager is gone.
        request->onReady = [h = HandleOf<UserInterfaceManager>()] {
            if (UserInterfaceManager* ui = h.Get()) ui->EnterEndless();
        };
    }
    // A repeated press for the level already being made is ignored, so the work is not started
    // over. A different pack or number goes through to Ask.
    if (request->busy() && request->pack() == pack && request->number() == number) return;
    SetTexts(MoreLevelsTxt, MoreLevelsTxt_d, Pick("Making…", "生成中…"));
    request->Ask(fill, pack, number);
}

// Reached from the level grid and from the completion panel. Mode, pack and number are taken from
// the request, not from the current globals, so the board matches the level that was made.
void UserInterfaceManager::EnterEndless() {
    const Endless::EndlessRequest* request = endlessRequest.Get();
    if (!request || !request->ready()) return;
    request->Place();
    Const& c = Const::Instance();
    // Read before any SwitchPanel call below, since it must tell which panel the player was on
    // when the level became ready.
    const bool fromCompletion = c.ShowPanel == DisplayPanel::OverPanel;
    c.ModeChoose = request->fill() ? Const::Mode::Fill : Const::Mode::Line;
    c.DifficultyChoose = static_cast<Const::Difficulty>(request->pack());
    c.ColorHexIndex = request->pack() + 1;
    endlessNumber_ = request->number();
    GameGlobal::instance().RefillFirstIntoLevel();
    if (fromCompletion) {
        // On from the completion panel, as Next goes to a pack's next level.
        RemoveBoardController();
        SwitchPanel(DisplayPanel::GamePanel, Panel, PanelStyle::Float, false);
        // This route does not pass through SingleLevelBtn, so the slot, the press flag and the
        // prompt flag are set by hand, much as NextLevel does for a pack level.
        c.CurrentLevel = Endless::kEndlessSlot;
        c.CanPress = true;
        GameGlobal::instance().isPromptOver = false;
        CreatePlayPanel();
        completion.GameCompleteEffect(false);
    } else {
        SwitchPanel(DisplayPanel::GamePanel, Panel, PanelStyle::Skip, true);
        SingleLevelBtn(Endless::kEndlessSlot, Endless::kEndlessSlot, DisplayPanel::GamePanel);
    }
    const auto pack = static_cast<std::size_t>(request->pack());
    // The title shows the real number, such as 201, because CurrentLevel holds only the shared
    // slot.
    SetTexts(ModeAndLevelTxt, ModeAndLevelTxt_d,
             c.Language == 1
                 ? fmt::format("{} 第{}关", c.DifficultyChineseLanguage[pack], endlessNumber_)
                 : fmt::format("{} {:03}", c.DifficultyEnglishLanguage[pack], endlessNumber_));
}

// Loads the record fresh, marks the pass and writes it back. A failed write is logged and the flow
// goes on, so the stats are still recorded and the celebration still runs.
void UserInterfaceManager::SaveEndlessPass() {
    const Const& c = Const::Instance();
    Endless::EndlessRecord record = Endless::EndlessRecord::Load();
    record.MarkPassed(c.ModeChoose == Const::Mode::Fill, static_cast<int>(c.DifficultyChoose),
                      endlessNumber_);
    if (!record.Save())
        engine::log::Warn("the pass of level {} could not be saved", endlessNumber_);
    // Its time and moves count as a shipped level's do.
    completion.RecordEndlessSolve(endlessNumber_);
}

void UserInterfaceManager::EndlessOver() {
    const Const& c = Const::Instance();
    const bool fill = c.ModeChoose == Const::Mode::Fill;
    const int pack = static_cast<int>(c.DifficultyChoose);
    // On disk since the board was solved (SaveEndlessPass); marked here too for the line shown.
    Endless::EndlessRecord record = Endless::EndlessRecord::Load();
    // Marked before NextLevel is asked, so the line does not name the level just solved. This copy
    // is not saved.
    record.MarkPassed(fill, pack, endlessNumber_);
    completion.ShowDailyCompletion(
        fmt::format("{} {}", Pick("Next:", "下一关："), record.NextLevel(fill, pack)));
}

// The completion panel stays up while the level is made. When it is ready, EnterEndless finds the
// player still on that panel and replaces the board directly: after 201 the request is for 202.
void UserInterfaceManager::NextEndless() {
    const Const& c = Const::Instance();
    AskEndless(c.ModeChoose == Const::Mode::Fill, static_cast<int>(c.DifficultyChoose),
               endlessNumber_ + 1);
}

}  // namespace UIManager
