// The screen controller's skeleton: start-up, panel switching, themes, languages, the start
// and settings panels with their entrance effects, and the pause panel.
#include "game/screens/user_interface_manager.h"

#include "game/board/board_cues.h"
#include "game/level/game_global.h"
#include "game/level/loading_manager.h"
#include "game/level/person_utlity.h"
#include "game/resume/saved_board.h"
#include "game/screens/screen_services.h"
#include "game/screens/sound_controller.h"
#include "game/screens/ui_helpers.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/io/preferences.h"
#include "platform/io/resources.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"

namespace UIManager {

using DataManager::ConstData::GameGlobal;
using LoadDataManager::LoadingManager;

UserInterfaceManager* UserInterfaceManager::instance = nullptr;

namespace {
constexpr engine::Color kNightBackground{50 / 255.0f, 59 / 255.0f, 77 / 255.0f, 1};
constexpr engine::Color kDayBackground{1, 1, 1, 1};

bool Chinese() {
    return Const::Instance().Language == 1;
}
const std::string& Pick(const std::string& english, const std::string& chinese) {
    return Chinese() ? chinese : english;
}
engine::LayoutRect* RectOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::LayoutRect>() : nullptr;
}
// Sets the anchored x (or y) of an object's rect, keeping the other coordinate.
void SetAnchoredX(engine::GameObject* object, float x) {
    if (auto* r = RectOf(object)) r->anchorOffset.x = x;
}
void SetAnchoredY(engine::GameObject* object, float y) {
    if (auto* r = RectOf(object)) r->anchorOffset.y = y;
}
// A linear value tween that lives as long as the controller.
void Tween(UserInterfaceManager& owner, float from, float to, float seconds,
           std::function<void(float)> onValue) {
    engine::tweens::Value(owner.world(), from, to, seconds, std::move(onValue))
        ->SetEase(engine::Ease::Linear)
        .SetLink(&owner);
}

struct TextRow {
    TextRef UserInterfaceManager::*night;
    TextRef UserInterfaceManager::*day;
    std::string english;
    std::string chinese;
};
const std::vector<TextRow>& TextRows() {
    using U = UserInterfaceManager;
    static const std::vector<TextRow> rows = {
        {&U::SettingTxt, &U::SettingTxt_d, "Settings", "设置"},
        {&U::NextLevelTxt, &U::NextLevelTxt_d, "Next", "下一关"},
        {&U::RetryTxt, &U::RetryTxt_d, "Replay", "重玩此关"},
        {&U::NextLevelOpenTxt, &U::NextLevelOpenTxt_d, "The next difficulty has been unlocked.",
         "下个难度已开启"},
        {&U::UnlockBtnText, &U::UnlockBtnText_d, "OK", "知道了"},
        {&U::getHintText, &U::getHintText_d, "REWARD", "奖励"},
        {&U::btn_getHitText, &U::btn_getHitText_d, "CLAIM x 3", "领取 x 3"},
        {&U::btn_OKText, &U::btn_OKText_d, "CLAIM", "领取"},
        {&U::odTitleText, &U::odTitleText_d, "Directional", "单方向划动"},
        {&U::odBtnOKText, &U::odBtnOKText_d, "OK", "确定"},
        {&U::dtTitleText, &U::dtTitleText_d, "Twice", "划两次"},
        {&U::dtBtnOKText, &U::dtBtnOKText_d, "OK", "确定"},
        {&U::odLessonText, &U::odLessonText_d, "An arrowed line is drawn in its direction only.",
         "带箭头的线只能顺着箭头划"},
        {&U::dtLessonText, &U::dtLessonText_d, "A double line is drawn twice, there and back.",
         "双线要划两次"},
        {&U::rvTitleText, &U::rvTitleText_d, "Reversing", "反转点"},
        {&U::rvBtnOKText, &U::rvBtnOKText_d, "OK", "确定"},
        {&U::rvLessonText, &U::rvLessonText_d, "A ringed node turns its arrowed lines round.",
         "带圈的点会把连着它的箭头反过来"},
        {&U::commentText, &U::commentText_d, "Comment", "点评"},
        {&U::commentNoThankText, &U::commentNoThankText_d, "No Thanks", "不了，谢谢"},
        {&U::languageText, &U::languageText_d, "Language", "选择语言"},
    };
    return rows;
}
}  // namespace

