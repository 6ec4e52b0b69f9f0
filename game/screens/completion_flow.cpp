/*
 * Carries a solved board from its last move to the completion panel and out again. OnGameOver
 * saves everything first through SavePass, starts the effects and schedules Over one second later;
 * Over then shows what was saved and sends the reports. The two halves share earned_, which
 * SavePass resets on each solve and Over only reads. Daily, endless and shared-code boards branch
 * off early in SavePass, Over and NextLevel, so the code after those branches may assume a pack
 * level. Captions and images come in pairs, the plain name for night and the _d name for day.
 */
#include "game/screens/completion_flow.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>

#include "game/board/animation_manager.h"
#include "game/board/board_parts.h"
#include "game/level/change_or_check_data_manager.h"
#include "game/level/game_global.h"
#include "game/play/click_manager.h"
#include "game/resume/saved_board.h"
#include "game/screens/persistent/sound_controller.h"
#include "game/screens/screen_services.h"
#include "game/screens/ui_helpers.h"
#include "game/stats/level_clock.h"
#include "game/stats/level_stats.h"
#include "game/tutorial/teach_manager.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/io/preferences.h"
#include "platform/render/particle_burst.h"
#include "servicelib/services/state/configuration.h"

namespace UIManager {

using DataManager::ConstData::GameGlobal;
using engine::Preferences;
using LoadDataManager::ChangeOrCheckDataManager;
using LoadDataManager::LoadFileManager;

namespace {
bool Contains(std::initializer_list<int> values, int v) {
    return std::find(values.begin(), values.end(), v) != values.end();
}
// Adds up PassLevel over the packs of one mode: packs at 200, 35 and 0 give 235. This sum is both
// the leaderboard score and the total that AFCompleteTrack checks.
int TotalPassed(const LoadDataManager::PackProgress& records) {
    int total = 0;
    for (const LevelRecord& r : records) total += r.PassLevel;
    return total;
}
// The failure of a rewarded video: the loading overlay goes, the offer stays.
void VideoFailed() {
    engine::log::Debug("ad res is not fill");
}
}  // namespace

void CompletionFlow::LoadTexts() {
    SetTwinTexts({
        {NextLevelTxt, NextLevelTxt_d, "Next", "下一关"},
        {RetryTxt, RetryTxt_d, "Replay", "重玩此关"},
        {NextLevelOpenTxt, NextLevelOpenTxt_d, "The next difficulty has been unlocked.",
         "下个难度已开启"},
        {getHintText, getHintText_d, "REWARD", "奖励"},
        {btn_getHitText, btn_getHitText_d, "CLAIM x 3", "领取 x 3"},
        {btn_OKText, btn_OKText_d, "CLAIM", "领取"},
        {commentText, commentText_d, "Comment", "点评"},
        {commentNoThankText, commentNoThankText_d, "No Thanks", "不了，谢谢"},
    });
    Show(commentTextCH, Chinese());
    Show(commentTextCH_d, Chinese());
    Show(commentTextEN, !Chinese());
    Show(commentTextEN_d, !Chinese());
}

// The star of the theme in force, or null when its image handle is empty, so callers must test the
// result before animating it.
engine::SceneObject* CompletionFlow::CurrentStar() const {
    const engine::Image* star = (GameGlobal::instance().IsNight() ? Star : Star_d).Get();
    return star ? star->sceneObject() : nullptr;
}

// Switching on activates each effect object and then plays the bursts on it and on its direct
// children; deeper descendants are not started. Switching off only deactivates the object, which
// is why the loop moves on before any Play. Each way out of the panel calls this with false.
void CompletionFlow::GameCompleteEffect(bool play) {
    for (const Obj& h : effectParticles) {
        engine::SceneObject* o = h.Get();
        if (!o) continue;
        o->SetActiveFlag(play);
        if (!play) continue;
        if (auto* ps = o->Get<engine::ParticleBurst>()) ps->Play();
        for (engine::SceneObject* child : o->children())
            if (auto* ps = child->Get<engine::ParticleBurst>()) ps->Play();
    }
}

void CompletionFlow::OnGameOver() {
    // Comes before any effect, so that a game closed during the celebration has already stored the
    // pass.
    SavePass();
    engine::World& world = host_->Owner().world();
    if (SoundController* s = SoundController::instance) s->PlayWinSound();
    // Hides the first child of each pooled object.
    if (engine::SceneObject* pool = world.Find("PoolManager"))
        for (engine::SceneObject* copy : pool->children()) Show(Child(copy, 0), false);
    GameCompleteEffect(true);
    const Const& c = Const::Instance();
    // In line mode every node under the manager plays the finish animation; in fill mode only the
    // two end cells of the path do.
    if (c.ModeChoose == Const::Mode::Line) {
        if (engine::SceneObject* nodes = world.FindIncludingInactive("TotalNodeManager"))
            for (engine::SceneObject* node : nodes->children())
                Tool::AnimationManager::FillFinishAnimation(node, nullptr);
    } else {
        // The two ends of the path burst: the play controller's path, or the tutorial's.
        std::vector<int> visited;
        if (c.GameState == Const::GameStyle::Game) {
            if (auto* controller = world.FindFirstComponent<CtrlManager::ClickManager>())
                visited = controller->fillPath().TotalFillList;
        } else if (auto* teach = world.FindFirstComponent<CtrlManager::TeachManager>()) {
            visited = teach->clickList();
        }
        engine::SceneObject* cells = world.FindIncludingInactive("TotalFillManager");
        // The empty test guards front() and back(), which are undefined on an empty vector. For a
        // path 3, 4, 9 the cells with index 3 and 9 burst; a path of one cell matches once, as
        // both ends are the same index.
        if (!visited.empty() && cells)
            for (engine::SceneObject* cell : cells->children()) {
                const auto* node = cell->Get<GameClass::AddFillNode>();
                if (node &&
                    (node->CurrentIndex == visited.front() || node->CurrentIndex == visited.back()))
                    Tool::AnimationManager::FillFinishAnimation(cell, nullptr);
            }
    }
    if (auto* star = (GameGlobal::instance().IsNight() ? Star : Star_d).Get()) {
        // Starts the star transparent and enlarged, ready for the PassAnimation that runs on it
        // when the panel opens.
        star->color = {1, 1, 1, 0};
        star->sceneObject()->SetScaleInParent({1.5f, 1.5f, 1.5f});
    }
    // Completing looks this call up by the same name, "Over", so the two strings must change
    // together.
    host_->Owner().CallLater("Over", 1.0f, [this] { Over(); });
}

void CompletionFlow::SavePass() {
    // Cleared before the early returns, so a daily, endless or code board cannot show the gift or
    // unlock of an earlier pass.
    earned_ = {};
    if (host_->PlayingDaily()) {
        host_->SaveDailySolve();
        return;
    }
    // A code's board belongs to no pack; a level past the 200th keeps its pass apart.
    if (host_->PlayingCodeBoard()) return;
    if (host_->PlayingEndless()) {
        // This also records the level's stats, by calling back into RecordEndlessSolve, so
        // RecordSolve below is not needed for it.
        host_->SaveEndlessPass();
        return;
    }
    Const& c = Const::Instance();
    LoadDataManager::PackProgress& records = ModeRecords();
    const int pack = static_cast<int>(c.DifficultyChoose);
    const bool fill = c.ModeChoose == Const::Mode::Fill;
    // The pack is used as an index from here on, so a difficulty outside the packs ends the save
    // before anything is touched.
    if (pack < 0 || pack >= LoadFileManager::PackCount) return;
    // The gift is judged on the open level before the pass moves it on.
    const int open = records[static_cast<std::size_t>(pack)].OpenLevel;
    // Only a first pass earns the gift: level 20 with OpenLevel 20 does, while replaying 20 with
    // OpenLevel 35 does not.
    earned_.gift = open == c.CurrentLevel && c.CurrentLevel % 10 == 0;
    // The next pack opens at level 100, halfway through the 200. The limit of 6 keeps pack + 1 at
    // 7 or below, as the last pack has no successor. unlockedNext is set only if the lock was
    // still closed, so replaying level 100 does not announce the unlock again.
    if (c.CurrentLevel == 100 && pack <= 6) {
        LevelRecord& next = records[static_cast<std::size_t>(pack + 1)];
        if (next.Lock) {
            next.Lock = false;
            earned_.unlockedNext = true;
        }
    }
    const char* file = fill ? LoadFileManager::FillFileName : LoadFileManager::LineFileName;
    engine::log::Info("passed {} level {} of {}", fill ? "fill" : "line", c.CurrentLevel,
                      host_->DifficultyNames()[static_cast<std::size_t>(pack)]);
    // A replayed level records no pass, but an unlock it made is still written.
    if (!ChangeOrCheckDataManager::SaveChangeData(pack, records, file) && earned_.unlockedNext)
        LoadFileManager::SaveProgress(records, file);
    // The free hint is counted here, not when the panel is dismissed. With 4 hints the player now
    // has 5, and the rewarded video later adds 2 more to make the 3 that its button promises.
    if (earned_.gift) Preferences::WriteInt(Const::Prompt, Preferences::ReadInt(Const::Prompt) + 1);
    // Passing the first Easy level also sets the mode's tutorial key, unless some value is stored
    // there already.
    if (c.DifficultyChoose == Const::Difficulty::Easy && c.CurrentLevel == 1) {
        const char* key = fill ? Const::FillTeach : Const::LineTeach;
        if (!Preferences::Has(key)) Preferences::WriteInt(key, 1);
    }
    RecordSolve();
    // The solved board is no longer one to return to.
    if (c.GameState == Const::GameStyle::Game && c.CurrentLevel >= 1 &&
        c.CurrentLevel <= Const::TotalLevel)
        Resume::ForgetSavedBoard();
}

// True from OnGameOver until the delayed Over call has run.
bool CompletionFlow::Completing() const {
    return host_->Owner().HasPendingCall("Over");
}

void CompletionFlow::RecordSolve() {
    // Tutorials and the daily levels (beyond a pack's own levels) keep no stats.
    if (Const::Instance().CurrentLevel > Const::TotalLevel) {
        // Blanks the line, so that the best of an earlier level does not stay on the panel.
        SetTexts(BestTxt, BestTxt_d, "");
        return;
    }
    RecordStats(Const::Instance().CurrentLevel);
}

void CompletionFlow::RecordEndlessSolve(int number) {
    RecordStats(number);
}

// Shared by pack and endless levels. The best line is cleared first and so stays blank when the
// board was not a normal game or the owner has no clock.
void CompletionFlow::RecordStats(int level) {
    SetTexts(BestTxt, BestTxt_d, "");
    const Const& c = Const::Instance();
    auto* clock = host_->Owner().sceneObject()->Get<Stats::LevelClock>();
    if (c.GameState != Const::GameStyle::Game || !clock) return;
    // Mode, pack and level together make the key, so level 12 of the same pack has separate bests
    // in fill and in line.
    const Stats::LevelKey key{c.ModeChoose == Const::Mode::Fill,
                              static_cast<int>(c.DifficultyChoose), level};
    // Brings the clock up to date before its seconds and moves are read for the record.
    clock->Sync();
    const Stats::Solve solve{clock->seconds(), clock->moves(), clock->usedHint()};
    const Stats::LevelStats stats =
        Stats::LevelStats::Update([&](Stats::LevelStats& s) { s.Record(key, solve); });
    // The best is taken from the stats that Update returns, after this solve was recorded in them,
    // and reads like "best 0:42, 18 moves".
    if (const auto best = stats.Best(key))
        SetTexts(BestTxt, BestTxt_d,
                 fmt::format("{} {}, {} {}", c.Language == 1 ? "最佳" : "best",
                             Stats::FormatDuration(best->seconds), best->moves,
                             c.Language == 1 ? "步" : "moves"));
}

// Daily, code and endless boards hand over to the host and return, so they get no gift,
// leaderboard report, tracking or rating prompt from here.
void CompletionFlow::Over() {
    if (host_->PlayingDaily()) {
        host_->DailyOver();
        return;
    }
    // A daily completion may have left this caption as "Home" or the other daily's name; a pack
    // level has to set it back.
    SetTwinTexts({{NextLevelTxt, NextLevelTxt_d, "Next", "下一关"}});
    if (host_->PlayingCodeBoard()) {
        host_->CodeBoardOver();
        return;
    }
    if (host_->PlayingEndless()) {
        host_->EndlessOver();
        return;
    }
    // The pass, the unlock and the gift were saved when the board completed (SavePass).
    ShowObjectOf(NextLevelOpenTxt, earned_.unlockedNext);
    ShowObjectOf(NextLevelOpenTxt_d, earned_.unlockedNext);
    Const& c = Const::Instance();
    GetHintPanelPop();
    ReportLeaderboard();
    c.CanPress = false;
    host_->SwitchPanel(DisplayPanel::OverPanel, PanelStyle::Float, true);
    if (engine::SceneObject* star = CurrentStar()) Tool::AnimationManager::PassAnimation(star);
    LevelTrackEvent();
    AFTrackEvent();
    AFCompleteTrack();
    // The preference counts completions since the last prompt, and a negative value means the
    // player has already chosen to rate, which stops the counting for good.
    const int rated = Preferences::ReadInt(Const::isComment);
    if (rated >= 0) {
        const int count = rated + 1;
        Preferences::WriteInt(Const::isComment, count);
        // The prompt comes at the 25th completion, but not on a tenth level, where the gift panel
        // may be up. If the count reaches 25 on level 30, it is stored and the prompt shows on the
        // next completion of a level such as 31, with the count back at 0.
        if (count > 24 && c.CurrentLevel % 10 != 0) {
            Preferences::WriteInt(Const::isComment, 0);
            Show(GameGlobal::instance().IsNight() ? comment : comment_d, true);
        }
    }
    host_->AskInterstitial("Complete");
}

// EndlessOver uses this panel too, passing its "Next" line in place of a streak. It hides the
// unlock caption, which a pack level may have left showing, and puts the given text where the best
// time otherwise stands.
void CompletionFlow::ShowDailyCompletion(const std::string& streakLine) {
    // Next says where it leads.
    const bool fillSolved = Const::Instance().ModeChoose == Const::Mode::Fill;
    // Uses the same test as NextLevel, so after a daily level the caption and the button agree on
    // where Next goes.
    if (host_->OtherDailyOpen())
        SetTwinTexts({{NextLevelTxt, NextLevelTxt_d, fillSolved ? "Daily line" : "Daily fill",
                       fillSolved ? "每日连线" : "每日填格"}});
    else
        SetTwinTexts({{NextLevelTxt, NextLevelTxt_d, "Home", "主页"}});
    ShowObjectOf(NextLevelOpenTxt, false);
    ShowObjectOf(NextLevelOpenTxt_d, false);
    SetTexts(BestTxt, BestTxt_d, streakLine);
    Const::Instance().CanPress = false;
    host_->SwitchPanel(DisplayPanel::OverPanel, PanelStyle::Float, true);
    if (engine::SceneObject* star = CurrentStar()) Tool::AnimationManager::PassAnimation(star);
}

void CompletionFlow::ReportLeaderboard() {
    const bool fill = Const::Instance().ModeChoose == Const::Mode::Fill;
    // The service is optional and skipped when no function is set. Each mode has its own board,
    // fill at index 0 and line at index 1.
    if (auto& fn = ScreenServices::Instance().ReportScore)
        fn(TotalPassed(ModeRecords()), VantorLib::Configuration::LEADERBOARD_ID[fill ? 0 : 1]);
}

void CompletionFlow::LevelTrackEvent() {
    const Const& c = Const::Instance();
    const int p = static_cast<int>(c.DifficultyChoose) + 1;
    const int L = c.CurrentLevel;
    // In the first pack levels 1 to 10 and then every fifth are reported; in the others level 1
    // and every fifth. Level 7 is therefore sent for pack 1 but not for pack 2.
    const bool due = p == 1 ? (L <= 10 || L % 5 == 0) : (L == 1 || L % 5 == 0);
    if (!due) return;
    const std::string M =
        c.ModeChoose == Const::Mode::Fill ? "Complete_VudoDodu" : "Complete_ZevAziz";
    if (auto& fn = ScreenServices::Instance().Track)
        fn(M, std::to_string(p), fmt::format("{:03d}", L));
}

// A sparser selection than LevelTrackEvent, taken from fixed lists and sent as a single name: fill
// level 25 of the second pack gives "Complete_VudoDodu_Sub_2_025".
void CompletionFlow::AFTrackEvent() {
    const Const& c = Const::Instance();
    const int p = static_cast<int>(c.DifficultyChoose) + 1;
    const int L = c.CurrentLevel;
    const bool due =
        p == 1 ? Contains({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 30, 40, 50, 75, 100, 200}, L)
               : Contains({1, 5, 10, 25, 50, 100, 200}, L);
    if (!due) return;
    const std::string M =
        c.ModeChoose == Const::Mode::Fill ? "Complete_VudoDodu" : "Complete_ZevAziz";
    if (auto& fn = ScreenServices::Instance().AFTrack)
        fn(M + "_Sub_" + std::to_string(p) + "_" + fmt::format("{:03d}", L));
}

void CompletionFlow::AFCompleteTrack() {
    auto& track = ScreenServices::Instance().AFTrack;
    if (!track) return;
    const bool fill = Const::Instance().ModeChoose == Const::Mode::Fill;
    const int T = TotalPassed(ModeRecords());
    // Only an exact total counts, so 49 and 51 send nothing while 50 does. The sum already
    // includes the level just solved, because SavePass ran a second earlier.
    if (Contains({10, 25, 50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300,
                  1400, 1500, 1600},
                 T))
        track((fill ? "Complete_Total_VudoDodu_" : "Complete_Total_ZevAziz_") + std::to_string(T));
    const LoadFileManager& store = LoadFileManager::Instance();
    const int F = store.FillLevels[0].PassLevel;
    const int N = store.LineLevels[0].PassLevel;
    // Holds when the first pack of one mode has exactly one level passed and that of the other has
    // none, which tells which mode the player began with.
    if (F == 1 && N == 0)
        track("UserActivate_Mode_1");
    else if (N == 1 && F == 0)
        track("UserActivate_Mode_2");
}

// Endless, daily and code boards are dealt with first, because CurrentLevel holds a special slot
// for them and must not be counted up.
void CompletionFlow::NextLevel() {
    if (host_->PlayingEndless()) {
        host_->NextEndless();
        return;
    }
    if (host_->PlayingDaily()) {
        // After a daily level: the other mode's, while it waits, else the start panel.
        if (host_->OtherDailyOpen())
            host_->EnterOtherDaily();
        else
            ReturnMain();
        return;
    }
    if (host_->PlayingCodeBoard()) {
        ReturnMain();
        return;
    }
    // The old board goes before CurrentLevel changes and before CreateBoard builds the next one.
    host_->RemoveBoard();
    Const& c = Const::Instance();
    // Level 199 leads on to 200; after 200 there is no next level, so CurrentLevel becomes -1 and
    // the player lands on the list of packs.
    if (c.CurrentLevel < Const::TotalLevel) {
        host_->SwitchPanel(DisplayPanel::GamePanel, PanelStyle::Float, false);
        c.CurrentLevel += 1;
        host_->ShowLevelTitle();
        c.CanPress = true;
        GameGlobal::instance().isPromptOver = false;
        host_->CreateBoard();
    } else {
        c.CurrentLevel = -1;
        c.ShowLevelOrDifficulty = Const::LevelOrDifficulty::Difficulty;
        host_->SwitchPanel(DisplayPanel::GamePanel, PanelStyle::Float, false);
        host_->SwitchPanel(DisplayPanel::SelectPanel, PanelStyle::Skip, true);
        host_->ShowPackList();
    }
    GameCompleteEffect(false);
    host_->AskInterstitial("CompleteToNext");
}

// Keeps the existing board and resets it in place, through the play controller in a normal game or
// the tutorial's otherwise. CurrentLevel is unchanged, so solving it again goes through SavePass
// as a replay.
void CompletionFlow::RetryLevel() {
    host_->SwitchPanel(DisplayPanel::GamePanel, PanelStyle::Float, false);
    Const& c = Const::Instance();
    engine::World& world = host_->Owner().world();
    if (c.GameState == Const::GameStyle::Game) {
        if (auto* controller = world.FindFirstComponent<CtrlManager::ClickManager>())
            controller->Clear();
    } else if (auto* teach = world.FindFirstComponent<CtrlManager::TeachManager>()) {
        teach->Reset();
    }
    c.CanPress = true;
    GameCompleteEffect(false);
    host_->AskInterstitial("CompleteAndRetry");
}

void CompletionFlow::ReturnMain() {
    host_->RemoveBoard();
    host_->SwitchPanel(DisplayPanel::GamePanel, PanelStyle::Float, false);
    host_->SwitchPanel(DisplayPanel::StartPanel, PanelStyle::Skip, true);
    // The start panel's daily captions, streak and calendar may be out of date after a solve, so
    // they are refreshed as it comes up.
    host_->RefreshDailyState();
    GameCompleteEffect(false);
    host_->AskInterstitial("CompleteToMain");
}

void CompletionFlow::GameOverCommentBtn() {
    // The -1 makes Over skip its counter from now on, so the prompt does not return. Both themes'
    // prompts are hidden, whichever was shown.
    Preferences::WriteInt(Const::isComment, -1);
    if (auto& fn = ScreenServices::Instance().RateStar) fn();
    Show(comment, false);
    Show(comment_d, false);
}

// Leaves the counter at the 0 that Over wrote with the prompt, so the question returns after
// another 25 completions or so.
void CompletionFlow::GameOverCommentNoBtn() {
    Show(comment, false);
    Show(comment_d, false);
}

void CompletionFlow::GetHintPanelPop() {
    // Relies on SavePass having run for this same board; the hint itself is already in the
    // preferences, and the panel only announces it.
    if (!earned_.gift) return;
    engine::SceneObject* panel = host_->PanelObject(DisplayPanel::GetHintPanel);
    Show(panel, true);
    host_->SetSceneType(panel);
}

void CompletionFlow::BtnGet3Hints() {
    ScreenServices& ads = ScreenServices::Instance();
    // Both service functions may be unset, so each is tested before it is called; without a ready
    // video the player gets a tip and the panel stays open.
    if (ads.VideoReady && ads.VideoReady() && ads.ShowADVideo) {
        ads.ShowADVideo(
            "get 3 hints",
            [h = host_->Owner().HandleOf<engine::Component>(), this] {
                if (h.Get()) RewardVideoGetHints();
            },
            VideoFailed);
        return;
    }
    host_->ShowTip("No resource", "暂无视频资源");
}

void CompletionFlow::RewardVideoGetHints() {
    // Adds 2, not 3, because SavePass has already given the first hint.
    Preferences::WriteInt(Const::Prompt, Preferences::ReadInt(Const::Prompt) + 2);
    host_->RefreshHintCount();
    Show(host_->PanelObject(DisplayPanel::GetHintPanel), false);
}

// Declining the video writes nothing, as the single hint was stored with the pass; only the
// displayed count needs refreshing.
void CompletionFlow::BtnGetHintOK() {
    Show(host_->PanelObject(DisplayPanel::GetHintPanel), false);
    host_->RefreshHintCount();
}

}  // namespace UIManager
