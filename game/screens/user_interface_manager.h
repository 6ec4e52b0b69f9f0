#pragma once
// The screen controller: owns the eight panels, switches between them, applies the day and
// night themes and both languages, and runs the flow from the choice of a mode to the
// completion of a level (selection, level start, completion, progression, hints).
//
// The panels are built by ScreenBuilder, which fills the fields below; the operations only
// rely on the structure it promises (first child night, second child day; "Panel_n" and
// "Panel_d" for the floating panels).
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/level/const_data_parameter.h"
#include "game/level/level_class_data_manager.h"
#include "game/level/load_file_manager.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/render/sprite_renderer.h"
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

namespace UIManager {

using Const = DataManager::ConstData::ConstDataParameter;
using DisplayPanel = Const::DisplayPanel;
using PanelStyle = Const::PanelStyle;
using Obj = engine::Handle<engine::GameObject>;
using TextRef = engine::Handle<engine::Text>;
using ImageRef = engine::Handle<engine::Image>;
using LevelRecord = DataManager::RuntimeData::LevelClassDataManager;

class UserInterfaceManager : public engine::ComponentOf<UserInterfaceManager> {
  public:
    static UserInterfaceManager* instance;
    static constexpr int PanelCount = 8;
    static constexpr int PageCount = 5;
    static constexpr int LevelsPerPage = 40;

    // Panels and scene.
    std::array<Obj, PanelCount> Panel;
    engine::Handle<engine::SpriteRenderer> backGround;
    Obj hand;
    ImageRef Logo, Logo_d;
    std::array<Obj, 2> modeBtns, modeBtns_d;
    std::array<TextRef, 2> ModeLanguageArray, ModeLanguageArray_d;
    Obj languageChangePanel, languageChangePanel_d;
    Obj languageDotEn, languageDotEn_d, languageDotCn, languageDotCn_d;
    TextRef SettingTxt, SettingTxt_d;
    // What each button of the settings panel does, under it (music, rate, language, more
    // games, share, theme, then the colour cues and the resume switches, which say their state).
    static constexpr int SettingLabelCount = 8;
    static constexpr std::size_t CuesLabel = SettingLabelCount - 2;
    static constexpr std::size_t ResumeLabel = SettingLabelCount - 1;
    std::array<TextRef, SettingLabelCount> settingLabels, settingLabels_d;
    TextRef keyHelp, keyHelp_d;  // the keys of the game, under the buttons
    // The line of each edge lesson that says what it teaches.
    TextRef odLessonText, odLessonText_d, dtLessonText, dtLessonText_d;
    TextRef rvLessonText, rvLessonText_d;
    TextRef languageText, languageText_d;
    ImageRef musicBtnImg, languageBtnImg, moreGameBtnImg, commentBtnImg, backBtnImg;
    // The switch of the resume preference: bright when on, faded when off.
    ImageRef resumeBtnImg;
    // The switch of the colour-blind cues, the same way.
    ImageRef cuesBtnImg;
    // Icons of the other panels that follow the theme like backBtnImg (each a night/day pair).
    std::vector<std::pair<ImageRef, std::string>> themedIcons;
    ImageRef pauseSoundBtnImg, pauseSoundBtnImg_d;
    std::array<std::string, 8> _difficultyName;

    // Level selection.
    TextRef ModeTxt, ModeTxt_d;
    TextRef TotalDifficultyStarTxt, TotalDifficultyStarTxt_d;
    std::array<Obj, 8> AllDifficultyArray, AllDifficultyArray_d;
    std::array<ImageRef, PageCount> PageArray, PageArray_d;
    TextRef DifficultyTxt, DifficultyTxt_d;
    TextRef OneDifficultyStarTxt, OneDifficultyStarTxt_d;
    TextRef UnlockBtnText, UnlockBtnText_d;

    // Game and completion panels.
    TextRef ModeAndLevelTxt, ModeAndLevelTxt_d;
    TextRef NextLevelTxt, NextLevelTxt_d;
    TextRef RetryTxt, RetryTxt_d;
    ImageRef Star, Star_d;
    TextRef NextLevelOpenTxt, NextLevelOpenTxt_d;
    TextRef BestTxt, BestTxt_d;  // "best 0:42" of the level just solved
    // The daily puzzle on the start panel: a button per mode, the streak, the last 30 days.
    std::array<TextRef, 2> DailyBtnTxt, DailyBtnTxt_d;
    TextRef StreakTxt, StreakTxt_d;
    std::array<ImageRef, 30> CalendarDays, CalendarDays_d;
    engine::Handle<Daily::DailyPuzzle> dailyPuzzle;
    Obj comment, comment_d;
    Obj commentTextCH, commentTextCH_d, commentTextEN, commentTextEN_d;
    TextRef commentText, commentText_d, commentNoThankText, commentNoThankText_d;
    std::vector<Obj> effectParticles;
    Obj TeachingPanel;
    TextRef odTitleText, odTitleText_d, odBtnOKText, odBtnOKText_d;
    TextRef dtTitleText, dtTitleText_d, dtBtnOKText, dtBtnOKText_d;
    TextRef rvTitleText, rvTitleText_d, rvBtnOKText, rvBtnOKText_d;