void UserInterfaceManager::Awake() {
    instance = this;
}

void UserInterfaceManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void UserInterfaceManager::Start() {
    if (!engine::Preferences::HasKey(Const::Prompt)) engine::Preferences::SetInt(Const::Prompt, 3);
    LoadResourcesAndText();
    Const& c = Const::Instance();
    c.ShowPanel = DisplayPanel::StartPanel;
    for (const Obj& panel : Panel) Show(panel, false);
    engine::GameObject* start = Panel[static_cast<int>(DisplayPanel::StartPanel)].Get();
    Show(start, true);
    Show(Child(start, 0), GameGlobal::instance().IsNight());
    Show(Child(start, 1), !GameGlobal::instance().IsNight());
    GameStartUIEffect();
    CountRewardTime();
    InvokeRepeating("RotateModeButton", 2.0f, 4.0f, [this] { RotateModeButton(); });
}

void UserInterfaceManager::Update() {
    CountRewardTime();
}

void UserInterfaceManager::SwitchPanel(DisplayPanel displayPanel,
                                       const std::array<Obj, PanelCount>& gameObjects,
                                       PanelStyle panelStyle, bool isOpen) {
    Const& c = Const::Instance();
    auto at = [&](DisplayPanel p) { return gameObjects[static_cast<std::size_t>(p)].Get(); };
    if (panelStyle == PanelStyle::Skip) {
        Show(at(c.ShowPanel), false);
        c.ShowPanel = displayPanel;
        Show(at(displayPanel), true);
        SetSceneType(at(displayPanel));
    } else if (isOpen) {
        Show(at(displayPanel), true);
        c.ShowPanel = displayPanel;
        SetSceneType(at(displayPanel));
    } else {
        Show(at(c.ShowPanel), false);
        c.ShowPanel = displayPanel;
    }
    if (displayPanel == DisplayPanel::SettingPanel) SettingUIEffect();
    if (displayPanel == DisplayPanel::StartPanel) GameStartUIEffect();
}

void UserInterfaceManager::SetSceneType(engine::GameObject* obj) const {
    if (!obj) return;
    const bool night = GameGlobal::instance().IsNight();
    auto pair = [&](const char* nightName, const char* dayName) {
        engine::GameObject* shown = obj->FindChild(night ? nightName : dayName);
        engine::GameObject* hidden = obj->FindChild(night ? dayName : nightName);
        if (!shown) return;
        shown->SetActive(true);
        if (hidden) hidden->SetActive(false);
    };
    pair("Panel_n", "Panel_d");
    pair("buttonBG_n", "buttonBG_d");
}

engine::GameObject* UserInterfaceManager::ThemeVariant(engine::GameObject* panel) {
    return Child(panel, GameGlobal::instance().IsNight() ? 0 : 1);
}

void UserInterfaceManager::RefreshSoundIcons() const {
    const LoadingManager* l = LoadingManager::Instance;
    if (!l) return;
    const bool on = engine::Preferences::GetInt(Const::MusicType) >= 1;
    const auto& icon = on ? (GameGlobal::instance().IsNight() ? l->MusicOn : l->MusicOn_d)
                          : (GameGlobal::instance().IsNight() ? l->MusicOff : l->MusicOff_d);
    for (const ImageRef& img : {musicBtnImg, pauseSoundBtnImg, pauseSoundBtnImg_d})
        if (auto* i = img.Get()) i->sprite = icon;
}

