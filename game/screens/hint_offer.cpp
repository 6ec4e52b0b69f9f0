/*
 * Keeps the hint count and the time of the last video reward in Preferences, so the button text
 * and the countdown are both worked out from stored values. A press on the hint button either
 * spends a hint through the ClickManager or, at zero, opens the offer panel. A finished video
 * leads to RewardVideoPrompt, which stores the hint, starts the cooldown and closes the panel.
 * Const's CanPress is the shared lock: opening the offer clears it and closing sets it again.
 */
#include "game/screens/hint_offer.h"

#include <fmt/format.h>

#include "game/level/game_global.h"
#include "game/level/person_utlity.h"
#include "game/play/click_manager.h"
#include "game/screens/screen_services.h"
#include "game/screens/ui_helpers.h"
#include "game/stats/level_clock.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/io/preferences.h"

namespace UIManager {

using DataManager::ConstData::GameGlobal;
using engine::Preferences;

namespace {
int Hints() {
    return Preferences::ReadInt(Const::Prompt);
}
// The failure of a rewarded video: the loading overlay goes, the offer stays.
void VideoFailed() {
    engine::log::Debug("ad res is not fill");
}
}  // namespace

void HintOffer::SetPromptNumText() {
    const int n = Hints();
    SetTexts(AnswerTxt, AnswerTxt_d, n > 0 ? std::to_string(n) : "+");
}

void HintOffer::PressPromptBtn() {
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
    engine::Component& owner = host_->Owner();
    auto* controller = owner.world().FindFirstComponent<CtrlManager::ClickManager>();
    // With no controller in the scene the press ends here, before any hint is deducted.
    if (!controller) return;
    // Taking a stuck path back, as the last hint offered, costs no hint.
    if (controller->OffersTakeBack()) {
        controller->TakeBack();
        return;
    }
    controller->GetPrompt();
    if (auto* clock = owner.sceneObject()->Get<Stats::LevelClock>()) clock->NoteHint();
    Preferences::WriteInt(Const::Prompt, Hints() - 1);
    SetPromptNumText();
}

void HintOffer::ShowTipsPanel() {
    host_->SwitchPanel(DisplayPanel::PromptPanel, PanelStyle::Float, true);
    Const::Instance().CanPress = false;
}

void HintOffer::CloseShowTips() {
    host_->SwitchPanel(DisplayPanel::GamePanel, PanelStyle::Float, false);
    Const::Instance().CanPress = true;
}

void HintOffer::CountRewardTime() {
    const int now = Help::PersonUtlity::GetSecFromSystem();
    const int t = Preferences::ReadInt(Const::RewardVideoTime);
    // Widened to long long so that adding the cooldown cannot overflow an int. The comparison is
    // strict: with t = 1000 the button is back at 1031, while 1030 still shows 00:00.
    const bool ready = static_cast<long long>(t) + VideoCooldown < now;
    Show(RewardVideoBtn, ready);
    Show(RewardVideoBtn_d, ready);
    ShowObjectOf(CountTimeTxt, !ready);
    ShowObjectOf(CountTimeTxt_d, !ready);
    if (ready) return;
    // Seconds left: t = 1000 and now = 1010 give 20, shown as 00:20.
    const long long r = static_cast<long long>(t) - now + VideoCooldown;
    // Only the minutes and seconds are shown; whole hours are dropped.
    const long long minutes = (r / 60) % 60;
    const long long seconds = r % 60;
    SetTexts(CountTimeTxt, CountTimeTxt_d, fmt::format("{:02d}:{:02d}", minutes, seconds));
}

void HintOffer::GetRewardVideo() {
    ScreenServices& ads = ScreenServices::Instance();
    if (ads.VideoReady && ads.VideoReady() && ads.ShowADVideo) {
        // The handle is tested before this is used, so a reward that arrives once the owner is
        // gone is dropped.
        ads.ShowADVideo(
            "get 1 hints",
            [h = host_->Owner().HandleOf<engine::Component>(), this] {
                if (h.Get()) RewardVideoPrompt();
            },
            VideoFailed);
        return;
    }
    host_->ShowTip("No resource", "暂无视频资源");
}

void HintOffer::RewardVideoPrompt() {
    // Sets the count to one instead of adding; PressPromptBtn opens the offer only when no hints
    // are left.
    Preferences::WriteInt(Const::Prompt, 1);
    Preferences::WriteInt(Const::RewardVideoTime, Help::PersonUtlity::GetSecFromSystem());
    SetPromptNumText();
    Show(RewardVideoBtn, false);
    Show(RewardVideoBtn_d, false);
    ShowObjectOf(CountTimeTxt, true);
    ShowObjectOf(CountTimeTxt_d, true);
    CloseShowTips();
}

}  // namespace UIManager
