/*
 * Leads the player from a mode to a pack and on to a level, all within the selection panel.
 * Entering a mode shows its eight packs or, while the mode's tutorial key is not stored, starts
 * level 1 at once; a tap on an open pack fills the level grid, and a tap on a level passes its
 * number to host_. The steps hand the choice on through Const: mode, pack, colour index (the pack
 * number plus one) and CurrentLevel, which is -1 while the list is up. Each step must therefore
 * set these before it calls the next.
 */
#include "game/screens/level_selection.h"

#include <stdexcept>

#include "game/board/animation_manager.h"
#include "game/board/legibility.h"
#include "game/level/game_global.h"
#include "game/level/loading_manager.h"
#include "game/level/person_utlity.h"
#include "game/screens/level_button.h"
#include "game/screens/ui_helpers.h"
#include "game/stats/level_stats.h"
#include "platform/io/preferences.h"
#include "platform/io/resources.h"
#include "platform/tween/tweens.h"
#include "platform/ui/button.h"
#include "platform/ui/layout_rect.h"
#include "servicelib/promo/role_scroll.h"

namespace UIManager {

using DataManager::ConstData::GameGlobal;
using Help::PersonUtlity;
using LoadDataManager::LoadFileManager;

namespace {
// The index is held within 0 to 8, so a stray value gives the nearest colour instead of reading
// past the table. Entry 0 colours closed levels and entry k + 1 belongs to pack k: pack 7 uses
// entry 8.
engine::Color TableColour(int index) {
    return PersonUtlity::String2Color(
        Const::Instance().ColorsHexOfBg[static_cast<std::size_t>(std::clamp(index, 0, 8))]);
}
// The gift of a tenth level, white or in dark ink, whichever stands out more on its disc.
std::shared_ptr<engine::Sprite> GiftOn(engine::Color disc) {
    constexpr engine::Color kGiftInk{0x3A / 255.0f, 0x41 / 255.0f, 0x52 / 255.0f, 1};
    // On equal contrast the white gift is used.
    const bool dark = CtrlManager::ContrastRatio(kGiftInk, disc) >
                      CtrlManager::ContrastRatio(engine::Color::White(), disc);
    return engine::Resources::LoadSprite(dark ? "Sprites/icon/gift_d" : "Sprites/icon/gift");
}
// Null passes through, as it does in TextOf, so a lookup can be nested on a child that may not
// exist and checked once at the end.
engine::LayoutRect* RectOf(engine::SceneObject* object) {
    return object ? object->Get<engine::LayoutRect>() : nullptr;
}
engine::Text* TextOf(engine::SceneObject* object) {
    return object ? object->Get<engine::Text>() : nullptr;
}
constexpr engine::Color kDarkInk{0x2B / 255.0f, 0x31 / 255.0f, 0x40 / 255.0f, 1};
[[noreturn]] void MissingPanel() {
    throw std::invalid_argument("displayPanel: it can not be null");
}
}  // namespace

void LevelSelection::LoadTexts() {
    SetTwinTexts({{UnlockBtnText, UnlockBtnText_d, "OK", "知道了"}});
}

// Changes the heading only; ModeChoose is set separately by the callers' next steps.
void LevelSelection::SetModeName(Const::Mode mode) {
    SetTexts(ModeTxt, ModeTxt_d,
             mode == Const::Mode::Fill ? Pick("Vudo Dodu", "zave") : Pick("Zev Aziz", "razi"));
}

void LevelSelection::EnterFillMode() {
    SetModeName(Const::Mode::Fill);
    EnterDifficultyPanel(Const::Mode::Fill);
}

void LevelSelection::EnterLineMode() {
    SetModeName(Const::Mode::Line);
    EnterDifficultyPanel(Const::Mode::Line);
}

// Pairs each mode with the stored key that tells whether its tutorial was passed.
void LevelSelection::EnterDifficultyPanel(Const::Mode mode) {
    if (mode == Const::Mode::Fill)
        SillyOpration(Const::FillTeach, Const::Mode::Fill);
    else
        SillyOpration(Const::LineTeach, Const::Mode::Line);
}

void LevelSelection::SillyOpration(const std::string& kay, Const::Mode mode) {
    Const& c = Const::Instance();
    // Set before either branch, as the pack list and the level start both depend on the mode.
    c.ModeChoose = mode;
    if (engine::Preferences::Has(kay)) {
        c.ShowLevelOrDifficulty = Const::LevelOrDifficulty::Difficulty;
        host_->SwitchPanel(DisplayPanel::SelectPanel, PanelStyle::Skip, true);
        ShowDifficultyPanel();
        return;
    }
    // The mode's tutorial was never passed: level 1 of Easy starts at once.
    c.DifficultyChoose = Const::Difficulty::Easy;
    // The state a tap on the first pack and its first level would have left: level 1, and colour
    // index 1 for pack 0.
    c.CurrentLevel = 1;
    c.ColorHexIndex = 1;
    host_->SwitchPanel(DisplayPanel::GamePanel, PanelStyle::Skip, true);
    if (mode == Const::Mode::Line) GameGlobal::instance().RefillFirstIntoLevel();
    // The open level and the wanted level are both 1, so the start does not depend on the stored
    // progress. No list was shown, hence the game panel as the place it came from.
    host_->StartLevel(1, 1, DisplayPanel::GamePanel);
}

// Fills the pack list afresh each time it is shown. The theme is read here, so a change made
// during play shows up as soon as the player returns.
void LevelSelection::ShowDifficultyPanel() {
    engine::SceneObject* select = host_->PanelObject(DisplayPanel::SelectPanel);
    engine::SceneObject* night = Child(select, 0);
    engine::SceneObject* day = Child(select, 1);
    engine::SceneObject* shown = GameGlobal::instance().IsNight() ? night : day;
    Show(GameGlobal::instance().IsNight() ? day : night, false);
    Show(shown, true);
    // Inside a theme variant child 0 is the pack list and child 1 the level grid; one is shown and
    // the other hidden, and ShowLevelPanel does the reverse.
    Show(Child(shown, 0), true);
    Show(Child(shown, 1), false);
    const auto& items =
        GameGlobal::instance().IsNight() ? AllDifficultyArray : AllDifficultyArray_d;
    for (int i = 0; i < 8; ++i) {
        engine::SceneObject* item = items[static_cast<std::size_t>(i)].Get();
        if (!item) continue;
        // GetStartPos already moves the item aside, and the animation starts from the place it
        // returns. Neighbours come from opposite sides: item 0 from -700, item 1 from 700.
        const engine::Vec3 p = GetStartPos(item, i);
        Tool::AnimationManager::SkipAnimation(p, 0, item);
    }
    DifficultyTitleUIEffect(Child(Child(shown, 0), 0));
    SetTotalStar();
    ShowDifficultyContent();
}

// Moves the object as well as returning the place: x becomes 700 for an odd index and -700 for an
// even one, and y is kept. An object with a layout rect is moved by its anchor offset, another by
// its position in the parent. The object must not be null.
engine::Vec3 LevelSelection::GetStartPos(engine::SceneObject* object, int index) {
    const float x = index % 2 == 1 ? 700.0f : -700.0f;
    if (auto* rect = RectOf(object)) {
        rect->anchorOffset.x = x;
        return {rect->anchorOffset.x, rect->anchorOffset.y, 0};
    }
    engine::Vec3 p = object->positionInParent();
    p.x = x;
    object->SetPositionInParent(p);
    return p;
}

engine::Vec3 LevelSelection::SetStartPos(engine::SceneObject* object, int index) {
    return GetStartPos(object, index);
}

void LevelSelection::DifficultyTitleUIEffect(engine::SceneObject* title) {
    auto* rect = RectOf(title);
    if (!rect) return;
    // Put back to 800 at each showing, so the title drops to 500 again in a quarter of a second
    // instead of resting where it ended last time.
    rect->anchorOffset.y = 800;
    engine::tweens::AnchorPosY(rect, 500, 0.25f)->Easing(engine::Ease::Linear);
}

// Adds up all the packs, locked ones too, so the total is that of the whole mode: two packs of 200
// levels with 3 and 5 stars give 8 of 400.
Const::Star LevelSelection::GetStar(const LoadDataManager::PackProgress& records) {
    Const::Star star;
    for (const LevelRecord& r : records) {
        star.GetTotal += r.TotalLevel;
        star.GetPass += r.Star;
    }
    return star;
}

void LevelSelection::SetTotalStar() {
    const Const::Star s = GetStar(ModeRecords());
    SetTexts(TotalDifficultyStarTxt, TotalDifficultyStarTxt_d,
             std::to_string(s.GetPass) + "/" + std::to_string(s.GetTotal));
}

void LevelSelection::ShowDifficultyContent() {
    ShowSingleDifficultyContent(ModeRecords());
}

void LevelSelection::ShowGetPass(engine::Text* text, const LevelRecord& record) {
    if (text)
        text->text = std::to_string(record.PassLevel) + "/" + std::to_string(record.TotalLevel);
}

// Writes the eight pack items of the current theme only. The items are reused, so what depends on
// progress is set in both directions: a pack unlocked since the last showing gets its count back
// and loses its lock.
void LevelSelection::ShowSingleDifficultyContent(LoadDataManager::PackProgress& records) {
    const auto& items =
        GameGlobal::instance().IsNight() ? AllDifficultyArray : AllDifficultyArray_d;
    const Stats::LevelStats stats = Stats::LevelStats::Load();
    const Const& c = Const::Instance();
    for (int i = 0; i < 8; ++i) {
        engine::SceneObject* item = items[static_cast<std::size_t>(i)].Get();
        if (!item) continue;
        const LevelRecord& record = records[static_cast<std::size_t>(i)];
        // Levels solved without a hint, once there are any.
        if (auto* noHint = TextOf(Child(item, 4))) {
            // A count of zero leaves the line blank rather than saying "0 without a hint".
            const int count = stats.SolvedWithoutHint(c.ModeChoose == Const::Mode::Fill, i);
            noHint->text = count == 0        ? ""
                           : c.Language == 1 ? std::to_string(count) + " 关未用提示"
                                             : std::to_string(count) + " without a hint";
        }
        if (auto* name = TextOf(Child(item, 1)))
            name->text = host_->DifficultyNames()[static_cast<std::size_t>(i)];
        engine::SceneObject* pass = Child(item, 2);
        // The first pack shows its count without its Lock flag being looked at, so there is a pack
        // to begin with whatever the record says.
        if (i == 0) {
            ShowGetPass(TextOf(pass), record);
        } else if (record.Lock) {
            Show(pass, false);
            Show(Child(item, 3), true);
        } else {
            Show(pass, true);
            ShowGetPass(TextOf(pass), record);
            Show(Child(item, 3), false);
        }
        if (auto* button = item->Get<engine::Button>()) {
            // The list is filled at each showing; without clearing, a second showing would leave
            // two handlers and one tap would open the pack twice.
            button->onTap.Clear();
            // The record is read at the click: the pack list may be shown again before it.
            button->onTap.Add([this, i] {
                ClickSingleDifficultyBtn(ModeRecords()[static_cast<std::size_t>(i)], i,
                                         Const::Instance().ShowPanel);
            });
        }
    }
}

// Sets the same state as tapping through mode, pack and level, and fills the list behind the
// board, so leaving the level finds the right pack. The pack counts from 0 and must be a valid
// index into the records.
void LevelSelection::OpenLevelAsFromList(Const::Mode mode, int pack, int level) {
    SetModeName(mode);
    Const& c = Const::Instance();
    c.ModeChoose = mode;
    c.ShowLevelOrDifficulty = Const::LevelOrDifficulty::Level;
    c.ColorHexIndex = pack + 1;
    c.DifficultyChoose = static_cast<Const::Difficulty>(pack);
    host_->SwitchPanel(DisplayPanel::SelectPanel, PanelStyle::Skip, true);
    engine::SceneObject* select = host_->PanelObject(DisplayPanel::SelectPanel);
    // Comes before the level is started because ShowLevelPanel resets CurrentLevel to -1; the
    // other way round it would wipe the number of the level in play.
    ShowLevelPanel(select, pack, ModeRecords()[static_cast<std::size_t>(pack)]);
    GameGlobal::instance().RefillFirstIntoLevel();
    // The level is passed as its own open level, so it starts even if the pack's progress has not
    // reached it.
    host_->StartLevel(level, level, DisplayPanel::SelectPanel);
}

void LevelSelection::ClickSingleDifficultyBtn(const LevelRecord& record, int index,
                                              std::optional<DisplayPanel> displayPanel) {
    if (!displayPanel) MissingPanel();
    engine::SceneObject* parent = host_->PanelObject(*displayPanel);
    // A locked pack only raises the message: mode, pack and colour stay as they were. For an open
    // one the colour index is the pack plus one, so pack 2 uses colour 3.
    if (record.Lock) {
        SetSentences(ThemeVariant(parent), index);
    } else {
        Const& c = Const::Instance();
        c.ShowLevelOrDifficulty = Const::LevelOrDifficulty::Level;
        c.ColorHexIndex = index + 1;
        c.DifficultyChoose = static_cast<Const::Difficulty>(index);
        ShowLevelPanel(parent, index, record);
    }
    GameGlobal::instance().RefillFirstIntoLevel();
}

// Turns each backslash followed by the letter n into a real line break: the four characters a\nb
// become three. Other backslashes are copied unchanged, including one at the very end, where there
// is no next character to test.
std::string LevelSelection::MakeNewLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '\\' && k + 1 < text.size() && text[k + 1] == 'n') {
            out += '\n';
            ++k;
        } else {
            out += text[k];
        }
    }
    return out;
}

