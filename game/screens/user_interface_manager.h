#pragma once
// The screen controller: owns the eight panels and the one switch between them, applies the day
// and night themes and both languages, runs the start panel, the pause panel, the game panel
// with its board, the tutorial pop-up and the daily puzzle. The selection, completion, hint,
// settings, board maker and code panels are presenters of their own (level_selection.h,
// completion_flow.h, hint_offer.h, settings_panel.h, board_maker_panel.h, code_entry_panel.h),
// which reach the controller only through PresenterHost; buttons and callers call the presenter
// itself (`ui.settings.ShowSetting()`), not the controller.
//
// The panels are built by BuildScreens (builders/screen_builder.h), which fills the fields below
// and the presenters'; the operations only rely on the structure it promises (first child
// night, second child day; "Panel_n" and "Panel_d" for the floating panels).
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/level/board_code.h"
#include "game/screens/board_maker_panel.h"
#include "game/screens/code_entry_panel.h"
#include "game/screens/completion_flow.h"
#include "game/screens/hint_offer.h"
#include "game/screens/level_selection.h"
#include "game/screens/presenter_host.h"
#include "game/screens/settings_panel.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/text.h"

namespace CtrlManager {
class BoardHost;
}

namespace Daily {
class DailyPuzzle;
}

namespace Endless {
class EndlessRequest;
}