    // Hints.
    TextRef AnswerTxt, AnswerTxt_d;
    Obj RewardVideoBtn, RewardVideoBtn_d;
    TextRef CountTimeTxt, CountTimeTxt_d;
    TextRef getHintText, getHintText_d, btn_getHitText, btn_getHitText_d, btn_OKText, btn_OKText_d;
    // The library's tip pop-up: a text whose parent is shown when it is set.
    TextRef tipText;
    // The library's ad-break screen label.
    TextRef adBreakText;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Panels, themes, languages, settings, pause.
    void SwitchPanel(DisplayPanel displayPanel, const std::array<Obj, PanelCount>& gameObjects,
                     PanelStyle panelStyle, bool isOpen);
    void SetSceneType(engine::GameObject* obj) const;
    void LoadResourcesAndText();
    void GameStartUIEffect();
    void SettingUIEffect();
    void RotateModeButton();
    void ShowSetting();
    void PressBtnFromSettingToStart();
    void ClickRankBtn();
    void PressMusic();
    // Turns resuming the last board on relaunch on or off.
    void PressResume();
    void PressColourCues();
    void PressRating();
    void PressShare();
    void ChangeLanguage();
    void ChangeLanguageToEnglish();
    void ChangeLanguageToChinese();
    void LanguagePanelClose();
    void ChangeSceneType();
    void ChangeTheme();
    void ShowPausePanel();
    void ClosePausePanel();
    void ReturnMainPanel();

    // Level selection.
    void EnterFillMode();
    void EnterLineMode();
    void EnterDifficultyPanel(Const::Mode mode);
    void SillyOpration(const std::string& kay, Const::Mode mode);
    void ShowDifficultyPanel();
    static engine::Vec3 GetStartPos(engine::GameObject* object, int index);
    static engine::Vec3 SetStartPos(engine::GameObject* object, int index);
    void DifficultyTitleUIEffect(engine::GameObject* title);
    void SetTotalStar();
    static Const::Star GetStar(const LoadDataManager::PackProgress& records);
    void ShowDifficultyContent();
    void ShowSingleDifficultyContent(LoadDataManager::PackProgress& records);
    static void ShowGetPass(engine::Text* text, const LevelRecord& record);
    void ClickSingleDifficultyBtn(const LevelRecord& record, int index,
                                  std::optional<DisplayPanel> displayPanel);
    void SetSentences(engine::GameObject* superParent, int index);
    static std::string MakeNewLine(const std::string& text);
    void CloseUnLock();
    void ShowLevelPanel(engine::GameObject* parent, int index, const LevelRecord& record);
    void PageChanged(int index);
    void PressDifficultyPanelBackBtn();

    // Opens a level as its pack's level list opens it, with that list behind it (Back leads
    // there), even when the level is still locked: the tester's door of the command line.
    void OpenLevelAsFromList(Const::Mode mode, int pack, int level);

    // Level start, completion and progression.
    void SingleLevelBtn(int openLevelNumber, int thisNumber,
                        std::optional<DisplayPanel> displayPanel);
    static std::string GetLevelTxt();
    // The game panel's title of the current level in the current language.
    static std::string LevelTitle();
    void BackToLevel();
    void SkipToSelecet();
    void Restart();
    void GoBackBtn();
    void OnGameOver();
    void Over();
    // The daily puzzle (daily_screens.cpp).
    void EnterDailyFill() { EnterDaily(true); }
    void EnterDailyLine() { EnterDaily(false); }
    void EnterDaily(bool fill);
    bool PlayingDaily() const;
    void DailyOver();
    void ShowDailyState();
    // Takes the solve into the level stats and shows the level's best on the completion panel.
    void RecordSolve();
    void GameCompleteEffect(bool play);
    void ReportLeaderboard();
    void LevelTrackEvent();
    void AFTrackEvent();
    void AFCompleteTrack();
    void NextLevel();
    void RetryLevel();
    void ReturnMain();
    void GameOverCommentBtn();
    void GameOverCommentNoBtn();
    void BtnTeachingPanelOK();
    static bool IfShowInterAd();
    // The level is solved and the completion panel is due (the second of celebration).
    bool Completing() const;

    // Hints.
    void SetPromptNumText();
    void PressPromptBtn();
    void ShowTipsPanel();
    void CloseShowTips();
    void CountRewardTime();
    void GetRewardVideo();
    void RewardVideoPrompt();
    void GetHintPanelPop();
    void BtnGet3Hints();
    void RewardVideoGetHints();
    void BtnGetHintOK();

    // The records of the chosen mode.
    static LoadDataManager::PackProgress& ModeRecords();
    // The variant of a themed panel that the current theme shows (first child night, second
    // child day), or nullptr.
    static engine::GameObject* ThemeVariant(engine::GameObject* panel);
    // A short notice in the pop-up tip, in the player's language.
    void ShowTip(const std::string& english, const std::string& chinese) const;
    // The board host of the current level (the builder hands it to the controller).
    std::shared_ptr<CtrlManager::BoardHost> boardHost() const { return boardHost_; }

  private:
    void CreatePlayPanel();
    // Removes the board controller of the current game state together with its board.
    void RemoveBoardController();
    void AskInterstitial(const std::string& name) const;
    void RefreshSoundIcons() const;
    void RefreshResumeSwitch() const;
    void RefreshCuesSwitch() const;
    void SetLanguageMarks() const;
    void ChangeLanguageTo(int language);
    void RecolourFillBoard() const;
    // The board's strokes, edges, nodes and their numbers, and the colours its controller draws
    // with, from the theme left to the theme now showing.
    void RecolourBoard() const;
    // The menu panel that shows takes the current theme.
    void RepaintShownMenu();

    std::shared_ptr<CtrlManager::BoardHost> boardHost_;
};

}  // namespace UIManager
