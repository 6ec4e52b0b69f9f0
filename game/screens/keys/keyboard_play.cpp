/*
 * Turns key names into the same calls on UserInterfaceManager and its parts that move between
 * panels, play the level or go on to the next. HandleGameKey is the way in: back keys go to
 * HandleBackKey whatever panel is up, and other keys count only while the game panel shows.
 * Nothing is remembered between keys; each decision reads which panels are visible at that moment,
 * so the order of the tests sets the priority.
 */
#include "game/screens/keys/keyboard_play.h"

#include "game/level/const_data_parameter.h"
#include "game/play/click_manager.h"
#include "game/screens/user_interface_manager.h"
#include "game/tutorial/lesson_fill_keys.h"
#include "game/tutorial/teach_manager.h"
#include "platform/core/world.h"

namespace UIManager {

namespace {
bool Shown(const UserInterfaceManager& ui, DisplayPanel p) {
    // The enum value is the index into Panel; an empty slot counts as hidden, and so does a panel
    // whose parent is inactive.
    const engine::SceneObject* panel = ui.Panel[static_cast<std::size_t>(p)].Get();
    return panel && panel->activeWithParents();
}
}  // namespace

bool BoardTakesArrows() {
    const UserInterfaceManager* ui = UserInterfaceManager::instance;
    // The game panel can still be active beneath the completion and pause panels, so its being
    // shown is not enough.
    return ui && Shown(*ui, DisplayPanel::GamePanel) && !Shown(*ui, DisplayPanel::OverPanel) &&
           !Shown(*ui, DisplayPanel::PausePanel) &&
           DataManager::ConstData::ConstDataParameter::Instance().ModeChoose ==
               DataManager::ConstData::ConstDataParameter::Mode::Fill;
}

bool IsBackKey(const std::string& key) {
    // "AC Back" is the phone's back key as the window layer names it.
    return key == "Escape" || key == "Backspace" || key == "AC Back";
}

// Closes one layer per key and returns true on every path, so a back key is used up even when
// nothing closes.
bool HandleBackKey(UserInterfaceManager& ui) {
    auto open = [](const Obj& o) { return o.Get() && o->activeWithParents(); };
    // The pop-ups first, the top one of each panel before what lies under it.
    if (open(ui.settings.languageChangePanel) || open(ui.settings.languageChangePanel_d)) {
        ui.settings.LanguagePanelClose();
        return true;
    }
    if (open(ui.completion.comment) || open(ui.completion.comment_d)) {
        ui.completion.GameOverCommentNoBtn();
        return true;
    }
    if (Shown(ui, DisplayPanel::GetHintPanel)) {
        ui.completion.BtnGetHintOK();  // the free hint is the player's already
        return true;
    }
    if (open(ui.TeachingPanel)) {
        ui.BtnTeachingPanelOK();
        return true;
    }
    if (Shown(ui, DisplayPanel::PromptPanel)) {
        ui.hintOffer.CloseShowTips();
        return true;
    }
    if (Shown(ui, DisplayPanel::PausePanel)) {
        ui.ClosePausePanel();
        return true;
    }
    if (Shown(ui, DisplayPanel::OverPanel)) {
        ui.LeaveCompletionPanel();
        return true;
    }
    // Tested after the pause and completion panels, which can lie over a game panel that is still
    // active; tested earlier, a back key on a paused level would pause it again instead of closing
    // the pause.
    if (Shown(ui, DisplayPanel::GamePanel)) {
        ui.ShowPausePanel();
        return true;
    }
    if (Shown(ui, DisplayPanel::SettingPanel)) {
        ui.settings.PressBtnFromSettingToStart();
        return true;
    }
    if (Shown(ui, DisplayPanel::SelectPanel)) {
        // The unlock pop-up is a child of the select panel's current theme variant, not a panel of
        // its own, so it is looked up by name. While it is up, the key closes it and stays on the
        // select panel.
        engine::SceneObject* variant = UIManager::ThemeVariant(
            ui.Panel[static_cast<std::size_t>(DisplayPanel::SelectPanel)].Get());
        engine::SceneObject* locked = variant ? variant->FindChild("Locked") : nullptr;
        if (locked && locked->activeFlag())
            ui.selection.CloseUnLock();
        else
            ui.selection.PressDifficultyPanelBackBtn();
        return true;
    }
    // The start panel has nothing to go back to.
    return true;
}

bool HandleGameKey(engine::World& world, const std::string& key) {
    UserInterfaceManager* ui = UserInterfaceManager::instance;
    if (!ui) return false;
    if (IsBackKey(key)) return HandleBackKey(*ui);
    if (!Shown(*ui, DisplayPanel::GamePanel)) return false;
    // After a completion only the keys for the next level work; undo, restart and hint stop here
    // and do not reach the finished board.
    if (Shown(*ui, DisplayPanel::OverPanel)) {
        if (key != "N" && key != "Return" && key != "Space") return false;
        ui->completion.NextLevel();
        return true;
    }
    if (Shown(*ui, DisplayPanel::PausePanel)) return false;
    if (key == "U" || key == "Ctrl+Z") {
        ui->GoBackBtn();
        return true;
    }
    if (key == "Shift+U" || key == "Ctrl+Y") {
        ui->RedoBtn();
        return true;
    }
    if (key == "R") {
        ui->Restart();
        return true;
    }
    if (key == "H") {
        ui->hintOffer.PressPromptBtn();
        return true;
    }
    // Paired by index with the names below, y pointing up: "Up" is k = 2 and gives {0, 1}.
    const engine::Vec2 directions[4] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    const char* arrows[4] = {"Left", "Right", "Up", "Down"};
    for (int k = 0; k < 4; ++k)
        if (key == arrows[k]) {
            // A lesson is looked for only when the scene has no ClickManager. The arrow counts as
            // taken even if neither is found.
            if (auto* controller = world.FindFirstComponent<CtrlManager::ClickManager>())
                controller->KeyStep(directions[k]);
            else if (auto* lesson = world.FindFirstComponent<CtrlManager::TeachManager>())
                CtrlManager::LessonKeyStep(*lesson, directions[k]);
            return true;
        }
    return false;
}

}  // namespace UIManager
