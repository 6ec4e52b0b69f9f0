// The life of one level as the screens see it: starting it, the game panel's buttons, the
// completion (celebration, saving the pass, unlocking, the completion panel, reports) and the
// ways out of the completion panel.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "game/board/animation_manager.h"
#include "game/board/board_holders.h"
#include "game/board/board_palette.h"
#include "game/board/board_parts.h"
#include "game/board/draw_play_ground.h"
#include "game/board/legibility.h"
#include "game/board_controllers.h"
#include "game/level/change_or_check_data_manager.h"
#include "game/level/game_global.h"
#include "game/level/loading_manager.h"
#include "game/level/person_utlity.h"
#include "game/play/click_manager.h"
#include "game/screens/screen_services.h"
#include "game/screens/screens_board_host.h"
#include "game/screens/sound_controller.h"
#include "game/screens/ui_helpers.h"
#include "game/screens/user_interface_manager.h"
#include "game/stats/level_clock.h"
#include "game/stats/level_stats.h"
#include "game/tutorial/teach_manager.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/io/preferences.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh.h"
#include "servicelib/ads/configuration.h"

namespace UIManager {

using DataManager::ConstData::GameGlobal;
using LoadDataManager::ChangeOrCheckDataManager;
using LoadDataManager::LoadFileManager;

namespace {
bool Contains(std::initializer_list<int> values, int v) {
    return std::find(values.begin(), values.end(), v) != values.end();
}
int TotalPassed(const LoadDataManager::PackProgress& records) {
    int total = 0;
    for (const LevelRecord& r : records) total += r.PassLevel;
    return total;
}
}  // namespace

void ScreensBoardHost::OnGameOver() {
    if (auto* s = screens_.Get()) s->OnGameOver();
}

void ScreensBoardHost::HideHand() {
    if (auto* s = screens_.Get()) Show(s->hand, false);
}

namespace {
// Opens the teaching panel with the lesson pop-ups for which `shown` is true, in the theme.
void ShowLessons(UserInterfaceManager* s, std::initializer_list<bool> shown) {
    engine::GameObject* panel = s ? s->TeachingPanel.Get() : nullptr;
    if (!panel) return;
    panel->SetActive(true);
    int k = 0;
    for (bool on : shown) {
        Show(Child(panel, k), on);
        s->SetSceneType(Child(panel, k));
        ++k;
    }
}
}  // namespace

void ScreensBoardHost::ShowTeachingPanel(bool firstChild, bool secondChild) {
    ShowLessons(screens_.Get(), {firstChild, secondChild, false});
}

void ScreensBoardHost::ShowReversingLesson() {
    ShowLessons(screens_.Get(), {false, false, true});
}

bool ScreensBoardHost::HoldsBoardTouches() const {
    const auto* s = screens_.Get();
    const engine::GameObject* panel = s ? s->TeachingPanel.Get() : nullptr;
    return panel && panel->activeWithParents();
}

void ScreensBoardHost::PlaySound(CtrlManager::BoardSound sound) {
    SoundController* s = SoundController::instance;
    if (!s) return;
    switch (sound) {
        case CtrlManager::BoardSound::Link1:
            s->PlayLink_1_Sound();
            break;
        case CtrlManager::BoardSound::Link2:
            s->PlayLink_2_Sound();
            break;
        case CtrlManager::BoardSound::Tip:
            s->PlayTipSound();
            break;
    }
}

std::string UserInterfaceManager::GetLevelTxt() {
    return fmt::format("{:03d}", Const::Instance().CurrentLevel);
}

std::string UserInterfaceManager::LevelTitle() {
    const Const& c = Const::Instance();
    const auto pack = static_cast<std::size_t>(c.DifficultyChoose);
    if (c.Language == 1)
        return c.DifficultyChineseLanguage[pack] + " 第" + std::to_string(c.CurrentLevel) + "关";
    return c.DifficultyEnglishLanguage[pack] + " " + GetLevelTxt();
}

bool UserInterfaceManager::IfShowInterAd() {
    const Const& c = Const::Instance();
    return c.CurrentLevel > 2 || static_cast<int>(c.DifficultyChoose) > 1;
}

void UserInterfaceManager::CreatePlayPanel() {
    if (!boardHost_)
        boardHost_ = std::make_shared<ScreensBoardHost>(HandleOf<UserInterfaceManager>());
    auto* builder = world().CreateObject("playPanel")->AddComponent<CtrlManager::DrawPlayGround>();
    builder->host = boardHost_;
    builder->makeController = CtrlManager::StandardControllers();
    auto* clock = gameObject()->GetComponent<Stats::LevelClock>();
    if (!clock) clock = gameObject()->AddComponent<Stats::LevelClock>();
    clock->Reset();
}

void UserInterfaceManager::RemoveBoardController() {
    if (Const::Instance().GameState == Const::GameStyle::Game) {
        if (auto* controller = world().FindFirstComponent<CtrlManager::ClickManager>())
            controller->DeleteManager();
        return;
    }
    if (auto* teach = world().FindFirstComponent<CtrlManager::TeachManager>())
        teach->DeleteTeachManager();
}

void UserInterfaceManager::SingleLevelBtn(int openLevelNumber, int thisNumber,
                                          std::optional<DisplayPanel> displayPanel) {
    if (openLevelNumber < thisNumber) return;
    if (!displayPanel) throw std::invalid_argument("displayPanel: it can not be null");
    engine::log::Debug("----- level is {}", thisNumber);
    Show(Child(Panel[static_cast<std::size_t>(*displayPanel)].Get(), 1), false);
    Const& c = Const::Instance();
    c.CurrentLevel = thisNumber;
    SwitchPanel(DisplayPanel::GamePanel, Panel, PanelStyle::Skip, true);
    // The game panel's variants are addressed by position.
    engine::GameObject* game = Panel[static_cast<int>(DisplayPanel::GamePanel)].Get();
    Show(Child(game, 0), GameGlobal::instance().IsNight());
    Show(Child(game, 1), !GameGlobal::instance().IsNight());
    SetTexts(ModeAndLevelTxt, ModeAndLevelTxt_d, LevelTitle());
    // A tutorial board has no restart, undo or hint: its buttons are hidden there.
    const bool tutorial = CtrlManager::DrawPlayGround::IsTutorialLevel();
    for (int variant : {0, 1})
        for (const char* name : {"Restart", "Undo", "Hint"})
            if (engine::GameObject* button =
                    Child(game, variant) ? Child(game, variant)->FindChild(name) : nullptr)
                button->SetActive(!tutorial);
    GameGlobal::instance().isPromptOver = false;
    CreatePlayPanel();
}

void UserInterfaceManager::SkipToSelecet() {
    SwitchPanel(DisplayPanel::SelectPanel, Panel, PanelStyle::Skip, true);
    const auto pack = static_cast<std::size_t>(Const::Instance().DifficultyChoose);
    ShowLevelPanel(Panel[static_cast<int>(DisplayPanel::SelectPanel)].Get(), static_cast<int>(pack),
                   ModeRecords()[pack]);
    Const::Instance().CanPress = false;
}

bool UserInterfaceManager::Completing() const {
    return IsInvoking("Over");
}

void UserInterfaceManager::BackToLevel() {
    // A solved level is left through the completion panel: leaving during the celebration
    // would record the pass against no level and float the panel over the selection.
    if (Completing()) return;
    if (PlayingDaily()) {
        // The daily level belongs to no pack's grid: back to the start panel.
        RemoveBoardController();
        SwitchPanel(DisplayPanel::StartPanel, Panel, PanelStyle::Skip, true);
        ShowDailyState();
        return;
    }
    SkipToSelecet();
    RemoveBoardController();
    AskInterstitial("GameBackToLevel");
}

void UserInterfaceManager::Restart() {
    if (Completing()) return;
    const Const& c = Const::Instance();
    if (c.GameState != Const::GameStyle::Game) return;
    auto* controller = world().FindFirstComponent<CtrlManager::ClickManager>();
    if (!controller) return;
    if (c.ModeChoose == Const::Mode::Line) controller->SetLoopAnimation();
    // Clear takes the strokes and colours back to the laid-out board.
    controller->Clear();
}

void UserInterfaceManager::GoBackBtn() {
    if (Completing() || Const::Instance().GameState != Const::GameStyle::Game) return;
    engine::log::Debug("----- click to go back");
    if (auto* controller = world().FindFirstComponent<CtrlManager::ClickManager>())
        controller->GoBack();
}

void UserInterfaceManager::GameCompleteEffect(bool play) {
    for (const Obj& h : effectParticles) {
        engine::GameObject* o = h.Get();
        if (!o) continue;
        o->SetActive(play);
        if (!play) continue;
        if (auto* ps = o->GetComponent<engine::ParticleSystem>()) ps->Play();
        for (engine::GameObject* child : o->children())
            if (auto* ps = child->GetComponent<engine::ParticleSystem>()) ps->Play();
    }
}

void UserInterfaceManager::OnGameOver() {
    if (SoundController* s = SoundController::instance) s->PlayWinSound();
    if (engine::GameObject* pool = world().Find("PoolManager"))
        for (engine::GameObject* copy : pool->children()) Show(Child(copy, 0), false);
    GameCompleteEffect(true);
    const Const& c = Const::Instance();
    if (c.ModeChoose == Const::Mode::Line) {
        if (engine::GameObject* nodes = world().FindIncludingInactive("TotalNodeManager"))
            for (engine::GameObject* node : nodes->children())
                Tool::AnimationManager::FillFinishAnimation(node, nullptr);
    } else {
        // The two ends of the path burst: the play controller's path, or the tutorial's.
        std::vector<int> visited;
        if (c.GameState == Const::GameStyle::Game) {
            if (auto* controller = world().FindFirstComponent<CtrlManager::ClickManager>())
                visited = controller->fillPath().TotalFillList;
        } else if (auto* teach = world().FindFirstComponent<CtrlManager::TeachManager>()) {
            visited = teach->clickList();
        }
        engine::GameObject* cells = world().FindIncludingInactive("TotalFillManager");
        if (!visited.empty() && cells)
            for (engine::GameObject* cell : cells->children()) {
                const auto* node = cell->GetComponent<GameClass::AddFillNode>();
                if (node &&
                    (node->CurrentIndex == visited.front() || node->CurrentIndex == visited.back()))
                    Tool::AnimationManager::FillFinishAnimation(cell, nullptr);
            }
    }
    if (auto* star = (GameGlobal::instance().IsNight() ? Star : Star_d).Get()) {
        star->color = {1, 1, 1, 0};
        star->gameObject()->SetLocalScale({1.5f, 1.5f, 1.5f});
    }
    RecordSolve();
    Invoke("Over", 1.0f, [this] { Over(); });
}

void UserInterfaceManager::RecordSolve() {
    SetTexts(BestTxt, BestTxt_d, "");
    const Const& c = Const::Instance();
    auto* clock = gameObject()->GetComponent<Stats::LevelClock>();
    // Tutorials and the daily levels (beyond a pack's own levels) keep no stats.
    if (c.GameState != Const::GameStyle::Game || !clock || c.CurrentLevel > Const::TotalLevel)
        return;
    const Stats::LevelKey key{c.ModeChoose == Const::Mode::Fill,
                              static_cast<int>(c.DifficultyChoose), c.CurrentLevel};
    clock->Sync();
    Stats::LevelStats stats = Stats::LevelStats::Load();
    stats.Record(key, {clock->seconds(), clock->moves(), clock->usedHint()});
    stats.Save();
    if (const auto best = stats.Best(key))
        SetTexts(BestTxt, BestTxt_d,
                 fmt::format("{} {}, {} {}", c.Language == 1 ? "最佳" : "best",
                             Stats::FormatDuration(best->seconds), best->moves,
                             c.Language == 1 ? "步" : "moves"));
}

void UserInterfaceManager::Over() {
    if (PlayingDaily()) {
        DailyOver();
        return;
    }
    ShowObjectOf(NextLevelOpenTxt, false);
    ShowObjectOf(NextLevelOpenTxt_d, false);
    Const& c = Const::Instance();
    LoadDataManager::PackProgress& records = ModeRecords();
    const int pack = static_cast<int>(c.DifficultyChoose);
    if (c.CurrentLevel == 100 && pack <= 6) {
        LevelRecord& next = records[static_cast<std::size_t>(pack + 1)];
        if (next.Lock) {
            next.Lock = false;
            ShowObjectOf(NextLevelOpenTxt, true);
            ShowObjectOf(NextLevelOpenTxt_d, true);
        }
    }
    GetHintPanelPop();
    const bool fill = c.ModeChoose == Const::Mode::Fill;
    ChangeOrCheckDataManager::SaveChangeData(
        pack, records, fill ? LoadFileManager::FillFileName : LoadFileManager::LineFileName);
    if (c.DifficultyChoose == Const::Difficulty::Easy && c.CurrentLevel == 1) {
        const char* key = fill ? Const::FillTeach : Const::LineTeach;
        if (!engine::Preferences::HasKey(key)) engine::Preferences::SetInt(key, 1);
    }
    ReportLeaderboard();
    c.CanPress = false;
    SwitchPanel(DisplayPanel::OverPanel, Panel, PanelStyle::Float, true);
    if (auto* star = (GameGlobal::instance().IsNight() ? Star : Star_d).Get())
        Tool::AnimationManager::PassAnimation(star->gameObject());
    LevelTrackEvent();
    AFTrackEvent();
    AFCompleteTrack();
    const int rated = engine::Preferences::GetInt(Const::isComment);
    if (rated >= 0) {
        const int count = rated + 1;
        engine::Preferences::SetInt(Const::isComment, count);
        if (count > 24 && c.CurrentLevel % 10 != 0) {
            engine::Preferences::SetInt(Const::isComment, 0);
            Show(GameGlobal::instance().IsNight() ? comment : comment_d, true);
        }
    }
    AskInterstitial("Complete");
}

void UserInterfaceManager::ReportLeaderboard() {
    const bool fill = Const::Instance().ModeChoose == Const::Mode::Fill;
    if (auto& fn = ScreenServices::Instance().ReportScore)
        fn(TotalPassed(ModeRecords()), VantorLib::Configuration::LEADERBOARD_ID[fill ? 0 : 1]);
}

void UserInterfaceManager::LevelTrackEvent() {
    const Const& c = Const::Instance();
    const int p = static_cast<int>(c.DifficultyChoose) + 1;
    const int L = c.CurrentLevel;
    const bool due = p == 1 ? (L <= 10 || L % 5 == 0) : (L == 1 || L % 5 == 0);
    if (!due) return;
    const std::string M =
        c.ModeChoose == Const::Mode::Fill ? "Complete_VudoDodu" : "Complete_ZevAziz";
    if (auto& fn = ScreenServices::Instance().Track)
        fn(M, std::to_string(p), fmt::format("{:03d}", L));
}

void UserInterfaceManager::AFTrackEvent() {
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

void UserInterfaceManager::AFCompleteTrack() {
    auto& track = ScreenServices::Instance().AFTrack;
    if (!track) return;
    const bool fill = Const::Instance().ModeChoose == Const::Mode::Fill;
    const int T = TotalPassed(ModeRecords());
    if (Contains({10, 25, 50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300,
                  1400, 1500, 1600},
                 T))
        track((fill ? "Complete_Total_VudoDodu_" : "Complete_Total_ZevAziz_") + std::to_string(T));
    const LoadFileManager& store = LoadFileManager::Instance();
    const int F = store.FillLevels[0].PassLevel;
    const int N = store.LineLevels[0].PassLevel;
    if (F == 1 && N == 0)
        track("UserActivate_Mode_1");
    else if (N == 1 && F == 0)
        track("UserActivate_Mode_2");
}

void UserInterfaceManager::NextLevel() {
    if (PlayingDaily()) {
        ReturnMain();
        return;
    }
    RemoveBoardController();
    Const& c = Const::Instance();
    if (c.CurrentLevel < Const::TotalLevel) {
        SwitchPanel(DisplayPanel::GamePanel, Panel, PanelStyle::Float, false);
        c.CurrentLevel += 1;
        SetTexts(ModeAndLevelTxt, ModeAndLevelTxt_d, LevelTitle());
        c.CanPress = true;
        GameGlobal::instance().isPromptOver = false;
        CreatePlayPanel();
    } else {
        c.CurrentLevel = -1;
        c.ShowLevelOrDifficulty = Const::LevelOrDifficulty::Difficulty;
        SwitchPanel(DisplayPanel::GamePanel, Panel, PanelStyle::Float, false);
        SwitchPanel(DisplayPanel::SelectPanel, Panel, PanelStyle::Skip, true);
        ShowDifficultyPanel();
    }
    GameCompleteEffect(false);
    AskInterstitial("CompleteToNext");
}

void UserInterfaceManager::RetryLevel() {
    SwitchPanel(DisplayPanel::GamePanel, Panel, PanelStyle::Float, false);
    Const& c = Const::Instance();
    if (c.GameState == Const::GameStyle::Game) {
        if (auto* controller = world().FindFirstComponent<CtrlManager::ClickManager>())
            controller->Clear();
    } else if (auto* teach = world().FindFirstComponent<CtrlManager::TeachManager>()) {
        teach->Reset();
    }
    c.CanPress = true;
    GameCompleteEffect(false);
    AskInterstitial("CompleteAndRetry");
}

void UserInterfaceManager::ReturnMain() {
    RemoveBoardController();
    SwitchPanel(DisplayPanel::GamePanel, Panel, PanelStyle::Float, false);
    SwitchPanel(DisplayPanel::StartPanel, Panel, PanelStyle::Skip, true);
    ShowDailyState();
    GameCompleteEffect(false);
    AskInterstitial("CompleteToMain");
}

void UserInterfaceManager::GameOverCommentBtn() {
    engine::Preferences::SetInt(Const::isComment, -1);
    if (auto& fn = ScreenServices::Instance().RateStar) fn();
    Show(comment, false);
    Show(comment_d, false);
}

void UserInterfaceManager::GameOverCommentNoBtn() {
    Show(comment, false);
    Show(comment_d, false);
}

void UserInterfaceManager::BtnTeachingPanelOK() {
    Show(TeachingPanel, false);
    Const::Instance().CanPress = true;
}

void UserInterfaceManager::RecolourBoard() const {
    const Const& c = Const::Instance();
    const bool night = GameGlobal::instance().IsNight();
    const CtrlManager::BoardPalette was = CtrlManager::BoardPaletteFor(c.ColorHexIndex, !night);
    const CtrlManager::BoardPalette now = CtrlManager::BoardPaletteFor(c.ColorHexIndex, night);
    const auto same = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f &&
               std::abs(a.b - b.b) < 1e-3f;
    };
    // Each colour of the theme left becomes its counterpart, keeping its fade.
    const auto follow = [&](engine::Color& colour, engine::Color from, engine::Color to) {
        if (same(colour, from)) colour = to.WithAlpha(colour.a);
    };
    const auto followAll = [&](engine::Color& colour) {
        const engine::Color before = colour;
        follow(colour, was.pack, now.pack);
        if (same(before, colour)) follow(colour, was.unvisited, now.unvisited);
    };
    for (engine::LineRenderer* line : world().FindAllComponents<engine::LineRenderer>(true)) {
        followAll(line->startColor);
        followAll(line->endColor);
    }
    for (engine::SpriteRenderer* sprite : world().FindAllComponents<engine::SpriteRenderer>(true))
        followAll(sprite->color);
    for (engine::TextMesh* number : world().FindAllComponents<engine::TextMesh>(true))
        follow(number->color, CtrlManager::InkOn(was.pack), CtrlManager::InkOn(now.pack));
    if (auto* click = world().FindFirstComponent<CtrlManager::ClickManager>()) click->FollowTheme();
    if (auto* teach = world().FindFirstComponent<CtrlManager::TeachManager>()) teach->FollowTheme();
}

void UserInterfaceManager::RecolourFillBoard() const {
    const Const& c = Const::Instance();
    const bool night = GameGlobal::instance().IsNight();
    const engine::Color hole =
        night ? engine::Color{0, 0, 0, 1} : engine::Color{87 / 255.0f, 92 / 255.0f, 98 / 255.0f, 1};
    if (engine::GameObject* holes = world().FindIncludingInactive("TotalSquareManager"))
        for (engine::GameObject* h : holes->children())
            if (auto* sprite = h->GetComponentInChildren<engine::SpriteRenderer>(true))
                sprite->color = hole;
    std::vector<int> visited;
    if (engine::GameObject* lines = world().FindIncludingInactive("TotalLineManager"))
        for (engine::GameObject* segment : lines->children())
            if (const auto* line = segment->GetComponent<GameClass::AddLine>())
                for (std::size_t k = 0; k < std::min<std::size_t>(2, line->TwoPortList.size()); ++k)
                    if (std::find(visited.begin(), visited.end(), line->TwoPortList[k]) ==
                        visited.end())
                        visited.push_back(line->TwoPortList[k]);
    const auto colourIndex = static_cast<std::size_t>(std::clamp(c.ColorHexIndex, 0, 8));
    const CtrlManager::BoardPalette palette = CtrlManager::CurrentBoardPalette();
    const engine::Color P = palette.pack;
    const engine::Color G = palette.unvisited;
    const LoadDataManager::LoadingManager* l = LoadDataManager::LoadingManager::Instance;
    engine::GameObject* cells = world().FindIncludingInactive("TotalFillManager");
    if (!cells) return;
    for (engine::GameObject* cell : cells->children()) {
        const auto* node = cell->GetComponent<GameClass::AddFillNode>();
        if (!node) continue;
        engine::SpriteRenderer* circle = GameClass::PartSprite(cell, 0);
        engine::SpriteRenderer* face = GameClass::PartSprite(cell, 1);
        const bool isVisited =
            std::find(visited.begin(), visited.end(), node->CurrentIndex) != visited.end();
        const bool isStart = node->OrderValue == 1;
        if (isVisited) {
            if (circle) {
                circle->color = engine::Color::White();
                if (night && l) circle->sprite = l->circleImg[colourIndex];
            }
            if (face) face->color = P;
        } else {
            if (!night) {
                if (face) face->color = isStart ? P : G;
            } else if (isStart) {
                if (circle && l) circle->sprite = l->circleImg[colourIndex];
                if (face) face->color = P;
            } else if (circle && l) {
                circle->sprite = l->circleImg[0];
            }
            if (circle) circle->color = engine::Color::White();
        }
        Show(circle ? circle->gameObject() : nullptr, false);
        Show(face ? face->gameObject() : nullptr, true);
    }
}

}  // namespace UIManager