void UserInterfaceManager::LoadResourcesAndText() {
    const bool night = GameGlobal::instance().IsNight();
    const engine::Color background = night ? kNightBackground : kDayBackground;
    if (auto* bg = backGround.Get()) bg->color = background;
    if (auto* camera = engine::Camera::Main(world())) camera->backgroundColor = background;

    LoadingManager* l = LoadingManager::Instance;
    if (l) {
        l->LoadResource();
        if (auto* i = Logo.Get()) i->sprite = l->Logo;
        if (auto* i = Logo_d.Get()) i->sprite = l->Logo_d;
    }
    const Const& c = Const::Instance();
    _difficultyName = Chinese() ? c.DifficultyChineseLanguage : c.DifficultyEnglishLanguage;
    SetPromptNumText();
    RefreshSoundIcons();
    if (l) {
        auto themed = [night](const auto& plain, const auto& day) { return night ? plain : day; };
        if (auto* i = commentBtnImg.Get()) i->sprite = themed(l->comment, l->comment_d);
        if (auto* i = languageBtnImg.Get()) i->sprite = themed(l->language, l->language_d);
        if (auto* i = moreGameBtnImg.Get()) i->sprite = themed(l->moreGame, l->moreGame_d);
        if (auto* i = backBtnImg.Get()) i->sprite = themed(l->backBtn, l->backBtn_d);
    }
    for (const auto& [image, name] : themedIcons)
        if (auto* i = image.Get())
            i->sprite = engine::Resources::LoadSprite("Sprites/icon/" +
                                                      std::string(night ? "n_" : "d_") + name);
    if (auto* i = cuesBtnImg.Get()) i->sprite = CtrlManager::CuesButtonSprite(night);

    SetTexts(ModeLanguageArray[0], ModeLanguageArray_d[0], Pick("Vudo Dodu", "zave"));
    SetTexts(ModeLanguageArray[1], ModeLanguageArray_d[1], Pick("Zev Aziz", "razi"));
    for (const TextRow& row : TextRows())
        SetTexts(this->*row.night, this->*row.day, Pick(row.english, row.chinese));
    if (auto* t = adBreakText.Get()) t->text = Pick("Advertisement", "广告");
    static const char* const labels[SettingLabelCount][2] = {
        {"Sound on/off", "声音开关"},
        {"Rate", "评分"},
        {"Language", "语言"},
        {"More games", "更多游戏"},
        {"Share", "分享"},
        {"Day / night", "日间 / 夜间"},
        {"", ""},   // the cues switch's label says its state
        {"", ""}};  // and so does the resume switch's
    for (std::size_t k = 0; k < CuesLabel; ++k)
        SetTexts(settingLabels[k], settingLabels_d[k], Pick(labels[k][0], labels[k][1]));
    RefreshCuesSwitch();
    RefreshResumeSwitch();
    SetTexts(keyHelp, keyHelp_d,
             Pick("Keys\n"
                  "Arrows: draw the fill path, and step back\n"
                  "Line: 1-9, or Tab then Enter, take the numbered node\n"
                  "(starts in reading order, then clockwise from the top)\n"
                  "U or Ctrl+Z: undo    R: restart    H: hint\n"
                  "Esc or Backspace: pause    N: next level\n"
                  "Tab, Shift+Tab, arrows in menus: move the focus\n"
                  "Enter or Space: press the focused button",
                  "按键\n"
                  "方向键：填格路径前进或后退\n"
                  "连线：数字 1-9，或 Tab 再回车，走到标号的节点\n"
                  "（起点按阅读顺序编号，之后从正上方起顺时针）\n"
                  "U 或 Ctrl+Z：撤销    R：重来    H：提示\n"
                  "Esc 或退格：暂停    N：下一关\n"
                  "Tab、Shift+Tab、菜单中的方向键：移动焦点\n"
                  "回车或空格：按下焦点所在的按钮"));
    ShowObjectOf(SettingTxt, night);
    ShowObjectOf(SettingTxt_d, !night);
    Show(commentTextCH, Chinese());
    Show(commentTextCH_d, Chinese());
    Show(commentTextEN, !Chinese());
    Show(commentTextEN_d, !Chinese());
    ShowDailyState();
}

