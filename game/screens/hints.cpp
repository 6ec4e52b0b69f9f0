// The hint count and its offers: the hint button, the hint panel with its one-hint video and
// cooldown, and the free hint of every tenth level with its three-hint video.
#include <fmt/format.h>

#include "game/level/game_global.h"
#include "game/level/person_utlity.h"
#include "game/play/click_manager.h"
#include "game/screens/screen_services.h"
#include "game/screens/ui_helpers.h"
#include "game/screens/user_interface_manager.h"
#include "game/stats/level_clock.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/io/player_prefs.h"

namespace UIManager {

using DataManager::ConstData::GameGlobal;
using engine::PlayerPrefs;

namespace {
constexpr int kVideoCooldown = 30;

// Reads the stored count on each call, so callers see what the last SetInt wrote and no cached
// copy needs updating.
int Hints() {
    return PlayerPrefs::GetInt(Const::Prompt);
}
// The failure of a rewarded video: the loading overlay goes, the offer stays.
void VideoFailed() {
    engine::log::Debug("ad res is not fill");
}
}  // namespace

// At zero the label turns into a plus sign, since the next press opens the offer instead of giving
// a hint.
void UserInterfaceManager::SetPromptNumText() {
    const int n = Hints();
    SetTexts(AnswerTxt, AnswerTxt_d, n > 0 ? std::to_string(n) : "+");
}

// Presses count only during play and while CanPress is set. The count goes down after the hint has
// been requested from the board, and the label is redrawn last so that it shows the new number.
void UserInterfaceManager::PressPromptBtn() {
    const Const& c = Const::Instance();
    if (c.GameState != Const::GameStyle::Game || !c.CanPress) return;
    if (GameGlobal::instance().isPromptOver) {
        engine::log::Debug("----- hints are finished");
        return;
    }
    if (Hints() <= 0) {
        ShowTipsPanel();
        return;
    }
    auto* controller = world().FindObjectOfType<CtrlManager::ClickManager>();
    if (!controller) return;
    controller->GetPrompt();
    // The clock is optional: without one on this object the hint is still given, just not noted.
    if (auto* clock = gameObject()->GetComponent<Stats::LevelClock>()) clock->NoteHint();
    PlayerPrefs::SetInt(Const::Prompt, Hints() - 1);
    SetPromptNumText();
}

// Clearing CanPress makes PressPromptBtn ignore presses behind the panel. Each way of closing it
// has to go through CloseShowTips, which sets the flag again.
void UserInterfaceManager::ShowTipsPanel() {
    SwitchPanel(DisplayPanel::PromptPanel, Panel, PanelStyle::Float, true);
    Const::Instance().CanPress = false;
}

void UserInterfaceManager::CloseShowTips() {
    SwitchPanel(DisplayPanel::GamePanel, Panel, PanelStyle::Float, false);
    Const::Instance().CanPress = true;
}

// Shows either the video button or the countdown, never both. It has to be called repeatedly for
// the time to run down and the button to come back.
void UserInterfaceManager::CountRewardTime() {
    const int now = Help::PersonUtlity::GetSecFromSystem();
    const int t = PlayerPrefs::GetInt(Const::RewardVideoTime);
    const bool ready = static_cast<long long>(t) + kVideoCooldown < now;
    Show(RewardVideoBtn, ready);
    Show(RewardVideoBtn_d, ready);
    ShowObjectOf(CountTimeTxt, !ready);
    ShowObjectOf(CountTimeTxt_d, !ready);
    if (ready) return;
    // Seconds left: with t = 1000 and now = 1010 this is 20, shown as 00:20. A stored time ahead
    // of the clock makes it longer: t = 1095 and now = 1000 give 125, shown as 02:05.
    const long long r = static_cast<long long>(t) - now + kVideoCooldown;
    // Only the minutes and seconds are shown; whole hours are dropped.
    const long long minutes = (r / 60) % 60;
    const long long seconds = r % 60;
    SetTexts(CountTimeTxt, CountTimeTxt_d, fmt::format("{:02d}:{:02d}", minutes, seconds));
}

void UserInterfaceManager::GetRewardVideo() {
    ScreenServices& ads = ScreenServices::Instance();
    if (ads.VideoReady && ads.VideoReady() && ads.ShowADVideo) {
        ads.ShowADVideo(
            "get 1 hints",
            [h = HandleOf<UserInterfaceManager>()] {
                // The handle gives null once this screen is destroyed, so a late video callback
                // does nothing.
                if (auto* s = h.Get()) s->RewardVideoPrompt();
            },
            VideoFailed);
        return;
    }
    ShowTip("No resource", "暂无视频资源");
}

// The new reward time starts the cooldown. Button and countdown are swapped here at once, without
// waiting for the next CountRewardTime, which writes the actual digits.
void UserInterfaceManager::RewardVideoPrompt() {
    PlayerPrefs::SetInt(Const::Prompt, 1);
    PlayerPrefs::SetInt(Const::RewardVideoTime, Help::PersonUtlity::GetSecFromSystem());
    SetPromptNumText();
    Show(RewardVideoBtn, false);
    Show(RewardVideoBtn_d, false);
    ShowObjectOf(CountTimeTxt, true);
    ShowObjectOf(CountTimeTxt_d, true);
    CloseShowTips();
}

// Pops only on a multiple of ten that is also the pack's open level. With level 20 open, level 20
// gets the gift; once 21 is open, replaying 20 gives nothing.
void UserInterfaceManager::GetHintPanelPop() {
    const Const& c = Const::Instance();
    const int open = ModeRecords()[static_cast<std::size_t>(c.DifficultyChoose)].OpenLevel;
    if (open != c.CurrentLevel || c.CurrentLevel % 10 != 0) return;
    engine::GameObject* panel = Panel[static_cast<int>(DisplayPanel::GetHintPanel)].Get();
    Show(panel, true);
    SetSceneType(panel);
    // The free hint is stored as soon as the panel opens, whichever button is pressed later. The
    // label on the hint button catches up when the panel is closed.
    PlayerPrefs::SetInt(Const::Prompt, Hints() + 1);
}

void UserInterfaceManager::BtnGet3Hints() {
    ScreenServices& ads = ScreenServices::Instance();
    if (ads.VideoReady && ads.VideoReady() && ads.ShowADVideo) {
        ads.ShowADVideo(
            "get 3 hints",
            [h = HandleOf<UserInterfaceManager>()] {
                if (auto* s = h.Get()) s->RewardVideoGetHints();
            },
            VideoFailed);
        return;
    }
    ShowTip("No resource", "暂无视频资源");
}

// Adds two because GetHintPanelPop has already stored one, which makes the promised three: a count
// of 4 becomes 5 at the pop and 7 after the video.
void UserInterfaceManager::RewardVideoGetHints() {
    PlayerPrefs::SetInt(Const::Prompt, Hints() + 2);
    SetPromptNumText();
    Show(Panel[static_cast<int>(DisplayPanel::GetHintPanel)], false);
}

// Declining the video changes no count; it only closes the panel and redraws the label with the
// free hint already in it.
void UserInterfaceManager::BtnGetHintOK() {
    Show(Panel[static_cast<int>(DisplayPanel::GetHintPanel)], false);
    SetPromptNumText();
}

}  // namespace UIManager