namespace UIManager {

class UserInterfaceManager : public engine::ComponentOf<UserInterfaceManager>,
                             private PresenterHost {
  public:
    static UserInterfaceManager* instance;
    static constexpr int PanelCount = 8;
    static constexpr int PageCount = LevelSelection::PageCount;
    static constexpr int LevelsPerPage = LevelSelection::LevelsPerPage;
    static constexpr int SettingLabelCount = SettingsPanel::SettingLabelCount;

    // The presenters, each with its panel's handles.
    LevelSelection selection{*this};
    CompletionFlow completion{*this};
    HintOffer hintOffer{*this};
    SettingsPanel settings{*this};
    BoardMakerPanel maker{*this};
    CodeEntryPanel codeEntry{*this};

    // Panels and scene.
    std::array<Obj, PanelCount> Panel;
    engine::Handle<engine::SpriteView> backGround;
    Obj hand;
    ImageRef Logo, Logo_d;
    std::array<Obj, 2> modeBtns, modeBtns_d;
    std::array<TextRef, 2> ModeLanguageArray, ModeLanguageArray_d;
    std::array<std::string, 8> _difficultyName;

    // The game panel.
    TextRef ModeAndLevelTxt, ModeAndLevelTxt_d;
    // The daily puzzle on the start panel: a button per mode, the streak, the last 30 days.
    std::array<TextRef, 2> DailyBtnTxt, DailyBtnTxt_d;
    TextRef StreakTxt, StreakTxt_d;
    std::array<ImageRef, 30> CalendarDays, CalendarDays_d;
    engine::Handle<Daily::DailyPuzzle> dailyPuzzle;
    // The tutorial pop-up of the line mode's edge kinds.
    Obj TeachingPanel;
    TextRef odTitleText, odTitleText_d, odBtnOKText, odBtnOKText_d;
    TextRef dtTitleText, dtTitleText_d, dtBtnOKText, dtBtnOKText_d;
    TextRef rvTitleText, rvTitleText_d, rvBtnOKText, rvBtnOKText_d;
    // The line of each edge lesson that says what it teaches.
    TextRef odLessonText, odLessonText_d, dtLessonText, dtLessonText_d;
    TextRef rvLessonText, rvLessonText_d;
    // The library's tip pop-up: a text whose parent is shown when it is set.
    TextRef tipText;
    // The library's ad-break screen label.
    TextRef adBreakText;

    void Wake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    // A copy whose presenters answer to the copy.
    std::shared_ptr<engine::Component> Clone() const override;

    // Panels, themes, languages, the start panel, pause.
    void SwitchPanel(DisplayPanel displayPanel, const std::array<Obj, PanelCount>& gameObjects,
                     PanelStyle panelStyle, bool isOpen);
    void SetSceneType(engine::SceneObject* obj) const override;
    void LoadResourcesAndText();
    void GameStartUIEffect();
    void RotateModeButton();
    void ClickRankBtn();
    void ChangeTheme() override;
    void ShowPausePanel();
    void ClosePausePanel();
    void ReturnMainPanel();

    // Level start and the game panel.
    void SingleLevelBtn(int openLevelNumber, int thisNumber,
                        std::optional<DisplayPanel> displayPanel);
    static std::string GetLevelTxt();
    // The game panel's title of the current level in the current language.
    static std::string LevelTitle();
    void BackToLevel();
    void SkipToSelecet();
    void Restart();
    void GoBackBtn();
    // Lays the last step taken back again; its button shows only while there is one.
    void RedoBtn();
    void ShowRedoButton(bool shown);
    void BtnTeachingPanelOK();
    // From the completion panel back to where the level was chosen: its pack's level grid, or
    // the start panel after a daily level.
    void LeaveCompletionPanel();
    static bool IfShowInterAd();

    // Completion and progression.
    void OnGameOver() {
        // A lesson solved is not a level played: it opens no ad break.
        if (Const::Instance().GameState == Const::GameStyle::Game) levelPlayedSinceAd_ = true;
        completion.OnGameOver();
    }

    // The daily puzzle (daily_screens.cpp).
    void EnterDailyFill() { EnterDaily(true); }
    void EnterDailyLine() { EnterDaily(false); }
    void EnterDaily(bool fill);
    bool PlayingDaily() const override;
    void DailyOver() override;
    bool OtherDailyOpen() const override;
    void EnterOtherDaily() override;
    void SaveDailySolve() override;
    void ShowDailyState();

    // Puzzle codes (code_screens.cpp): sharing the board as a code, a code's board and its
    // completion.
    void ShareBoardCode();
    void ShareCode(const std::string& code) override;
    // A code that came with the page's address (…/#CODE): its board opened, or the pop-up
    // saying what is wrong with it.
    void OpenLinkedCode(const std::string& code);
    // Where the game has an address of its own (the page), the link that opens a code.
    static void SetCodeLink(std::function<std::string(const std::string&)> link);
    void CloseCodePanel() override;
    void EnterCodeBoard(const DataManager::RuntimeData::DecodedBoard& board) override;
    bool PlayingCodeBoard() const override;
    void CodeBoardOver() override;
    // Levels past a pack's 200th (endless_screens.cpp): the level grid's "More levels", the
    // level being made, entering it and its completion.
    bool EndlessOpen(int pack) const;
    void ShowEndlessButton();
    void PressMoreLevels();
    void AskEndless(bool fill, int pack, int number);
    void EnterEndless();
    bool PlayingEndless() const override;
    void EndlessOver() override;
    void SaveEndlessPass() override;
    void NextEndless() override;
    void LevelGridShown() override { ShowEndlessButton(); }
    Obj MoreLevelsBtn, MoreLevelsBtn_d;
    TextRef MoreLevelsTxt, MoreLevelsTxt_d;
    engine::Handle<Endless::EndlessRequest> endlessRequest;

    // A short notice in the pop-up tip, in the player's language.
    void ShowTip(const std::string& english, const std::string& chinese) const override;
    // The board host of the current level (the builder hands it to the controller).
    std::shared_ptr<CtrlManager::BoardHost> boardHost() const { return boardHost_; }

  private:
    int endlessNumber_ = 0;  // the level number of the endless level in play
    // What the presenters may ask (PresenterHost).
    engine::Component& Owner() override { return *this; }
    engine::SceneObject* PanelObject(DisplayPanel panel) const override {
        return Panel[static_cast<std::size_t>(panel)].Get();
    }
    void SwitchPanel(DisplayPanel panel, PanelStyle style, bool isOpen) override {
        SwitchPanel(panel, Panel, style, isOpen);
    }
    void AskInterstitial(const std::string& name) const override;
    const PackNames& DifficultyNames() const override { return _difficultyName; }
    void StartLevel(int openLevelNumber, int thisNumber,
                    std::optional<DisplayPanel> displayPanel) override {
        SingleLevelBtn(openLevelNumber, thisNumber, displayPanel);
    }
    void CreateBoard() override { CreatePlayPanel(); }
    void RemoveBoard() override { RemoveBoardController(); }
    void ShowLevelTitle() override;
    void ShowPackList() override { selection.ShowDifficultyPanel(); }
    void RefreshHintCount() override { hintOffer.SetPromptNumText(); }
    void RefreshDailyState() override { ShowDailyState(); }
    void ReloadTexts() override { LoadResourcesAndText(); }

    void CreatePlayPanel();
    // The game panel's restart, undo and hint buttons for the board about to be laid out.
    void ShowBoardButtons();
    // A level refused when its pack was read (or not in the level files): logged, the player
    // told in a tip, and true.
    bool RefuseUnplayableLevel(int level);
    // Removes the board controller of the current game state together with its board.
    void RemoveBoardController();
    void RecolourFillBoard() const;
    // The board's strokes, edges, nodes and their numbers, and the colours its controller draws
    // with, from the theme left to the theme now showing.
    void RecolourBoard() const;
    // The menu panel that shows takes the current theme.
    void RepaintShownMenu();

    std::shared_ptr<CtrlManager::BoardHost> boardHost_;
    // A level other than a lesson was solved since the last ad break was taken.
    mutable bool levelPlayedSinceAd_ = false;
};

}  // namespace UIManager
