/*
 * Moves through stages, one step in each late update: Start reads what was saved and picks the
 * first stage, the opening stages wait for level data and then open a board or a list, and all of
 * them end in Watching. Saving happens only in Watching, so the start panel shown while files load
 * cannot erase the saved list before it is used. Digests tie a saved board to the exact level data
 * it was played on. ExpectDoor can turn a waiting stage into AfterDoor, which drops the saved
 * board.
 */
#include "game/screens/board_resume.h"

#include "game/level/game_global.h"
#include "game/level/load_file_manager.h"
#include "game/play/click_manager.h"
#include "game/screens/user_interface_manager.h"
#include "game/stats/level_clock.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/io/preferences.h"

namespace UIManager {

using DataManager::ConstData::GameGlobal;
using LoadDataManager::LoadFileManager;

namespace {
// Frames to wait for the level files before a saved board is given up.
constexpr int kWaitFrames = 600;

// Empty until the level's data has been read, which is how the opening stages know to keep
// waiting. Levels count from 1 and their storage from 0, so level 1 is entry 0; packs are used as
// they are.
std::optional<std::uint64_t> StoredDigest(bool fill, int pack, int level) {
    auto& store = LoadFileManager::Instance();
    const auto p = static_cast<std::size_t>(pack);
    const auto l = static_cast<std::size_t>(level - 1);
    if (fill) {
        const auto& data = store.FillDatas[p][l];
        if (data.Fills.empty()) return std::nullopt;
        return Resume::DigestOf(data);
    }
    const auto& data = store.LineDatas[p][l];
    if (data.Nodes.empty() || data.Lines.empty()) return std::nullopt;
    return Resume::DigestOf(data);
}
}  // namespace

// An unfinished board goes before the level list, and both share the same frame budget. With
// neither saved, the stage stays at Watching.
void BoardResume::Start() {
    if (!Resume::ResumeEnabled()) return;
    listOnFile_ = Resume::LoadSavedList();
    pending_ = Resume::LoadSavedBoard();
    framesLeft_ = kWaitFrames;
    if (pending_)
        stage_ = Stage::Waiting;
    else if (listOnFile_)
        stage_ = Stage::OpeningList;
}

// Only a stage that still waits is diverted; with nothing saved, watching simply goes on. The door
// is stored first because YieldToDoor reads it when the stage is AfterDoor.
void BoardResume::ExpectDoor(bool fill, int pack, int level) {
    door_ = Door{fill, pack, level};
    if (stage_ == Stage::Waiting || stage_ == Stage::OpeningList) stage_ = Stage::AfterDoor;
    listOnFile_.reset();
}

// The door opens its level fresh, as its scripted plays need: a saved board, of that level or
// another, is dropped, saying so.
void BoardResume::YieldToDoor() {
    stage_ = Stage::Watching;
    if (!pending_) return;
    const Resume::SavedBoard& b = *pending_;
    const Door& d = *door_;
    // The same level opened afresh needs only the log line; the player gets a tip when a different
    // board is lost.
    const bool same = b.fill == d.fill && b.pack == d.pack && b.level == d.level;
    engine::log::Warn(
        "saved board dropped: {} level {} of pack {} was left unfinished, and {} level {} of "
        "pack {} was opened {}",
        b.fill ? "fill" : "line", b.level, b.pack, d.fill ? "fill" : "line", d.level, d.pack,
        same ? "afresh" : "instead");
    if (UserInterfaceManager* ui = UserInterfaceManager::instance; ui && !same)
        ui->ShowTip("The unfinished board of another level was dropped",
                    "另一关未完成的棋盘已放弃");
    pending_.reset();
    Resume::ForgetSavedBoard();
}

void BoardResume::AfterUpdate() {
    if (!Resume::ResumeEnabled()) return;
    switch (stage_) {
        case Stage::AfterDoor:
            YieldToDoor();
            break;
        case Stage::Waiting:
            TryOpen();
            break;
        case Stage::Laying:
            Lay();
            break;
        case Stage::OpeningList:
            OpenList();
            break;
        case Stage::Watching:
            Watch();
            break;
    }
}

// Called on each update until the interface and the level's data are both there. With 600 frames,
// the first 599 failed tries return quietly and the 600th gives the board up.
void BoardResume::TryOpen() {
    const Resume::SavedBoard& b = *pending_;
    UserInterfaceManager* ui = UserInterfaceManager::instance;
    const auto digest = StoredDigest(b.fill, b.pack, b.level);
    if (!ui || !digest) {
        if (--framesLeft_ > 0) return;
        engine::log::Warn("saved board dropped: level {} of pack {} was never read", b.level,
                          b.pack);
        Resume::ForgetSavedBoard();
        stage_ = Stage::Watching;
        return;
    }
    // Set before the checks, so that each early return below leaves the stage at Watching; only a
    // level really opened moves on to Laying.
    stage_ = Stage::Watching;
    auto& store = LoadFileManager::Instance();
    const auto& record =
        (b.fill ? store.FillLevels : store.LineLevels)[static_cast<std::size_t>(b.pack)];
    // A changed digest means that the saved path may no longer fit the level. A level beyond
    // OpenLevel or in a locked pack is refused as well, so a saved board cannot open what the
    // player has not reached.
    if (*digest != b.levelDigest || b.level > record.OpenLevel || record.Lock) {
        engine::log::Warn(
            "saved board dropped: {} level {} of pack {} {}", b.fill ? "fill" : "line", b.level,
            b.pack, *digest != b.levelDigest ? "has changed since it was saved" : "is not open");
        Resume::ForgetSavedBoard();
        return;
    }
    // The shared choices are set before the level opens, as a player's way through the menus would
    // have left them. Watch later reads mode and pack from these same fields when it saves the
    // board again.
    Const& c = Const::Instance();
    c.ModeChoose = b.fill ? Const::Mode::Fill : Const::Mode::Line;
    c.DifficultyChoose = static_cast<Const::Difficulty>(b.pack);
    c.ColorHexIndex = b.pack + 1;
    GameGlobal::instance().RefillFirstIntoLevel();
    ui->SwitchPanel(DisplayPanel::GamePanel, ui->Panel, PanelStyle::Skip, true);
    ui->SingleLevelBtn(record.OpenLevel, b.level, DisplayPanel::GamePanel);
    stage_ = Stage::Laying;
    framesLeft_ = 3;  // the board is laid out, then its controller starts
}

// Counts down from 3, so the first two calls return and the third does the work, giving the
// controller time to start.
void BoardResume::Lay() {
    auto* controller = world().FindFirstComponent<CtrlManager::ClickManager>();
    if (--framesLeft_ > 0 && !controller) return;
    if (framesLeft_ > 0) return;
    stage_ = Stage::Watching;
    // Copied before pending_ is cleared, as the hints and the path are still needed below.
    const Resume::SavedBoard b = *pending_;
    pending_.reset();
    if (!controller) return;
    // The hints first: a hint clears the path, and the saved path is the one drawn after them.
    auto* clock = sceneObject()->Get<Stats::LevelClock>();
    for (int k = 0; k < b.hints; ++k) {
        controller->GetPrompt();
        if (clock) clock->NoteHint();
    }
    // A path that does not fit is wiped along with its saved board, and play goes on with an empty
    // board. Watch then saves that board as a new one.
    if (!controller->RestorePath(b.path)) {
        engine::log::Warn("saved board dropped: its path does not fit level {} of pack {}", b.level,
                          b.pack);
        controller->Clear();
        Resume::ForgetSavedBoard();
        return;
    }
    engine::log::Info("resumed {} level {} of pack {} with {} steps drawn",
                      b.fill ? "fill" : "line", b.level, b.pack, b.path.size());
}

// Level 1 stands for the whole pack here: once it has a digest, the pack counts as read. The wait
// has the same limit as TryOpen, and after it the saved list is forgotten.
void BoardResume::OpenList() {
    const Resume::SavedList l = *listOnFile_;
    UserInterfaceManager* ui = UserInterfaceManager::instance;
    if (!ui || !StoredDigest(l.fill, l.pack, 1)) {
        if (--framesLeft_ > 0) return;
        engine::log::Warn("saved level list dropped: pack {} was never read", l.pack);
        Resume::ForgetSavedList();
        listOnFile_.reset();
        stage_ = Stage::Watching;
        return;
    }
    stage_ = Stage::Watching;
    auto& store = LoadFileManager::Instance();
    const auto& record =
        (l.fill ? store.FillLevels : store.LineLevels)[static_cast<std::size_t>(l.pack)];
    const bool taught = engine::Preferences::Has(l.fill ? Const::FillTeach : Const::LineTeach);
    if (record.Lock || !taught) {
        // Entering the mode would start its tutorial instead of showing the list.
        engine::log::Warn("saved level list dropped: {} pack {} is {}", l.fill ? "fill" : "line",
                          l.pack, record.Lock ? "locked" : "not reached yet");
        Resume::ForgetSavedList();
        listOnFile_.reset();
        return;
    }
    if (l.fill)
        ui->selection.EnterFillMode();
    else
        ui->selection.EnterLineMode();
    ui->selection.ClickSingleDifficultyBtn(record, l.pack, DisplayPanel::SelectPanel);
    engine::log::Info("returned to the level list of {} pack {}", l.fill ? "fill" : "line", l.pack);
}

// The level list shown is kept; the start panel or the pack list forgets it, so that a player
// who went back there starts there again.
void BoardResume::WatchList() {
    const Const& c = Const::Instance();
    const bool onList = c.ShowPanel == DisplayPanel::SelectPanel &&
                        c.ShowLevelOrDifficulty == Const::LevelOrDifficulty::Level;
    if (onList) {
        const Resume::SavedList now{c.ModeChoose == Const::Mode::Fill,
                                    static_cast<int>(c.DifficultyChoose)};
        // Compared with what is on file, so the list is written once and not on every update. When
        // saving fails, listOnFile_ stays as it was and the next update tries again.
        if (listOnFile_ == now) return;
        if (Resume::SaveList(now)) listOnFile_ = now;
        return;
    }
    // The level list has already returned above, so SelectPanel here means the pack list. On the
    // game panel neither case holds, and the list is kept while a level is played.
    const bool onMenu =
        c.ShowPanel == DisplayPanel::StartPanel || c.ShowPanel == DisplayPanel::SelectPanel;
    if (onMenu && listOnFile_) {
        Resume::ForgetSavedList();
        listOnFile_.reset();
    }
}

void BoardResume::Watch() {
    WatchList();
    const Const& c = Const::Instance();
    auto* controller = world().FindFirstComponent<CtrlManager::ClickManager>();
    // Level numbers outside 1 to TotalLevel have no entry to resume from, so such boards are
    // treated like no board at all.
    const bool daily = c.CurrentLevel < 1 || c.CurrentLevel > Const::TotalLevel;
    if (!controller || c.GameState != Const::GameStyle::Game || daily) {
        // The player left the board (or plays one that is not resumed): nothing to return to.
        if (tracking_) Resume::ForgetSavedBoard();
        tracking_ = false;
        last_.reset();
        return;
    }
    const bool fill = c.ModeChoose == Const::Mode::Fill;
    // A solved board is forgotten at once. Clearing tracking_ also means that if the player starts
    // over, the next unfinished state is saved even when it equals last_.
    if (fill ? controller->IsFillOver() : controller->IsPassLineLevel()) {
        if (tracking_) Resume::ForgetSavedBoard();
        tracking_ = false;
        return;
    }
    const int pack = static_cast<int>(c.DifficultyChoose);
    const auto digest = StoredDigest(fill, pack, c.CurrentLevel);
    if (!digest) return;
    // Path, hints and digest are gathered on each update, but the board is written only when one
    // of them, or the level itself, differs from the last save. A new hint therefore counts as a
    // change even with the same path.
    Resume::SavedBoard now{
        fill, pack, c.CurrentLevel, controller->BoardPath(), *digest, controller->HintsShown()};
    if (tracking_ && last_ == now) return;
    Resume::SaveBoard(now);
    last_ = std::move(now);
    tracking_ = true;
}

}  // namespace UIManager