void LevelSelection::SetSentences(engine::SceneObject* superParent, int index) {
    engine::SceneObject* message = Child(superParent, 2);
    // The message names the pack before the locked one, so the first pack, with none before it,
    // gets no message. Index 3 names pack 2.
    if (!message || index < 1) return;
    Show(message, true);
    engine::SceneObject* box = Child(message, 0);
    if (auto* title = TextOf(Child(box, 0))) title->text = Chinese() ? "未解锁" : "LOCKED";
    const std::string& previous = host_->DifficultyNames()[static_cast<std::size_t>(index - 1)];
    // The break is written with a doubled backslash, so it is still two characters here and
    // becomes a line break only in MakeNewLine below.
    const std::string format = Chinese()
                                   ? "去解锁，需要\\n完成100个<color=#FF0000>{0}</color>级别关卡。"
                                   : "To unlock, you need to\\n complete 100 levels in "
                                     "<color=#FF0000>{0}</color>.";
    std::string text = format;
    // Both sentences must contain {0}. In one without it the search would find nothing and replace
    // would throw.
    text.replace(text.find("{0}"), 3, previous);
    if (auto* body = TextOf(Child(box, 1))) body->text = MakeNewLine(text);
}

// Closed in both theme variants, so a message opened before a theme change does not stay behind in
// the hidden one.
void LevelSelection::CloseUnLock() {
    engine::SceneObject* panel = host_->PanelObject(Const::Instance().ShowPanel);
    Show(Child(Child(panel, 0), 2), false);
    Show(Child(Child(panel, 1), 2), false);
}

