// The screen controller's skeleton: start-up, panel switching, themes, languages, the start
// panel with its entrance effect, and the pause panel.
#include "game/screens/user_interface_manager.h"

#include "game/level/game_global.h"
#include "game/level/loading_manager.h"
#include "game/level/person_utlity.h"
#include "game/screens/screen_services.h"
#include "game/screens/ui_helpers.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/io/preferences.h"
#include "platform/io/resources.h"
#include "platform/render/camera.h"
#include "platform/tween/tweens.h"
#include "platform/ui/layout_rect.h"

namespace UIManager {

using DataManager::ConstData::GameGlobal;
using LoadDataManager::LoadingManager;

// Set in Wake and cleared in OnDestroy, so it is null before the first controller wakes and after
// the current one is destroyed.
UserInterfaceManager* UserInterfaceManager::instance = nullptr;

namespace {
// Colour channels run from 0 to 1, so each 8-bit value is divided by 255: 50 becomes about 0.196.
// The divisor must stay a float, as the integer division 50 / 255 would give 0.
constexpr engine::Color kNightBackground{50 / 255.0f, 59 / 255.0f, 77 / 255.0f, 1};
constexpr engine::Color kDayBackground{1, 1, 1, 1};

// Gives null for a null object as well as for one without a rect, which is why the two setters
// below can be called on a child that was not found or on an object that is gone.
engine::LayoutRect* RectOf(engine::SceneObject* object) {
    return object ? object->Get<engine::LayoutRect>() : nullptr;
}
// Sets the anchored x (or y) of an object's rect, keeping the other coordinate.
void SetAnchoredX(engine::SceneObject* object, float x) {
    if (auto* r = RectOf(object)) r->anchorOffset.x = x;
}
void SetAnchoredY(engine::SceneObject* object, float y) {
    if (auto* r = RectOf(object)) r->anchorOffset.y = y;
}
// A linear value tween that lives as long as the controller.
void Tween(UserInterfaceManager& owner, float from, float to, float seconds,
           std::function<void(float)> onValue) {
    engine::tweens::Value(owner.world(), from, to, seconds, std::move(onValue))
        ->Easing(engine::Ease::Linear)
        .TieTo(&owner);
}

}  // namespace

// The copy constructor copies the presenters as they stand, still tied to the controller they came
// from. Each one has to be rebound here, so a presenter added to the class needs its own Rebind
// line, or the copy's presenter would go on acting on the source's panels.
std::shared_ptr<engine::Component> UserInterfaceManager::Clone() const {
    auto copy = std::make_shared<UserInterfaceManager>(*this);
    copy->selection.Rebind(*copy);
    copy->completion.Rebind(*copy);
    copy->hintOffer.Rebind(*copy);
    copy->settings.Rebind(*copy);
    copy->maker.Rebind(*copy);
    copy->codeEntry.Rebind(*copy);
    return copy;
}

void UserInterfaceManager::Wake() {
    instance = this;
}

void UserInterfaceManager::OnDestroy() {
    // A second controller may have woken and taken the pointer before this one goes. Clearing it
    // unconditionally would then drop the live one.
    if (instance == this) instance = nullptr;
}

void UserInterfaceManager::Start() {
    // The starting count of 3 is written only when the key is missing, so a stored count, 0
    // included, survives a restart.
    if (!engine::Preferences::Has(Const::Prompt)) engine::Preferences::WriteInt(Const::Prompt, 3);
    LoadResourcesAndText();
    Const& c = Const::Instance();
    c.ShowPanel = DisplayPanel::StartPanel;
    // Every panel is hidden first, whatever state it was built in, so that the start panel is the
    // one left showing and agrees with ShowPanel.
    for (const Obj& panel : Panel) Show(panel, false);
    engine::SceneObject* start = Panel[static_cast<int>(DisplayPanel::StartPanel)].Get();
    Show(start, true);
    Show(Child(start, 0), GameGlobal::instance().IsNight());
    Show(Child(start, 1), !GameGlobal::instance().IsNight());
    GameStartUIEffect();
    hintOffer.CountRewardTime();
    CallRepeatedly("RotateModeButton", 2.0f, 4.0f, [this] { RotateModeButton(); });
}

void UserInterfaceManager::Update() {
    hintOffer.CountRewardTime();
}

// Skip replaces the shown panel with another and ignores isOpen. Float with isOpen true lays
// displayPanel over what is already there. Float with isOpen false hides the panel on top, and
// displayPanel then names the one underneath, which was never hidden and only becomes the current
// one again. ShowPanel must match the screen on entry, since it decides what gets hidden.
void UserInterfaceManager::SwitchPanel(DisplayPanel displayPanel,
                                       const std::array<Obj, PanelCount>& gameObjects,
                                       PanelStyle panelStyle, bool isOpen) {
    Const& c = Const::Instance();
    auto at = [&](DisplayPanel p) { return gameObjects[static_cast<std::size_t>(p)].Get(); };
    if (panelStyle == PanelStyle::Skip) {
        // Hiding comes before showing, so a switch from a panel to itself still ends with it
        // visible.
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
    // These effects depend on the destination alone, so they run for each style, and also when a
    // floating panel closes back to one of these two.
    if (displayPanel == DisplayPanel::SettingPanel) settings.SettingUIEffect();
    if (displayPanel == DisplayPanel::StartPanel) GameStartUIEffect();
}

void UserInterfaceManager::SetSceneType(engine::SceneObject* obj) const {
    if (!obj) return;
    const bool night = GameGlobal::instance().IsNight();
    // If the current theme's child is missing, the pair is left untouched: an object that has only
    // one of the two keeps it visible rather than going blank. Panels without these child names
    // pass through unchanged.
    auto pair = [&](const char* nightName, const char* dayName) {
        engine::SceneObject* shown = obj->FindChild(night ? nightName : dayName);
        engine::SceneObject* hidden = obj->FindChild(night ? dayName : nightName);
        if (!shown) return;
        shown->SetActiveFlag(true);
        if (hidden) hidden->SetActiveFlag(false);
    };
    pair("Panel_n", "Panel_d");
    pair("buttonBG_n", "buttonBG_d");
}

// Runs at start and again on each change of theme or reload of texts, so everything in it must
// bear repeating. It repaints the shared background, logos and texts, while the panels themselves
// are switched by SetSceneType and RepaintShownMenu.
void UserInterfaceManager::LoadResourcesAndText() {
    const bool night = GameGlobal::instance().IsNight();
    const engine::Color background = night ? kNightBackground : kDayBackground;
    if (auto* bg = backGround.Get()) bg->color = background;
    if (auto* camera = engine::Camera::Main(world())) camera->backgroundColor = background;

    if (LoadingManager* l = LoadingManager::Instance) {
        l->LoadResource();
        if (auto* i = Logo.Get()) i->sprite = l->Logo;
        if (auto* i = Logo_d.Get()) i->sprite = l->Logo_d;
    }
    const Const& c = Const::Instance();
    // Chosen before the presenters load their texts, because they reach these names through
    // DifficultyNames() and would otherwise see the previous language.
    _difficultyName = Chinese() ? c.DifficultyChineseLanguage : c.DifficultyEnglishLanguage;
    hintOffer.SetPromptNumText();
    settings.LoadTexts();
    selection.LoadTexts();
    completion.LoadTexts();
    SetTwinTexts({
        {ModeLanguageArray[0], ModeLanguageArray_d[0], "Vudo Dodu", "zave"},
        {ModeLanguageArray[1], ModeLanguageArray_d[1], "Zev Aziz", "razi"},
        {odTitleText, odTitleText_d, "Directional", "单方向划动"},
        {odBtnOKText, odBtnOKText_d, "OK", "确定"},
        {dtTitleText, dtTitleText_d, "Twice", "划两次"},
        {dtBtnOKText, dtBtnOKText_d, "OK", "确定"},
        {odLessonText, odLessonText_d, "An arrowed line is drawn in its direction only.",
         "带箭头的线只能顺着箭头划"},
        {dtLessonText, dtLessonText_d, "A double line is drawn twice, there and back.",
         "双线要划两次"},
        {rvTitleText, rvTitleText_d, "Reversing", "反转点"},
        {rvBtnOKText, rvBtnOKText_d, "OK", "确定"},
        {rvLessonText, rvLessonText_d, "A ringed node turns its arrowed lines round.",
         "带圈的点会把连着它的箭头反过来"},
    });
    if (auto* t = adBreakText.Get()) t->text = Pick("Advertisement", "广告");
    ShowDailyState();
}

// Puts the pieces of the current theme's start panel off to the side or above, then slides them
// in. The pieces are found by child index, so reordering the children in the builder would move
// the wrong ones.
void UserInterfaceManager::GameStartUIEffect() {
    engine::SceneObject* variant = ThemeVariant(Panel[0].Get());
    if (!variant) return;
    engine::SceneObject* logo = Child(variant, 0);
    engine::SceneObject* rank = Child(Child(variant, 1), 0);
    engine::SceneObject* setting = Child(Child(variant, 1), 1);
    engine::SceneObject* fill = Child(Child(variant, 2), 2);
    engine::SceneObject* line = Child(Child(variant, 2), 3);
    SetAnchoredY(logo, 560);
    for (engine::SceneObject* o : {rank, setting, fill, line}) SetAnchoredX(o, -550);
    // The tweens outlast this call, so they hold handles instead of raw pointers. A piece
    // destroyed midway yields null, and the setters skip it.
    Obj hLogo = logo ? logo->GetHandle() : Obj{};
    Obj hRank = rank ? rank->GetHandle() : Obj{};
    Obj hSetting = setting ? setting->GetHandle() : Obj{};
    Obj hFill = fill ? fill->GetHandle() : Obj{};
    Obj hLine = line ? line->GetHandle() : Obj{};
    Tween(*this, 560, 69, 0.25f, [hLogo](float v) { SetAnchoredY(hLogo.Get(), v); });
    // One value drives both buttons as mirror images: at -550 the fill button is at -550 and the
    // line button at 550, and they end at -136 and 136.
    Tween(*this, -550, -136, 0.25f, [hFill, hLine](float v) {
        SetAnchoredX(hFill.Get(), v);
        SetAnchoredX(hLine.Get(), -v);
    });
    // The code button stays between them.
    Tween(*this, -550, -130, 0.35f, [hRank, hSetting](float v) {
        SetAnchoredX(hRank.Get(), v);
        SetAnchoredX(hSetting.Get(), -v);
    });
}

void UserInterfaceManager::RotateModeButton() {
    // An even draw between the two modes: 0 to 49 picks index 0, and 50 or more picks index 1. The
    // night and day twins turn together, so a theme change midway shows the same angle.
    const int r = world().random().Range(0, 100) >= 50 ? 1 : 0;
    Obj night = modeBtns[static_cast<std::size_t>(r)];
    Obj day = modeBtns_d[static_cast<std::size_t>(r)];
    engine::tweens::Value(world(), 0.0f, 360.0f, 2.0f,
                          [night, day](float v) {
                              // The angle is cut to whole degrees, so 123.7 is set as 123.
                              const auto degrees = static_cast<float>(static_cast<int>(v));
                              if (auto* o = night.Get()) o->SetRotationInParent(degrees);
                              if (auto* o = day.Get()) o->SetRotationInParent(degrees);
                          })
        ->Tag(sceneObject()->name)
        .TieTo(night.Get())  // linked to the buttons: while both are hidden, nothing to draw
        .TieTo(day.Get());
}

void UserInterfaceManager::ClickRankBtn() {
    if (auto& fn = ScreenServices::Instance().ShowLeaderboard) fn();
}

// ShowPanel can name a panel whose object is not on screen, hence the check of the object and its
// parents. The select panel is filled by its presenter, so it is laid out again at the level or
// pack list it was showing.
void UserInterfaceManager::RepaintShownMenu() {
    const Const& c = Const::Instance();
    engine::SceneObject* shown = Panel[static_cast<std::size_t>(c.ShowPanel)].Get();
    if (!shown || !shown->activeWithParents()) return;
    if (c.ShowPanel == DisplayPanel::StartPanel || c.ShowPanel == DisplayPanel::SettingPanel) {
        SetSceneType(shown);
    } else if (c.ShowPanel == DisplayPanel::SelectPanel) {
        if (c.ShowLevelOrDifficulty == Const::LevelOrDifficulty::Level) {
            const auto pack = static_cast<std::size_t>(c.DifficultyChoose);
            selection.ShowLevelPanel(shown, static_cast<int>(pack), ModeRecords()[pack]);
        } else {
            selection.ShowDifficultyPanel();
        }
    }
}

// The order goes from the shared texts and background to the menu, then to the game panel and its
// board. The later steps are skipped unless the game panel is on screen.
void UserInterfaceManager::ChangeTheme() {
    LoadResourcesAndText();
    // Whichever menu shows follows at once: a menu left in the old theme would keep dark text
    // on a dark background.
    RepaintShownMenu();
    engine::SceneObject* game = Panel[static_cast<int>(DisplayPanel::GamePanel)].Get();
    if (!game || !game->activeWithParents()) return;
    Show(Child(game, 0), GameGlobal::instance().IsNight());
    Show(Child(game, 1), !GameGlobal::instance().IsNight());
    // A floating panel already up (the hour may change the theme under the pause panel)
    // follows at once instead of keeping the old theme over the new one.
    for (DisplayPanel floating :
         {DisplayPanel::PausePanel, DisplayPanel::PromptPanel, DisplayPanel::OverPanel}) {
        engine::SceneObject* p = Panel[static_cast<std::size_t>(floating)].Get();
        if (p && p->activeFlag()) SetSceneType(p);
    }
    RecolourBoard();
    // RecolourBoard above serves both modes; what follows applies to the fill board only.
    if (Const::Instance().ModeChoose == Const::Mode::Line) return;
    RecolourFillBoard();
}

void UserInterfaceManager::ShowPausePanel() {
    // The completion panel is due within the second: a pause panel under it could not close.
    if (completion.Completing()) return;
    SwitchPanel(DisplayPanel::PausePanel, Panel, PanelStyle::Float, true);
    // Besides blocking touches, this stops LevelClock, which adds time only while CanPress is set,
    // so a pause does not count towards the solve.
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
    // Two switches are needed. The first hides the pause panel and makes the game panel current,
    // and the second then hides the game panel. A single Skip would hide only the pause panel and
    // leave the game panel showing with the start panel.
    SwitchPanel(DisplayPanel::GamePanel, Panel, PanelStyle::Float, false);
    SwitchPanel(DisplayPanel::StartPanel, Panel, PanelStyle::Skip, true);
    RemoveBoardController();
    // Undoes the PauseAll of ShowPausePanel, which stopped the tweens of the whole world and not
    // just the board's.
    engine::TweenManager::Of(world()).PlayAll();
    AskInterstitial("PauseToMain");
}

void UserInterfaceManager::AskInterstitial(const std::string& name) const {
    // A break needs a level played since the last ad: none after a lesson or before the first
    // real level, and never two ads back to back.
    if (!IfShowInterAd() || !levelPlayedSinceAd_) return;
    // The flag is cleared only when the service reports true. Without a service, or after a
    // refusal, the break stays due and the next call may ask again.
    if (auto& fn = ScreenServices::Instance().InterShowTiming)
        if (fn(name)) levelPlayedSinceAd_ = false;
}

void UserInterfaceManager::ShowTip(const std::string& english, const std::string& chinese) const {
    engine::Text* tip = tipText.Get();
    if (!tip) return;
    tip->text = Pick(english, chinese);
    if (engine::SceneObject* box = tip->sceneObject()->parent()) {
        box->SetActiveFlag(false);  // a second tip restarts the effects
        box->SetActiveFlag(true);
    }
}

}  // namespace UIManager