void UserInterfaceManager::GameStartUIEffect() {
    engine::GameObject* variant = ThemeVariant(Panel[0].Get());
    if (!variant) return;
    engine::GameObject* logo = Child(variant, 0);
    engine::GameObject* rank = Child(Child(variant, 1), 0);
    engine::GameObject* setting = Child(Child(variant, 1), 1);
    engine::GameObject* fill = Child(Child(variant, 2), 2);
    engine::GameObject* line = Child(Child(variant, 2), 3);
    SetAnchoredY(logo, 560);
    for (engine::GameObject* o : {rank, setting, fill, line}) SetAnchoredX(o, -550);
    Obj hLogo = logo ? logo->GetHandle() : Obj{};
    Obj hRank = rank ? rank->GetHandle() : Obj{};
    Obj hSetting = setting ? setting->GetHandle() : Obj{};
    Obj hFill = fill ? fill->GetHandle() : Obj{};
    Obj hLine = line ? line->GetHandle() : Obj{};
    Tween(*this, 560, 69, 0.25f, [hLogo](float v) { SetAnchoredY(hLogo.Get(), v); });
    Tween(*this, -550, -136, 0.25f, [hFill, hLine](float v) {
        SetAnchoredX(hFill.Get(), v);
        SetAnchoredX(hLine.Get(), -v);
    });
    Tween(*this, -550, -60, 0.35f, [hRank, hSetting](float v) {
        SetAnchoredX(hRank.Get(), v);
        SetAnchoredX(hSetting.Get(), -v);
    });
}

void UserInterfaceManager::SettingUIEffect() {
    engine::Text* title = SettingTxt.Get();
    if (engine::GameObject* bar = title ? title->gameObject()->parent() : nullptr) {
        SetAnchoredY(bar, 800);
        engine::tweens::AnchorPosY(RectOf(bar), 500, 0.25f)->SetEase(engine::Ease::Linear);
    }
    auto* music = musicBtnImg.Get();
    auto* commentImg = commentBtnImg.Get();
    auto* languageImg = languageBtnImg.Get();
    auto* more = moreGameBtnImg.Get();
    if (!music || !commentImg || !languageImg || !more) return;
    const float musicY = RectOf(music->gameObject())->anchorOffset.y;
    const float commentY = RectOf(commentImg->gameObject())->anchorOffset.y;
    RectOf(languageImg->gameObject())->anchorOffset = {520, commentY};
    RectOf(more->gameObject())->anchorOffset = {660, musicY};
    Tween(*this, -520, -70, 0.35f,
          [m = musicBtnImg, cm = commentBtnImg, la = languageBtnImg, mo = moreGameBtnImg, musicY,
           commentY](float v) {
              auto place = [](const ImageRef& img, float x, float y) {
                  if (auto* i = img.Get()) RectOf(i->gameObject())->anchorOffset = {x, y};
              };
              place(cm, v, commentY);
              place(m, v - 140, musicY);
              place(la, -v, commentY);
              place(mo, -(v - 140), musicY);
          });
}

void UserInterfaceManager::RotateModeButton() {
    const int r = world().random().Range(0, 100) >= 50 ? 1 : 0;
    Obj night = modeBtns[static_cast<std::size_t>(r)];
    Obj day = modeBtns_d[static_cast<std::size_t>(r)];
    engine::tweens::Value(world(), 0.0f, 360.0f, 2.0f,
                          [night, day](float v) {
                              const auto degrees = static_cast<float>(static_cast<int>(v));
                              if (auto* o = night.Get()) o->SetLocalRotation(degrees);
                              if (auto* o = day.Get()) o->SetLocalRotation(degrees);
                          })
        ->SetId(gameObject()->name)
        .SetLink(this);
}

