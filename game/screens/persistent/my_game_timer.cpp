/*
 * Keeps the colour theme in step with the hour and answers the pause handler's questions about the
 * open panels. Wake claims the single instance, registers the answers and settles the first theme;
 * Start adds the screen refresh and schedules the repeated check. The shared state is GameGlobal's
 * sceneType, which the check leaves alone while chgThemeByHand is set.
 */
#include "game/screens/persistent/my_game_timer.h"

#include <ctime>

#include "game/level/game_global.h"
#include "game/screens/user_interface_manager.h"
#include "platform/core/log.h"
#include "platform/core/persistent.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/io/preferences.h"
#include "servicelib/services/state/app_pause_handler.h"

namespace UIManager {

using DataManager::ConstData::GameGlobal;

MyGameTimer* MyGameTimer::instance = nullptr;
std::function<int()> MyGameTimer::clockHour;

namespace {
int LocalHour() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_hour;
}
// A handle whose object is gone counts as inactive, and so does an object under an inactive
// parent.
bool Active(const Obj& o) {
    const engine::SceneObject* g = o.Get();
    return g && g->activeWithParents();
}
}  // namespace

void MyGameTimer::Wake() {
    // A copy that fails the claim leaves here, so it never replaces the first timer's callbacks.
    if (!engine::ClaimPersistentInstance(instance, this)) return;
    VantorLib::AppPauseHandler& pause = VantorLib::AppPauseHandler::instance();
    pause.SetOnUnPlaying([this] { return OnUnPlaying(); });
    pause.SetOnPopUpPanel([this] { return OnPopUpPanel(); });
    pause.SetShowPause([this] { ShowPause(); });
    // The game opens in the theme the player chose by hand (kept from an earlier launch), or
    // else in the theme of the hour: the screens show their first panel after this.
    GameGlobal& g = GameGlobal::instance();
    if (engine::Preferences::ReadInt(ThemeByHandPref) == 1) g.chgThemeByHand = true;
    if (!g.chgThemeByHand) g.sceneType = ThemeNow();
}

int MyGameTimer::ThemeNow() {
    return ThemeOfHour(clockHour ? clockHour() : LocalHour());
}

void MyGameTimer::OnDestroy() {
    // A rejected copy must not clear the callbacks that belong to the living timer.
    if (instance != this) return;
    instance = nullptr;
    // The answers die with the timer.
    VantorLib::AppPauseHandler& pause = VantorLib::AppPauseHandler::instance();
    pause.SetOnUnPlaying(nullptr);
    pause.SetOnPopUpPanel(nullptr);
    pause.SetShowPause(nullptr);
}

void MyGameTimer::Start() {
    ChangeTheme.emplace_back([this] {
        // The controller is looked up at each change rather than captured, so a missing one is
        // simply skipped.
        if (auto* u = world().FindFirstComponent<UserInterfaceManager>()) u->ChangeTheme();
    });
    CallRepeatedly("CheckGameTheme", CheckPeriod, CheckPeriod, [this] { CheckGameTheme(); });
}

void MyGameTimer::CheckGameTheme() {
    GameGlobal& g = GameGlobal::instance();
    if (g.chgThemeByHand) return;
    hour = clockHour ? clockHour() : LocalHour();
    engine::log::Debug("-- now hour is {}", hour);
    const int theme = ThemeOfHour(hour);
    // Any sceneType above 0 counts as day. At 18:00 the theme is 0, so a sceneType of 1 goes on to
    // the switch, while 0 returns without redrawing.
    if ((theme == 1) == (g.sceneType > 0)) return;
    g.sceneType = theme;
    // Runs over a copy, so a handler may add to or clear ChangeTheme without breaking the loop.
    const auto handlers = ChangeTheme;
    for (const auto& fn : handlers) fn();
}

// Also true when no screen controller exists, since no level can be showing then.
bool MyGameTimer::OnUnPlaying() const {
    const UserInterfaceManager* u = UserInterfaceManager::instance;
    return !u || !Active(u->Panel[static_cast<int>(DisplayPanel::GamePanel)]);
}

bool MyGameTimer::OnPopUpPanel() const {
    const UserInterfaceManager* u = UserInterfaceManager::instance;
    if (!u || !Active(u->Panel[static_cast<int>(DisplayPanel::GamePanel)])) return false;
    for (DisplayPanel p : {DisplayPanel::PausePanel, DisplayPanel::PromptPanel,
                           DisplayPanel::OverPanel, DisplayPanel::GetHintPanel})
        if (Active(u->Panel[static_cast<std::size_t>(p)])) return true;
    // The teaching panel is a separate member of the controller, outside the panel table, so it
    // needs its own test.
    return Active(u->TeachingPanel);
}

void MyGameTimer::ShowPause() const {
    UserInterfaceManager* u = UserInterfaceManager::instance;
    if (u && Active(u->Panel[static_cast<int>(DisplayPanel::GamePanel)])) u->ShowPausePanel();
}

void CreateGameTimer(engine::World& world) {
    if (!MyGameTimer::instance) world.CreateObject("MyGameTimer")->Attach<MyGameTimer>();
}

}  // namespace UIManager