// Fills the grid for one pack and shows it in place of the pack list. DifficultyChoose and
// ColorHexIndex must already be those of this pack: the carousel's first page and the lit dot are
// taken from them, not from the index.
void LevelSelection::ShowLevelPanel(engine::SceneObject* parent, int index,
                                    const LevelRecord& record) {
    Const& c = Const::Instance();
    // No level is chosen while the list is up; initialPage below relies on this to fall back on
    // the newest open level.
    c.CurrentLevel = -1;
    c.ShowLevelOrDifficulty = Const::LevelOrDifficulty::Level;
    engine::SceneObject* variant = ThemeVariant(parent);
    // The theme may have changed while a level was played.
    Show(Child(parent, GameGlobal::instance().IsNight() ? 1 : 0), false);
    Show(variant, true);
    Show(Child(variant, 0), false);
    engine::SceneObject* grid = Child(variant, 1);
    SetTexts(DifficultyTxt, DifficultyTxt_d,
             host_->DifficultyNames()[static_cast<std::size_t>(index)]);
    SetTexts(OneDifficultyStarTxt, OneDifficultyStarTxt_d,
             std::to_string(record.Star) + "/" + std::to_string(record.TotalLevel));
    engine::SceneObject* scroller = Child(grid, 1);
    engine::SceneObject* pages = Child(scroller, 0);
    auto* roles = scroller ? scroller->Get<VantorLib::RoleScroll>() : nullptr;
    // The carousel drops its subscribers whenever it is disabled, so it is shown after this.
    Show(grid, false);
    if (roles) {
        // Evaluated when the carousel asks, not now, so it reads Const afresh and captures
        // nothing. A chosen level decides the page; with -1 the pack's open level does.
        roles->initialPage = [] {
            const Const& k = Const::Instance();
            const int level =
                k.CurrentLevel >= 0
                    ? k.CurrentLevel
                    : ModeRecords()[static_cast<std::size_t>(k.DifficultyChoose)].OpenLevel;
            return VantorLib::RoleScroll::PageOfLevel(level);
        };
    }
    Show(grid, true);
    // Subscribed after the grid is shown. Hiding it dropped the handler of the previous showing,
    // so there is one handler however often the list is opened.
    if (roles) roles->PageChanged.Subscribe([this](int page) { PageChanged(page); });
    // The dot of the page that holds the newest open level; a pack passed to its end (open
    // level 201) shows its last page, as the carousel does.
    PageChanged(VantorLib::RoleScroll::PageOfLevel(record.OpenLevel));
    host_->LevelGridShown();

    const engine::Color packColour = TableColour(index + 1);
    const LoadDataManager::LoadingManager* l = LoadDataManager::LoadingManager::Instance;
    const LoadDataManager::LoadFileManager& store = LoadDataManager::LoadFileManager::Instance();
    // Kept within the known packs because it indexes the lists of faults below.
    const auto pack = static_cast<std::size_t>(
        std::clamp(index, 0, LoadDataManager::LoadFileManager::PackCount - 1));
    for (int p = 0; p < PageCount; ++p) {
        engine::SceneObject* page = Child(pages, p);
        for (int s = 0; s < LevelsPerPage; ++s) {
            engine::SceneObject* button = Child(page, s);
            if (!button) continue;
            // Levels count from 1 and run on across pages: slot 0 of page 0 is level 1, and slot 0
            // of page 1 is LevelsPerPage + 1.
            const int n = LevelsPerPage * p + s + 1;
            button->name = "Level_" + std::to_string(n);
            auto* level = button->Get<LevelButton>();
            // The button component and its handler are attached once, at the first filling. Later
            // fillings only refresh the numbers; adding the handler again would start a level
            // several times from one tap.
            if (!level) {
                level = button->Attach<LevelButton>();
                level->buttonAct.push_back(
                    [this](int open, int number, std::optional<DisplayPanel> panel) {
                        host_->StartLevel(open, number, panel);
                    });
            }
            level->btnIndex = n;
            // The pack's real progress is passed even for a level shown locked because of a fault,
            // so the tap still reaches the check that explains it.
            level->openLevelNumber = record.OpenLevel;
            level->ShowPanel = c.ShowPanel;

            auto* image = button->Get<engine::Image>();
            engine::SceneObject* number = Child(button, 0);
            engine::SceneObject* passed = Child(button, 1);
            engine::SceneObject* tenth = Child(button, 2);
            // A level refused when its pack was read shows locked; a tap says why.
            const auto& faults =
                c.ModeChoose == Const::Mode::Fill ? store.FillFaults[pack] : store.LineFaults[pack];
            // The faults are listed from 0, so level n is entry n - 1. Both conditions are needed:
            // reached by the player and readable.
            const bool open =
                n <= record.OpenLevel && faults[static_cast<std::size_t>(n - 1)].empty();
            if (auto* t = TextOf(number)) {
                t->text = std::to_string(n);
                // Dark ink reads best on the grey and the yellow discs, white on the others.
                t->color = !open || index == 0 ? kDarkInk : engine::Color::White();
            }
            // By night the disc is the stored colour's drawn disc, by day the white disc tinted.
            const engine::Color disc = open ? packColour : TableColour(0);
            if (auto* mark = tenth ? tenth->Get<engine::Image>() : nullptr)
                mark->sprite = GiftOn(disc);
            if (image) {
                if (GameGlobal::instance().IsNight()) {
                    if (l)
                        image->sprite =
                            l->circleImg[open ? static_cast<std::size_t>(index + 1) : 0];
                    image->color = engine::Color::White();
                } else {
                    image->color = disc;
                }
            }
            // A closed level has no pass mark, and a closed tenth one shows the gift instead of
            // its number. The buttons serve every pack in turn, so number and gift are both set
            // again rather than left from the last one.
            if (!open) {
                Show(passed, false);
                if (n % 10 == 0) {
                    Show(number, false);
                    Show(tenth, true);
                }
            } else {
                Show(passed, n <= record.PassLevel);
                if (n % 10 == 0) {
                    // Among open tenth levels only the newest keeps the gift: with level 20 open,
                    // 20 shows the gift while 10 shows its number again.
                    const bool gift = n == record.OpenLevel;
                    Show(number, !gift);
                    Show(tenth, gift);
                }
            }
        }
    }
}