void UserInterfaceManager::ShowSetting() {
    SwitchPanel(DisplayPanel::SettingPanel, Panel, PanelStyle::Skip, true);
}

void UserInterfaceManager::PressBtnFromSettingToStart() {
    SwitchPanel(DisplayPanel::StartPanel, Panel, PanelStyle::Skip, true);
}

void UserInterfaceManager::ClickRankBtn() {
    if (auto& fn = ScreenServices::Instance().ShowLeaderboard) fn();
}

void UserInterfaceManager::PressMusic() {
    const int now = engine::Preferences::GetInt(Const::MusicType) <= 0 ? 1 : 0;
    engine::Preferences::SetInt(Const::MusicType, now);
    RefreshSoundIcons();
    if (BgMusicController* music = BgMusicController::instance) {
        if (now == 0)
            music->MusicStop();
        else
            music->MusicPlay();
    }
    GameGlobal::instance().soundOpen = now;
}

void UserInterfaceManager::PressResume() {
    engine::Preferences::SetInt(Resume::kResumePref, Resume::ResumeEnabled() ? 0 : 1);
    RefreshResumeSwitch();
}

void UserInterfaceManager::RefreshResumeSwitch() const {
    const bool on = Resume::ResumeEnabled();
    if (auto* i = resumeBtnImg.Get()) i->color.a = on ? 1.0f : 0.35f;
    SetTexts(settingLabels[ResumeLabel], settingLabels_d[ResumeLabel],
             on ? Pick("Resume: on", "继续上局：开") : Pick("Resume: off", "继续上局：关"));
}

void UserInterfaceManager::PressColourCues() {
    // An open board follows on its next frame.
    CtrlManager::SetColourCuesOn(!CtrlManager::ColourCuesOn());
    RefreshCuesSwitch();
}

void UserInterfaceManager::RefreshCuesSwitch() const {
    const bool on = CtrlManager::ColourCuesOn();
    if (auto* i = cuesBtnImg.Get()) i->color.a = on ? 1.0f : 0.35f;
    SetTexts(
        settingLabels[CuesLabel], settingLabels_d[CuesLabel],
        on ? Pick("Colour cues: on", "色盲辅助：开") : Pick("Colour cues: off", "色盲辅助：关"));
}

void UserInterfaceManager::PressRating() {
    if (auto& fn = ScreenServices::Instance().RateStar) fn();
}

void UserInterfaceManager::PressShare() {
    if (auto& fn = ScreenServices::Instance().Share) fn();
}

void UserInterfaceManager::SetLanguageMarks() const {
    const bool english = engine::Preferences::GetInt(Const::LanguageSave) == 0;
    Show(languageDotEn, english);
    Show(languageDotEn_d, english);
    Show(languageDotCn, !english);
    Show(languageDotCn_d, !english);
}

void UserInterfaceManager::ChangeLanguage() {
    Show(languageChangePanel, GameGlobal::instance().IsNight());
    Show(languageChangePanel_d, !GameGlobal::instance().IsNight());
    SetLanguageMarks();
}

void UserInterfaceManager::ChangeLanguageTo(int language) {
    if (engine::Preferences::GetInt(Const::LanguageSave) == language) return;
    engine::Preferences::SetInt(Const::LanguageSave, language);
    Const::Instance().Language = engine::Preferences::GetInt(Const::LanguageSave);
    SetLanguageMarks();
    LoadResourcesAndText();
}

void UserInterfaceManager::ChangeLanguageToEnglish() {
    ChangeLanguageTo(0);
}

void UserInterfaceManager::ChangeLanguageToChinese() {
    ChangeLanguageTo(1);
}

void UserInterfaceManager::LanguagePanelClose() {
    Show(languageChangePanel, false);
    Show(languageChangePanel_d, false);
}

