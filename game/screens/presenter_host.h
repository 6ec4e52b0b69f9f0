#pragma once
// What a panel's presenter (level selection, completion flow, hint offer, settings, the board
// maker, the code pop-up) may ask of the screen controller: the panel table and its one switch,
// the theme of a panel, a tip, an interstitial at a break, and the few steps of the flow that
// another panel owns. A presenter sees nothing else of the controller, so it can be driven on
// its own by a stand-in host.
#include <array>
#include <initializer_list>
#include <optional>
#include <string>

#include "game/level/board_code.h"
#include "game/level/const_data_parameter.h"
#include "game/level/load_file_manager.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace UIManager {

using Const = DataManager::ConstData::ConstDataParameter;
using DisplayPanel = Const::DisplayPanel;
using PanelStyle = Const::PanelStyle;
using Obj = engine::Handle<engine::SceneObject>;
using TextRef = engine::Handle<engine::Text>;
using ImageRef = engine::Handle<engine::Image>;
using LevelRecord = DataManager::RuntimeData::LevelClassDataManager;
using PackNames = std::array<std::string, 8>;

class PresenterHost {
  public:
    virtual ~PresenterHost() = default;

    // The component that the presenters' tweens, delayed calls and video callbacks live with:
    // they end when it goes.
    virtual engine::Component& Owner() = 0;
    virtual engine::SceneObject* PanelObject(DisplayPanel panel) const = 0;
    // Switches over the controller's panel table.
    virtual void SwitchPanel(DisplayPanel panel, PanelStyle style, bool isOpen) = 0;
    virtual void SetSceneType(engine::SceneObject* obj) const = 0;
    virtual void ShowTip(const std::string& english, const std::string& chinese) const = 0;
    // Asks the interstitial timing, where a level of this pack may show one.
    virtual void AskInterstitial(const std::string& name) const = 0;
    // The pack names of the player's language.
    virtual const PackNames& DifficultyNames() const = 0;

    // The game panel and its board (the controller's).
    virtual void StartLevel(int openLevelNumber, int thisNumber,
                            std::optional<DisplayPanel> displayPanel) = 0;
    virtual void CreateBoard() = 0;
    virtual void RemoveBoard() = 0;
    virtual void ShowLevelTitle() = 0;
    // The daily level (beyond a pack's own levels) and its completion.
    virtual bool PlayingDaily() const = 0;
    virtual void DailyOver() = 0;
    // The other mode's daily level of the day, when it is made and not yet solved; and
    // opening it in place of the one just solved.
    virtual bool OtherDailyOpen() const { return false; }
    virtual void EnterOtherDaily() {}
    // Records the daily level just solved, the moment it is solved.
    virtual void SaveDailySolve() {}
    // A board opened from a puzzle code (beyond a pack's own levels) and its completion.
    virtual bool PlayingCodeBoard() const = 0;
    virtual void CodeBoardOver() = 0;
    // Plays a board read from a code or made in the maker; shares a board's code; closes the
    // code pop-up.
    virtual void EnterCodeBoard(const DataManager::RuntimeData::DecodedBoard& board) = 0;
    virtual void ShareCode(const std::string& code) = 0;
    virtual void CloseCodePanel() = 0;
    // A level past the pack's 200th, its completion, and the one after it.
    virtual bool PlayingEndless() const = 0;
    virtual void EndlessOver() = 0;
    // Records the level past the 200th just passed, the moment it is passed.
    virtual void SaveEndlessPass() {}
    virtual void NextEndless() = 0;
    // The level grid of a pack has been shown (its "More levels" follows the pack).
    virtual void LevelGridShown() = 0;

    // Steps that belong to another panel.
    virtual void ShowPackList() = 0;
    virtual void RefreshHintCount() = 0;
    virtual void RefreshDailyState() = 0;
    virtual void ReloadTexts() = 0;
    virtual void ChangeTheme() = 0;
};

// The progress records of the chosen mode.
LoadDataManager::PackProgress& ModeRecords();
// The variant of a themed panel that the current theme shows (first child night, second child
// day), or nullptr.
engine::SceneObject* ThemeVariant(engine::SceneObject* panel);
inline bool Chinese() {
    return Const::Instance().Language == 1;
}
inline const std::string& Pick(const std::string& english, const std::string& chinese) {
    return Chinese() ? chinese : english;
}
// A text of both theme twins and what it says in either language.
struct TwinText {
    TextRef night, day;
    std::string english, chinese;
};
inline void SetTwinTexts(std::initializer_list<TwinText> rows) {
    for (const TwinText& row : rows) {
        const std::string& value = Pick(row.english, row.chinese);
        if (auto* t = row.night.Get()) t->text = value;
        if (auto* t = row.day.Get()) t->text = value;
    }
}

}  // namespace UIManager
