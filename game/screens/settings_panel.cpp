/*
 * Runs the settings panel: it draws icons and texts for the current theme and language, slides the
 * buttons in, and carries out each press. Widgets that exist twice have a night field and a day
 * twin ending in _d; texts are written to both, so a change of theme finds them ready. A switch
 * press stores its new state first and then calls a refresh method that reads the state back, so
 * the stored value decides what is shown. Language and theme reach beyond this panel, so those
 * changes are passed to the host, which reloads the texts or changes the theme.
 */
#include "game/screens/settings_panel.h"

#include "game/board/board_cues.h"
#include "game/level/game_global.h"
#include "game/level/loading_manager.h"
#include "game/resume/saved_board.h"
#include "game/screens/builders/screen_parts.h"
#include "game/screens/persistent/my_game_timer.h"
#include "game/screens/persistent/sound_controller.h"
#include "game/screens/screen_services.h"
#include "game/screens/ui_helpers.h"
#include "platform/core/world.h"
#include "platform/io/preferences.h"
#include "platform/io/resources.h"
#include "platform/tween/tweens.h"
#include "platform/ui/layout_rect.h"

namespace UIManager {

using DataManager::ConstData::GameGlobal;
using LoadDataManager::LoadingManager;

namespace {
// Passes null through, so a missing object and an object without a rectangle look the same to the
// caller.
engine::LayoutRect* RectOf(engine::SceneObject* object) {
    return object ? object->Get<engine::LayoutRect>() : nullptr;
}
// A switch's icon: full when on; when off faded and struck through in the theme's ink, so
// that its state shows by shape as well as by shade.
void ShowSwitch(const ImageRef& icon, bool on) {
    // An icon that is gone is skipped, and one without a child named "Off" still gets its fading.
    engine::Image* i = icon.Get();
    if (!i) return;
    i->color.a = on ? 1.0f : 0.5f;
    engine::SceneObject* strike = i->sceneObject()->FindChild("Off");
    if (!strike) return;
    strike->SetActiveFlag(!on);
    if (auto* mark = strike->Get<engine::Image>())
        mark->color = parts::Ink(GameGlobal::instance().IsNight());
}
}  // namespace

void SettingsPanel::LoadTexts() {
    const bool night = GameGlobal::instance().IsNight();
    RefreshSoundIcons();
    // Before the loading manager exists these four icons keep the sprites they have; the texts
    // below are set all the same.
    if (const LoadingManager* l = LoadingManager::Instance) {
        auto themed = [night](const auto& plain, const auto& day) { return night ? plain : day; };
        if (auto* i = commentBtnImg.Get()) i->sprite = themed(l->comment, l->comment_d);
        if (auto* i = languageBtnImg.Get()) i->sprite = themed(l->language, l->language_d);
        if (auto* i = moreGameBtnImg.Get()) i->sprite = themed(l->moreGame, l->moreGame_d);
        if (auto* i = backBtnImg.Get()) i->sprite = themed(l->backBtn, l->backBtn_d);
    }
    // The theme is a prefix of the file name: an entry named "share" would load
    // "Sprites/icon/n_share" at night and "Sprites/icon/d_share" by day.
    for (const auto& [image, name] : themedIcons)
        if (auto* i = image.Get())
            i->sprite = engine::Resources::LoadSprite("Sprites/icon/" +
                                                      std::string(night ? "n_" : "d_") + name);
    if (auto* i = cuesBtnImg.Get()) i->sprite = CtrlManager::CuesButtonSprite(night);
    SetTwinTexts({
        {SettingTxt, SettingTxt_d, "Settings", "设置"},
        {languageText, languageText_d, "Language", "选择语言"},
    });
    // Row order is the order of settingLabels, so ThemeLabel, CuesLabel and ResumeLabel must keep
    // pointing at the last three rows, 5, 6 and 7.
    static const char* const labels[SettingLabelCount][2] = {
        {"Sound on/off", "声音开关"},
        {"Rate", "评分"},
        {"Language", "语言"},
        {"More games", "更多游戏"},
        {"Share", "分享"},
        {"", ""},   // the theme button's label says its state
        {"", ""},   // the cues switch's label says its state
        {"", ""}};  // and so does the resume switch's
    // Stops before CuesLabel, so rows 0 to 5 are written. Row 5 blanks the theme label, which is
    // why RefreshThemeSwitch has to come after this loop.
    for (std::size_t k = 0; k < CuesLabel; ++k)
        SetTexts(settingLabels[k], settingLabels_d[k], Pick(labels[k][0], labels[k][1]));
    RefreshThemeSwitch();
    RefreshCuesSwitch();
    RefreshResumeSwitch();
    SetTexts(keyHelp, keyHelp_d,
             Pick("Keys\n"
                  "Arrows: draw the fill path, and step back\n"
                  "Line: 1-9, or Tab then Enter, take the numbered node\n"
                  "(starts in reading order, then clockwise from the top)\n"
                  "U or Ctrl+Z: undo    Shift+U or Ctrl+Y: redo\n"
                  "R: restart    H: hint\n"
                  "Esc or Backspace: back (a level pauses)    N: next level\n"
                  "Tab, Shift+Tab, arrows in menus: move the focus\n"
                  "Enter or Space: press the focused button",
                  "按键\n"
                  "方向键：填格路径前进或后退\n"
                  "连线：数字 1-9，或 Tab 再回车，走到标号的节点\n"
                  "（起点按阅读顺序编号，之后从正上方起顺时针）\n"
                  "U 或 Ctrl+Z：撤销    Shift+U 或 Ctrl+Y：重做\n"
                  "R：重来    H：提示\n"
                  "Esc 或退格：返回（关卡中暂停）    N：下一关\n"
                  "Tab、Shift+Tab、菜单中的方向键：移动焦点\n"
                  "回车或空格：按下焦点所在的按钮"));
    // Both titles hold the text by now; only the one of the current theme is shown.
    ShowObjectOf(SettingTxt, night);
    ShowObjectOf(SettingTxt_d, !night);
}

void SettingsPanel::SettingUIEffect() {
    engine::Text* title = SettingTxt.Get();
    if (engine::SceneObject* bar = title ? title->sceneObject()->parent() : nullptr) {
        // The bar is put at 800 first, so each entrance starts from there and comes down to 500 in
        // a quarter of a second.
        if (auto* r = RectOf(bar)) r->anchorOffset.y = 800;
        engine::tweens::AnchorPosY(RectOf(bar), 500, 0.25f)->Easing(engine::Ease::Linear);
    }
    auto* music = musicBtnImg.Get();
    auto* commentImg = commentBtnImg.Get();
    auto* languageImg = languageBtnImg.Get();
    auto* more = moreGameBtnImg.Get();
    // The slide moves the four buttons as mirrored pairs, so if one is missing none of them moves.
    if (!music || !commentImg || !languageImg || !more) return;
    // Only x is animated. The heights are read from the layout: rate and language share one row,
    // music and more games the other.
    const float musicY = RectOf(music->sceneObject())->anchorOffset.y;
    const float commentY = RectOf(commentImg->sceneObject())->anchorOffset.y;
    // These are the places the slide gives at its first value, -520: 520 for language, and 660 for
    // more games, from -(-520 - 140).
    RectOf(languageImg->sceneObject())->anchorOffset = {520, commentY};
    RectOf(more->sceneObject())->anchorOffset = {660, musicY};
    engine::Component& owner = host_->Owner();
    // One value drives all four. At the end, -70, rate stands at -70 and language at 70, music at
    // -210 and more games at 210. The images are captured as references that are looked up on each
    // step, so one that goes away during the slide is skipped.
    engine::tweens::Value(owner.world(), -520.0f, -70.0f, 0.35f,
                          [m = musicBtnImg, cm = commentBtnImg, la = languageBtnImg,
                           mo = moreGameBtnImg, musicY, commentY](float v) {
                              auto place = [](const ImageRef& img, float x, float y) {
                                  if (auto* i = img.Get())
                                      RectOf(i->sceneObject())->anchorOffset = {x, y};
                              };
                              place(cm, v, commentY);
                              place(m, v - 140, musicY);
                              place(la, -v, commentY);
                              place(mo, -(v - 140), musicY);
                          })
        ->Easing(engine::Ease::Linear)
        .TieTo(&owner);
}

void SettingsPanel::ShowSetting() {
    host_->SwitchPanel(DisplayPanel::SettingPanel, PanelStyle::Skip, true);
}

void SettingsPanel::PressBtnFromSettingToStart() {
    host_->SwitchPanel(DisplayPanel::StartPanel, PanelStyle::Skip, true);
}

void SettingsPanel::RefreshSoundIcons() const {
    const LoadingManager* l = LoadingManager::Instance;
    if (!l) return;
    const bool on = engine::Preferences::ReadInt(Const::MusicType) >= 1;
    const auto& icon = on ? (GameGlobal::instance().IsNight() ? l->MusicOn : l->MusicOn_d)
                          : (GameGlobal::instance().IsNight() ? l->MusicOff : l->MusicOff_d);
    // One preference serves both panels, so the pause panel's two buttons get the same icon as the
    // one here.
    for (const ImageRef& img : {musicBtnImg, pauseSoundBtnImg, pauseSoundBtnImg_d})
        if (auto* i = img.Get()) i->sprite = icon;
}

void SettingsPanel::PressMusic() {
    // A stored value of 0 or less counts as off and turns to 1; anything above turns to 0. This
    // matches the test for 1 or more in RefreshSoundIcons, which rereads the preference and so
    // must run after the write.
    const int now = engine::Preferences::ReadInt(Const::MusicType) <= 0 ? 1 : 0;
    engine::Preferences::WriteInt(Const::MusicType, now);
    RefreshSoundIcons();
    if (BgMusicController* music = BgMusicController::instance) {
        if (now == 0)
            music->MusicStop();
        else
            music->MusicPlay();
    }
    // The copy in memory is brought into line with the preference, even when there is no music
    // controller to start or stop.
    GameGlobal::instance().soundOpen = now;
}

void SettingsPanel::PressResume() {
    // Stores the opposite of the present state; the refresh then asks ResumeEnabled again for the
    // icon and the label.
    engine::Preferences::WriteInt(Resume::kResumePref, Resume::ResumeEnabled() ? 0 : 1);
    RefreshResumeSwitch();
}

void SettingsPanel::RefreshResumeSwitch() const {
    const bool on = Resume::ResumeEnabled();
    ShowSwitch(resumeBtnImg, on);
    SetTexts(settingLabels[ResumeLabel], settingLabels_d[ResumeLabel],
             on ? Pick("Resume: on", "继续上局：开") : Pick("Resume: off", "继续上局：关"));
}

void SettingsPanel::PressColourCues() {
    CtrlManager::SetColourCuesOn(!CtrlManager::ColourCuesOn());
    RefreshCuesSwitch();
}

void SettingsPanel::RefreshCuesSwitch() const {
    const bool on = CtrlManager::ColourCuesOn();
    ShowSwitch(cuesBtnImg, on);
    SetTexts(
        settingLabels[CuesLabel], settingLabels_d[CuesLabel],
        on ? Pick("Colour cues: on", "色盲辅助：开") : Pick("Colour cues: off", "色盲辅助：关"));
}

void SettingsPanel::PressRating() {
    // An entry that has not been filled is an empty function and tests false, so the press does
    // nothing.
    if (auto& fn = ScreenServices::Instance().RateStar) fn();
}

void SettingsPanel::PressShare() {
    if (auto& fn = ScreenServices::Instance().Share) fn();
}

void SettingsPanel::SetLanguageMarks() const {
    // Language 0 is English; any other value puts the mark on Chinese. Both themes' marks are set,
    // whichever pop-up is open.
    const bool english = Const::Instance().Language == 0;
    Show(languageDotEn, english);
    Show(languageDotEn_d, english);
    Show(languageDotCn, !english);
    Show(languageDotCn_d, !english);
}

void SettingsPanel::ChangeLanguage() {
    // Opens the pop-up of the current theme and hides its twin, so the two are not open together.
    Show(languageChangePanel, GameGlobal::instance().IsNight());
    Show(languageChangePanel_d, !GameGlobal::instance().IsNight());
    SetLanguageMarks();
}

// For example, with language 0 in use and nothing saved, the first press on English stores 0 and
// reloads the texts; a second press finds the saved choice and returns at once.
void SettingsPanel::ChangeLanguageTo(int language) {
    // A choice here is kept, even of the language the system asked for: from now on the
    // system's language is no longer followed.
    if (engine::Preferences::Has(Const::LanguageSave) && Const::Instance().Language == language)
        return;
    engine::Preferences::WriteInt(Const::LanguageSave, language);
    // The language in memory must be set before the marks and the host's reload, since
    // SetLanguageMarks reads it from there.
    Const::Instance().Language = engine::Preferences::ReadInt(Const::LanguageSave);
    SetLanguageMarks();
    host_->ReloadTexts();
}

void SettingsPanel::ChangeLanguageToEnglish() {
    ChangeLanguageTo(0);
}

void SettingsPanel::ChangeLanguageToChinese() {
    ChangeLanguageTo(1);
}

void SettingsPanel::LanguagePanelClose() {
    // Closes both twins without asking for the theme.
    Show(languageChangePanel, false);
    Show(languageChangePanel_d, false);
}

void SettingsPanel::ChangeSceneType() {
    // Three states in turn: following the hour, the other theme by hand, the hour's theme by
    // hand, and back to following the hour. A choice by hand is kept across launches.
    GameGlobal& g = GameGlobal::instance();
    const int ofHour = MyGameTimer::ThemeNow();
    // Worked out before the flag is overwritten below. If the hour's theme is 1 and is being
    // followed, the first press gives 0 by hand, the second 1 by hand, and the third finds the
    // hand flag set with the theme equal to the hour's and goes back to following.
    const bool backToHour = g.chgThemeByHand && g.sceneType == ofHour;
    g.chgThemeByHand = !backToHour;
    engine::Preferences::WriteInt(MyGameTimer::ThemeByHandPref, backToHour ? 0 : 1);
    const int was = g.sceneType;
    g.sceneType = backToHour ? ofHour : (g.sceneType == 0 ? 1 : 0);
    engine::Preferences::WriteInt(Const::SceneType, g.sceneType);
    // Going back to the hour leaves the theme as it was, so only the label needs to change; the
    // other two steps swap the theme and go through the host.
    if (g.sceneType != was)
        host_->ChangeTheme();
    else
        RefreshThemeSwitch();
}

void SettingsPanel::RefreshThemeSwitch() const {
    const GameGlobal& g = GameGlobal::instance();
    // The hand flag is tested first, so while the hour is followed the label does not name the
    // theme in use.
    const std::string state = !g.chgThemeByHand ? Pick("Theme: by the hour", "主题：随时间")
                              : g.IsNight()     ? Pick("Theme: night", "主题：夜间")
                                                : Pick("Theme: day", "主题：日间");
    SetTexts(settingLabels[ThemeLabel], settingLabels_d[ThemeLabel], state);
}

}  // namespace UIManager
