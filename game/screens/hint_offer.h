#pragma once
// The hint offer: the hint count on the game panel's hint button, spending a hint, and the hint
// panel that a rewarded video turns into one hint, at most once every 30 seconds.
#include "game/screens/presenter_host.h"

namespace UIManager {

class HintOffer {
  public:
    explicit HintOffer(PresenterHost& host) : host_(&host) {}
    void Rebind(PresenterHost& host) { host_ = &host; }

    TextRef AnswerTxt, AnswerTxt_d;  // the count on the hint button
    Obj RewardVideoBtn, RewardVideoBtn_d;
    TextRef CountTimeTxt, CountTimeTxt_d;  // the cooldown shown in place of that button

    static constexpr int VideoCooldown = 30;

    void SetPromptNumText();
    void PressPromptBtn();
    void ShowTipsPanel();
    void CloseShowTips();
    void CountRewardTime();
    void GetRewardVideo();
    void RewardVideoPrompt();

  private:
    PresenterHost* host_;
};

}  // namespace UIManager