void UserInterfaceManager::ChangeSceneType() {
    GameGlobal& g = GameGlobal::instance();
    g.sceneType = g.sceneType == 0 ? 1 : 0;
    g.chgThemeByHand = true;
    ChangeTheme();
    engine::Preferences::SetInt(Const::SceneType, g.sceneType);
}

void UserInterfaceManager::RepaintShownMenu() {
    const Const& c = Const::Instance();
    engine::GameObject* shown = Panel[static_cast<std::size_t>(c.ShowPanel)].Get();
    if (!shown || !shown->activeWithParents()) return;
    if (c.ShowPanel == DisplayPanel::StartPanel || c.ShowPanel == DisplayPanel::SettingPanel) {
        SetSceneType(shown);
    } else if (c.ShowPanel == DisplayPanel::SelectPanel) {
        if (c.ShowLevelOrDifficulty == Const::LevelOrDifficulty::Level) {
            const auto pack = static_cast<std::size_t>(c.DifficultyChoose);
            ShowLevelPanel(shown, static_cast<int>(pack), ModeRecords()[pack]);
        } else {
            ShowDifficultyPanel();
        }
    }
}

void UserInterfaceManager::ChangeTheme() {
    LoadResourcesAndText();
    // Whichever menu shows follows at once: a menu left in the old theme would keep dark text
    // on a dark background.
    RepaintShownMenu();
    engine::GameObject* game = Panel[static_cast<int>(DisplayPanel::GamePanel)].Get();
    if (!game || !game->activeWithParents()) return;
    Show(Child(game, 0), GameGlobal::instance().IsNight());
    Show(Child(game, 1), !GameGlobal::instance().IsNight());
    // A floating panel already up (the hour may change the theme under the pause panel)
    // follows at once instead of keeping the old theme over the new one.
    for (DisplayPanel floating :
         {DisplayPanel::PausePanel, DisplayPanel::PromptPanel, DisplayPanel::OverPanel}) {
        engine::GameObject* p = Panel[static_cast<std::size_t>(floating)].Get();
        if (p && p->activeFlag()) SetSceneType(p);
    }
    RecolourBoard();
    if (Const::Instance().ModeChoose == Const::Mode::Line) return;
    RecolourFillBoard();
}

void UserInterfaceManager::ShowPausePanel() {
    // The completion panel is due within the second: a pause panel under it could not close.
    if (Completing()) return;
    SwitchPanel(DisplayPanel::PausePanel, Panel, PanelStyle::Float, true);
    Const::Instance().CanPress = false;
    engine::TweenManager::Of(world()).PauseAll();
}

void UserInterfaceManager::ClosePausePanel() {
    SwitchPanel(DisplayPanel::GamePanel, Panel, PanelStyle::Float, false);
    Const::Instance().CanPress = true;
    engine::TweenManager::Of(world()).PlayAll();
    AskInterstitial("PauseContinue");
}

void UserInterfaceManager::ReturnMainPanel() {
    SwitchPanel(DisplayPanel::GamePanel, Panel, PanelStyle::Float, false);
    SwitchPanel(DisplayPanel::StartPanel, Panel, PanelStyle::Skip, true);
    RemoveBoardController();
    engine::TweenManager::Of(world()).PlayAll();
    AskInterstitial("PauseToMain");
}

void UserInterfaceManager::AskInterstitial(const std::string& name) const {
    if (!IfShowInterAd()) return;
    if (auto& fn = ScreenServices::Instance().InterShowTiming) fn(name);
}

void UserInterfaceManager::ShowTip(const std::string& english, const std::string& chinese) const {
    engine::Text* tip = tipText.Get();
    if (!tip) return;
    tip->text = Pick(english, chinese);
    if (engine::GameObject* box = tip->gameObject()->parent()) {
        box->SetActive(false);  // a second tip restarts the effects
        box->SetActive(true);
    }
}

}  // namespace UIManager
