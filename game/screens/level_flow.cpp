// One level as the screen controller sees it: starting it, the game panel's buttons and the
// board's seam to the screens, and the board following a theme change. The completion is the
// completion flow's (completion_flow.cpp).
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

#include "game/board/board_holders.h"
#include "game/board/board_palette.h"
#include "game/board/board_parts.h"
#include "game/board/draw_play_ground.h"
#include "game/board/legibility.h"
#include "game/board_controllers.h"
#include "game/level/game_global.h"
#include "game/level/loading_manager.h"
#include "game/level/person_utlity.h"
#include "game/play/click_manager.h"
#include "game/screens/persistent/sound_controller.h"
#include "game/screens/screen_services.h"
#include "game/screens/screens_board_host.h"
#include "game/screens/ui_helpers.h"
#include "game/screens/user_interface_manager.h"
#include "game/stats/level_clock.h"
#include "game/tutorial/teach_manager.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/line_view.h"
#include "platform/render/sprite_view.h"
#include "platform/render/world_text.h"

namespace UIManager {

using DataManager::ConstData::GameGlobal;

// The screens are held through a handle that is resolved anew at each call. If it yields null, the
// board's event is dropped, so a board may still report while the screens are gone.
void ScreensBoardHost::OnGameOver() {
    if (auto* s = screens_.Get()) s->OnGameOver();
}

void ScreensBoardHost::ShowRedo(bool shown) {
    if (auto* s = screens_.Get()) s->ShowRedoButton(shown);
}

void ScreensBoardHost::ShowNotice(const std::string& english, const std::string& chinese) {
    if (auto* s = screens_.Get()) s->ShowTip(english, chinese);
}

// Hides the pointing hand only; the teaching panel has its own close, BtnTeachingPanelOK.
void ScreensBoardHost::HideHand() {
    if (auto* s = screens_.Get()) Show(s->hand, false);
}

namespace {
// Opens the teaching panel with the lesson pop-ups for which `shown` is true, in the theme.
void ShowLessons(UserInterfaceManager* s, std::initializer_list<bool> shown) {
    // Both the screens and their teaching panel may be missing. The lesson is then skipped, and
    // HoldsBoardTouches also answers false, so the board is not left waiting for a panel that
    // never came up.
    engine::SceneObject* panel = s ? s->TeachingPanel.Get() : nullptr;
    if (!panel) return;
    panel->SetActiveFlag(true);
    // The place of a flag in the list is the place of its pop-up under the panel: {false, false,
    // true} closes children 0 and 1 and opens child 2.
    int k = 0;
    for (bool on : shown) {
        Show(Child(panel, k), on);
        // The hidden pop-ups get the theme as well as the shown one.
        s->SetSceneType(Child(panel, k));
        ++k;
    }
}
}  // namespace

// The third flag is given as false rather than left out, so a reversing lesson shown earlier is
// closed when one of the first two pop-ups opens.
void ScreensBoardHost::ShowTeachingPanel(bool firstChild, bool secondChild) {
    ShowLessons(screens_.Get(), {firstChild, secondChild, false});
}

void ScreensBoardHost::ShowReversingLesson() {
    ShowLessons(screens_.Get(), {false, false, true});
}

// Touches are held while the teaching panel is really on screen: its own flag alone is not enough,
// since a parent may be hidden. Hiding the panel in BtnTeachingPanelOK lets them through again.
bool ScreensBoardHost::HoldsBoardTouches() const {
    const auto* s = screens_.Get();
    const engine::SceneObject* panel = s ? s->TeachingPanel.Get() : nullptr;
    return panel && panel->activeWithParents();
}

void ScreensBoardHost::PlaySound(CtrlManager::BoardSound sound) {
    // Without a sound controller the board plays on silently.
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

// Pads with zeros to three digits: level 7 gives "007" and level 150 gives "150".
std::string UserInterfaceManager::GetLevelTxt() {
    return fmt::format("{:03d}", Const::Instance().CurrentLevel);
}

// The pack number indexes the name table of the chosen language, so DifficultyChoose must be a
// valid pack. The two languages also differ in the number: level 7 is written plainly as 7 in
// Chinese, but as "007" in English.
std::string UserInterfaceManager::LevelTitle() {
    const Const& c = Const::Instance();
    const auto pack = static_cast<std::size_t>(c.DifficultyChoose);
    if (c.Language == 1)
        return c.DifficultyChineseLanguage[pack] + " 第" + std::to_string(c.CurrentLevel) + "关";
    return c.DifficultyEnglishLanguage[pack] + " " + GetLevelTxt();
}

void UserInterfaceManager::ShowLevelTitle() {
    SetTexts(ModeAndLevelTxt, ModeAndLevelTxt_d, LevelTitle());
}

// True from level 3 on in whichever pack, and for each level once the pack number is above 1.
// Level 2 of pack 0 gives false, level 3 of pack 0 gives true, and so does level 1 of pack 2.
bool UserInterfaceManager::IfShowInterAd() {
    const Const& c = Const::Instance();
    return c.CurrentLevel > 2 || static_cast<int>(c.DifficultyChoose) > 1;
}

void UserInterfaceManager::ShowBoardButtons() {
    // A lesson has no restart, undo or hint: its buttons are hidden there, and shown on every
    // other board, whichever way it was opened.
    engine::SceneObject* game = Panel[static_cast<int>(DisplayPanel::GamePanel)].Get();
    const bool lesson = CtrlManager::DrawPlayGround::IsTutorialLevel();
    // Both theme variants of the game panel are set, not just the visible one, so the buttons stay
    // right if the theme changes during play. A variant or button that is not found is skipped.
    for (int variant : {0, 1})
        for (const char* name : {"Restart", "Undo", "Hint"})
            if (engine::SceneObject* button =
                    Child(game, variant) ? Child(game, variant)->FindChild(name) : nullptr)
                button->SetActiveFlag(!lesson);
    ShowRedoButton(false);  // until a step is taken back
}

// Returns true when the level was refused, after telling the player why nothing opens; the caller
// must then stop. The mode and pack are read from Const, so both must be chosen before the call. A
// number outside 1 to TotalLevel is not checked and passes as playable.
bool UserInterfaceManager::RefuseUnplayableLevel(int level) {
    if (level < 1 || level > Const::TotalLevel) return false;  // the daily level is made whole
    const Const& c = Const::Instance();
    // The answer is a description of what is wrong with the level; an empty one means it can be
    // played.
    const std::string fault = LoadDataManager::LoadFileManager::Instance().LevelFault(
        c.ModeChoose == Const::Mode::Fill, static_cast<int>(c.DifficultyChoose), level);
    if (fault.empty()) return false;
    engine::log::Warn("level {} of pack {} cannot be played ({}); not opened", level,
                      static_cast<int>(c.DifficultyChoose), fault);
    ShowTip("This level cannot be played", "此关卡无法游玩");
    return true;
}

void UserInterfaceManager::CreatePlayPanel() {
    // Never an empty board: a level that cannot be played leads back to its pack's list.
    if (RefuseUnplayableLevel(Const::Instance().CurrentLevel)) {
        // The selection is shown and nothing of the board is built: no buttons, no builder, no
        // clock reset.
        SkipToSelecet();
        return;
    }
    // Every board is laid out here: its buttons are decided here too.
    ShowBoardButtons();
    {
        // The player's story in the log: which board is played.
        const Const& c = Const::Instance();
        const char* mode = c.ModeChoose == Const::Mode::Fill ? "fill" : "line";
        const std::string& pack = _difficultyName[static_cast<std::size_t>(c.DifficultyChoose)];
        if (PlayingDaily())
            engine::log::Info("playing the daily {} level", mode);
        else if (PlayingCodeBoard())
            engine::log::Info("playing the {} board of a code", mode);
        else
            engine::log::Info("playing {} level {} of {}", mode,
                              PlayingEndless() ? endlessNumber_ : c.CurrentLevel, pack);
    }
    // One host serves all later boards. It refers back to this component by handle, not by
    // pointer, so a board that keeps the host cannot keep a dangling reference to the screens.
    if (!boardHost_)
        boardHost_ = std::make_shared<ScreensBoardHost>(HandleOf<UserInterfaceManager>());
    // Each board gets a new object with its own builder, while the host and the clock are reused
    // from board to board.
    auto* builder = world().CreateObject("playPanel")->Attach<CtrlManager::DrawPlayGround>();
    builder->host = boardHost_;
    builder->makeController = CtrlManager::StandardControllers();
    // The clock sits on the screens' own object, not on the board's, and is attached at the first
    // board. Later boards find it and only reset it, so time starts from zero for each of them
    // without a second clock appearing.
    auto* clock = sceneObject()->Get<Stats::LevelClock>();
    if (!clock) clock = sceneObject()->Attach<Stats::LevelClock>();
    clock->Reset();
}

// GameState tells which of the two controllers runs the board: the click manager in a game, the
// teach manager otherwise. So it must still describe the board being removed when this is called.
// With no controller in the world it does nothing.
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
    // A level beyond the newest open one is ignored silently, before the panel is even looked at:
    // with level 5 open, a tap on 6 does nothing and a tap on 5 goes on. A missing panel therefore
    // throws only for an open level.
    if (openLevelNumber < thisNumber) return;
    if (!displayPanel) throw std::invalid_argument("displayPanel: it can not be null");
    // Refused before a panel is switched or CurrentLevel changes, so the player stays on the list
    // with the notice over it.
    if (RefuseUnplayableLevel(thisNumber)) return;
    engine::log::Debug("----- level is {}", thisNumber);
    // The panel passed may be the game panel itself, as when a mode's first tutorial starts. Its
    // day variant is child 1, so this hides it and the theme lines further down must come later to
    // show it again.
    Show(Child(Panel[static_cast<std::size_t>(*displayPanel)].Get(), 1), false);
    Const& c = Const::Instance();
    // Set before the title and the board, as LevelTitle and CreatePlayPanel both read the level
    // from here.
    c.CurrentLevel = thisNumber;
    SwitchPanel(DisplayPanel::GamePanel, Panel, PanelStyle::Skip, true);
    // The game panel's variants are addressed by position.
    engine::SceneObject* game = Panel[static_cast<int>(DisplayPanel::GamePanel)].Get();
    Show(Child(game, 0), GameGlobal::instance().IsNight());
    Show(Child(game, 1), !GameGlobal::instance().IsNight());
    SetTexts(ModeAndLevelTxt, ModeAndLevelTxt_d, LevelTitle());
    GameGlobal::instance().isPromptOver = false;
    CreatePlayPanel();
}

// Opens the level list of the pack last chosen. ShowLevelPanel sets CurrentLevel to -1 on the way,
// so whatever needs the number of the level being left has to read it before this call.
void UserInterfaceManager::SkipToSelecet() {
    SwitchPanel(DisplayPanel::SelectPanel, Panel, PanelStyle::Skip, true);
    const auto pack = static_cast<std::size_t>(Const::Instance().DifficultyChoose);
    selection.ShowLevelPanel(Panel[static_cast<int>(DisplayPanel::SelectPanel)].Get(),
                             static_cast<int>(pack), ModeRecords()[pack]);
    Const::Instance().CanPress = false;
}

void UserInterfaceManager::BackToLevel() {
    // A solved level is left through the completion panel: leaving during the celebration
    // would record the pass against no level and float the panel over the selection.
    if (completion.Completing()) return;
    if (PlayingDaily() || PlayingCodeBoard()) {
        // The daily level and a code's board belong to no pack's grid: back to the start panel.
        RemoveBoardController();
        SwitchPanel(DisplayPanel::StartPanel, Panel, PanelStyle::Skip, true);
        ShowDailyState();
        return;
    }
    SkipToSelecet();
    RemoveBoardController();
    AskInterstitial("GameBackToLevel");
}

// The way out of a solved level, so unlike BackToLevel it does not stop when a completion is
// running. It closes the floating game panel and ends the completion effect before another panel
// is shown.
void UserInterfaceManager::LeaveCompletionPanel() {
    RemoveBoardController();
    SwitchPanel(DisplayPanel::GamePanel, Panel, PanelStyle::Float, false);
    completion.GameCompleteEffect(false);
    if (PlayingDaily()) {
        SwitchPanel(DisplayPanel::StartPanel, Panel, PanelStyle::Skip, true);
        ShowDailyState();
        return;
    }
    SkipToSelecet();
    AskInterstitial("GameBackToLevel");
}

// Ignored while a completion runs and in lessons, which have no click manager to clear.
void UserInterfaceManager::Restart() {
    if (completion.Completing()) return;
    const Const& c = Const::Instance();
    if (c.GameState != Const::GameStyle::Game) return;
    auto* controller = world().FindFirstComponent<CtrlManager::ClickManager>();
    if (!controller) return;
    if (c.ModeChoose == Const::Mode::Line) controller->SetLoopAnimation();
    // Clear takes the strokes and colours back to the laid-out board.
    controller->Clear();
}

// Takes back a step under the same two conditions as RedoBtn: no completion running and a game,
// not a lesson, on the board.
void UserInterfaceManager::GoBackBtn() {
    if (completion.Completing() || Const::Instance().GameState != Const::GameStyle::Game) return;
    engine::log::Debug("----- click to go back");
    if (auto* controller = world().FindFirstComponent<CtrlManager::ClickManager>())
        controller->GoBack();
}

void UserInterfaceManager::RedoBtn() {
    if (completion.Completing() || Const::Instance().GameState != Const::GameStyle::Game) return;
    if (auto* controller = world().FindFirstComponent<CtrlManager::ClickManager>())
        controller->Redo();
}

void UserInterfaceManager::ShowRedoButton(bool shown) {
    engine::SceneObject* game = Panel[static_cast<int>(DisplayPanel::GamePanel)].Get();
    // Set on both theme variants, like the other board buttons, so a theme change in play does not
    // bring back a stale state.
    for (int variant : {0, 1})
        if (engine::SceneObject* button =
                Child(game, variant) ? Child(game, variant)->FindChild("Redo") : nullptr)
            button->SetActiveFlag(shown);
}

void UserInterfaceManager::BtnTeachingPanelOK() {
    Show(TeachingPanel, false);
    // Presses are allowed again once the lesson is acknowledged; SkipToSelecet takes this away
    // when the list comes back.
    Const::Instance().CanPress = true;
}

// Carries the strokes, nodes and numbers over to the new theme by matching colours: whatever wears
// a colour of the old palette gets the same entry of the new one, and other colours are left
// alone. It needs no record of what each object is.
void UserInterfaceManager::RecolourBoard() const {
    const Const& c = Const::Instance();
    const bool night = GameGlobal::instance().IsNight();
    // The old palette is taken as the opposite of the current theme, so this must run after the
    // theme has been switched, and once per switch. Called before it, nothing would match the
    // right palette.
    const CtrlManager::BoardPalette was = CtrlManager::BoardPaletteFor(c.ColorHexIndex, !night);
    const CtrlManager::BoardPalette now = CtrlManager::BoardPaletteFor(c.ColorHexIndex, night);
    // Compares red, green and blue to within 0.001 and leaves alpha out, so a half-faded stroke
    // still matches its theme colour.
    const auto same = [](engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f &&
               std::abs(a.b - b.b) < 1e-3f;
    };
    // Each colour of the theme left becomes its counterpart, keeping its fade.
    const auto follow = [&](engine::Color& colour, engine::Color from, engine::Color to) {
        if (same(colour, from)) colour = to.WithAlpha(colour.a);
    };
    const auto followAll = [&](engine::Color& colour) {
        // At most one replacement may happen. The later pairs are tried only while the colour is
        // unchanged; otherwise a colour just moved to the new palette could equal another old
        // entry and be moved a second time.
        const engine::Color before = colour;
        follow(colour, was.pack, now.pack);
        if (same(before, colour)) follow(colour, was.unvisited, now.unvisited);
        if (same(before, colour)) follow(colour, was.unvisitedEdge, now.unvisitedEdge);
    };
    for (engine::LineView* line : world().FindAllComponents<engine::LineView>(true)) {
        // The two ends are matched separately, since a stroke can run from one colour to another.
        // The hint colour is tried on lines alone, and only when no board colour matched.
        for (engine::Color* end : {&line->startColor, &line->endColor}) {
            const engine::Color before = *end;
            followAll(*end);
            if (same(before, *end)) follow(*end, was.hintStroke, now.hintStroke);
        }
    }
    for (engine::SpriteView* sprite : world().FindAllComponents<engine::SpriteView>(true))
        followAll(sprite->color);
    // A number follows only if it wears the ink chosen for the old pack colour; the new ink is
    // worked out again for the new one.
    for (engine::WorldText* number : world().FindAllComponents<engine::WorldText>(true))
        follow(number->color, CtrlManager::InkOn(was.pack), CtrlManager::InkOn(now.pack));
    if (auto* click = world().FindFirstComponent<CtrlManager::ClickManager>()) click->FollowTheme();
    if (auto* teach = world().FindFirstComponent<CtrlManager::TeachManager>()) teach->FollowTheme();
}

// Works the colours out from the board's state instead of matching old ones as RecolourBoard does:
// which cells the stroke touches, which cell is the start, and the theme.
void UserInterfaceManager::RecolourFillBoard() const {
    const Const& c = Const::Instance();
    const bool night = GameGlobal::instance().IsNight();
    const engine::Color hole =
        night ? engine::Color{0, 0, 0, 1} : engine::Color{87 / 255.0f, 92 / 255.0f, 98 / 255.0f, 1};
    if (engine::SceneObject* holes = world().FindIncludingInactive("TotalSquareManager"))
        for (engine::SceneObject* h : holes->children())
            if (auto* sprite = h->GetInSubtree<engine::SpriteView>(true)) sprite->color = hole;
    // A cell counts as visited when it is an end of some drawn segment. Segments 3-4 and 4-5 give
    // 3, 4 and 5, with the shared 4 entered once. With no segments the list stays empty, and only
    // the start cell is picked out.
    std::vector<int> visited;
    if (engine::SceneObject* lines = world().FindIncludingInactive("TotalLineManager"))
        for (engine::SceneObject* segment : lines->children())
            if (const auto* line = segment->Get<GameClass::AddLine>())
                for (std::size_t k = 0; k < std::min<std::size_t>(2, line->TwoPortList.size()); ++k)
                    if (std::find(visited.begin(), visited.end(), line->TwoPortList[k]) ==
                        visited.end())
                        visited.push_back(line->TwoPortList[k]);
    // Kept within 0 to 8 before it is used to index the disc images.
    const auto colourIndex = static_cast<std::size_t>(std::clamp(c.ColorHexIndex, 0, 8));
    const CtrlManager::BoardPalette palette = CtrlManager::CurrentBoardPalette();
    const engine::Color P = palette.pack;
    const engine::Color G = palette.unvisited;
    const LoadDataManager::LoadingManager* l = LoadDataManager::LoadingManager::Instance;
    engine::SceneObject* cells = world().FindIncludingInactive("TotalFillManager");
    if (!cells) return;
    for (engine::SceneObject* cell : cells->children()) {
        const auto* node = cell->Get<GameClass::AddFillNode>();
        if (!node) continue;
        engine::SpriteView* circle = GameClass::PartSprite(cell, 0);
        engine::SpriteView* face = GameClass::PartSprite(cell, 1);
        const bool isVisited =
            std::find(visited.begin(), visited.end(), node->CurrentIndex) != visited.end();
        // The start cell keeps the pack's colour even when no stroke has reached it.
        const bool isStart = node->OrderValue == 1;
        if (isVisited) {
            if (circle) {
                circle->color = engine::Color::White();
                if (night && l) circle->sprite = l->circleImg[colourIndex];
            }
            if (face) face->color = P;
        } else {
            // By day the face is tinted. By night the circle's image carries the colour instead:
            // the pack's disc for the start, image 0 for an unvisited cell. Without the loading
            // manager the images stay as they are.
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
        // Whatever the branch, a cell ends with its circle hidden and its face shown; the image
        // and colour given to the circle stay on it.
        Show(circle ? circle->sceneObject() : nullptr, false);
        Show(face ? face->sceneObject() : nullptr, true);
    }
}

}  // namespace UIManager