// Lights the dot of the given page and puts the others of this theme back to grey. It is called by
// the carousel as well as by ShowLevelPanel, and takes the colour from ColorHexIndex, which must
// be set by then. A page outside the range lights no dot.
void LevelSelection::PageChanged(int index) {
    const auto& dots = GameGlobal::instance().IsNight() ? PageArray : PageArray_d;
    const engine::Color rest = GameGlobal::instance().IsNight()
                                   ? PersonUtlity::String2Color("8B8B8B")
                                   : engine::Color{165 / 255.0f, 165 / 255.0f, 165 / 255.0f, 1};
    const engine::Color lit = TableColour(Const::Instance().ColorHexIndex);
    for (int k = 0; k < PageCount; ++k)
        if (auto* dot = dots[static_cast<std::size_t>(k)].Get())
            dot->color = k == index ? lit : rest;
}

// Goes back one step at a time: from the level grid to the pack list, and from the pack list to
// the start panel. ShowLevelOrDifficulty tells which of the two is up, so each method that shows
// one has to keep it right.
void LevelSelection::PressDifficultyPanelBackBtn() {
    Const& c = Const::Instance();
    if (c.ShowLevelOrDifficulty == Const::LevelOrDifficulty::Difficulty) {
        host_->SwitchPanel(DisplayPanel::StartPanel, PanelStyle::Skip, true);
    } else {
        c.ShowLevelOrDifficulty = Const::LevelOrDifficulty::Difficulty;
        c.CurrentLevel = -1;
        ShowDifficultyPanel();
    }
}

}  // namespace UIManager
