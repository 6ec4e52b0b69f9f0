#pragma once
// The completion flow: the celebration when the board reports the level solved, saving the
// pass and unlocking the next pack, the completion panel with its stats line and rating prompt,
// the leaderboard and analytics reports, the gift of a tenth level (the get-hint panel) and the
// three ways out (next level, replay, home).
#include <string>
#include <vector>

#include "game/screens/presenter_host.h"

namespace UIManager {

class CompletionFlow {
  public:
    explicit CompletionFlow(PresenterHost& host) : host_(&host) {}
    void Rebind(PresenterHost& host) { host_ = &host; }

    // The completion panel.
    TextRef NextLevelTxt, NextLevelTxt_d;
    TextRef RetryTxt, RetryTxt_d;
    ImageRef Star, Star_d;
    TextRef NextLevelOpenTxt, NextLevelOpenTxt_d;
    TextRef BestTxt, BestTxt_d;  // "best 0:42" of the level just solved
    Obj comment, comment_d;
    Obj commentTextCH, commentTextCH_d, commentTextEN, commentTextEN_d;
    TextRef commentText, commentText_d, commentNoThankText, commentNoThankText_d;
    std::vector<Obj> effectParticles;
    // The get-hint panel of a tenth level.
    TextRef getHintText, getHintText_d, btn_getHitText, btn_getHitText_d, btn_OKText, btn_OKText_d;

    // The captions in the player's language.
    void LoadTexts();

    void OnGameOver();
    // Everything the solved board earned, on disk before the celebration starts: the pass, the
    // unlock of the next pack, the tenth level's gift, the tutorial key, the level stats and
    // the end of the saved unfinished board. A game that ends in the second of celebration
    // keeps all of it.
    void SavePass();
    void Over();
    // Takes the solve into the level stats and shows the level's best on the completion panel.
    void RecordSolve();
    // The same for level `number` past the pack's 200th (played from the pack's endless slot).
    void RecordEndlessSolve(int number);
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
    // The level is solved and the completion panel is due (the second of celebration).
    bool Completing() const;
    // The completion panel of a daily level: no pack's progress, the streak on the stats line.
    void ShowDailyCompletion(const std::string& streakLine);

    // Shows the get-hint panel when the level just solved earned the gift.
    void GetHintPanelPop();
    void BtnGet3Hints();
    void RewardVideoGetHints();
    void BtnGetHintOK();

  private:
    // Takes the solve into the level stats under `level`, and shows the best line.
    void RecordStats(int level);
    engine::SceneObject* CurrentStar() const;

    // What the last SavePass earned, shown by Over a second later.
    struct Earned {
        bool unlockedNext = false;  // this pass opened the next pack
        bool gift = false;          // a tenth level's free hint was given
    };
    Earned earned_;

    PresenterHost* host_;
};

}  // namespace UIManager
