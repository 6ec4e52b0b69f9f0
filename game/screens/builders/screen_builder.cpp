// The screens of the start scene and the menus: start, settings and selection panels.
#include "game/screens/builders/screen_builder.h"

#include <string>

#include "game/daily/daily_puzzle.h"
#include "game/level/person_utlity.h"
#include "game/screens/board_resume.h"
#include "game/screens/builders/screen_parts.h"
#include "game/screens/consent_panel.h"
#include "game/screens/persistent/my_game_timer.h"
#include "game/screens/persistent/sound_controller.h"
#include "game/screens/promotions.h"
#include "game/screens/share.h"
#include "game/screens/user_interface_manager.h"
#include "platform/core/world.h"
#include "platform/io/paths.h"
#include "platform/io/resources.h"
#include "platform/render/camera.h"
#include "platform/render/particle_burst.h"
#include "platform/render/sprite_view.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_rect.h"
#include "servicelib/promo/adapt_screen.h"
#include "servicelib/promo/more_game.h"
#include "servicelib/promo/role_scroll.h"

namespace UIManager {

using namespace parts;
using U = UserInterfaceManager;

namespace {
// Builds the interface in code: BuildScreens creates the scene objects, the canvas and the
// controller, then passes a bare panel or the canvas to each build function, which adds the
// widgets and stores references to them in the controller's fields. The start, settings and
// selection panels are filled here. Themed parts are made by a loop whose first pass is night and
// second is day, and the results go to field pairs such as Logo and Logo_d. The canvas stays
// inactive until the tree and its references exist, so the order of steps in BuildScreens matters.
constexpr int kPanelCount = UserInterfaceManager::PanelCount;

// Hands out the table by reference, so the confetti loop in BuildScreens can index it on every
// pass without copying nine strings. That loop reads entries 1 to 8 and passes over entry 0.
const std::array<std::string, 9>& ConstDataParameterColours() {
    return Const::Instance().ColorsHexOfBg;
}

// The daily puzzle under the modes: a button per mode, the streak and a dot per day of the
// last 30 (lit on a day with a solved daily level).
void DailyRow(U& u, engine::SceneObject* variant, bool night) {
    engine::SceneObject* row = Node(variant, "Daily", kCentre, {640, 200}, {0, -360});
    // Index 0 is the fill mode and index 1 the line mode, here as well as in the button names, the
    // x offsets and DailyBtnTxt. Swapping the order in one place would put a caption on the wrong
    // button.
    const std::function<void()> enter[2] = {Call(&u, &U::EnterDailyFill),
                                            Call(&u, &U::EnterDailyLine)};
    for (std::size_t m = 0; m < 2; ++m)
        (night ? u.DailyBtnTxt : u.DailyBtnTxt_d)[m] = Ref(PillButton(
            row, m == 0 ? "DailyFill" : "DailyLine", "ui/" + ThemePrefix(night) + "button_alt",
            {m == 0 ? -150.0f : 150.0f, 50}, {280, 84}, Ink(night), enter[m]));
    (night ? u.StreakTxt : u.StreakTxt_d) =
        Ref(Txt(row, "Streak", kCentre, {600, 40}, {0, -16}, 26, SoftInk(night)));
    engine::SceneObject* days = Node(row, "Calendar", kCentre, {600, 24}, {0, -56});
    // Half of the 29 steps between 30 dots is 14.5, which centres the row: dot 0 lies at -14.5 *
    // 19 = -275.5 and dot 29 at +275.5. With dots 14 wide the row takes 565 of the 600 units.
    // Another number of days needs a new offset and the same change in the CalendarDays arrays.
    for (int d = 0; d < 30; ++d)
        (night ? u.CalendarDays : u.CalendarDays_d)[static_cast<std::size_t>(d)] =
            Ref(Img(days, "Day" + std::to_string(d), "ui/dot", kCentre, {14, 14},
                    {(d - 14.5f) * 19.0f, 0}));
}
}  // namespace

namespace build {

// Both variants are complete copies with their own buttons and click handlers, and neither is
// switched off here. A button added to one pass of the loop therefore appears in both themes,
// while its reference has to go to the field of the matching theme.
void StartPanel(U& u, engine::SceneObject* panel) {
    for (int v = 0; v < 2; ++v) {
        const bool night = v == 0;
        engine::SceneObject* variant = Fill(panel, night ? "Panel_n" : "Panel_d");
        engine::Image* logo = Img(variant, "Logo", "", {0.5f, 0.75f}, {640, 260}, {0, 69});
        (night ? u.Logo : u.Logo_d) = Ref(logo);
        engine::SceneObject* top = Fill(variant, "Buttons");
        IconButton(top, "Rank", "rank", night, kBottom, {-130, kAboveBanner + 55}, 110,
                   Call(&u, &U::ClickRankBtn));
        IconButton(top, "Setting", "settings", night, kBottom, {130, kAboveBanner + 55}, 110,
                   CallOn(&u, &U::settings, &SettingsPanel::ShowSetting));
        IconButton(top, "Code", "code", night, kBottom, {0, kAboveBanner + 55}, 110,
                   CallOn(&u, &U::codeEntry, &CodeEntryPanel::Show));
        engine::SceneObject* modes = Fill(variant, "Modes");
        Fill(modes, "Shadow");
        Fill(modes, "Glow");
        const char* art[2] = {"ui/mode_fill", "ui/mode_line"};
        // Same order as the art table and the modeBtns fields: fill first, line second. These
        // handlers go to the level selection, while the daily buttons further down call the
        // controller itself.
        const std::function<void()> enter[2] = {
            CallOn(&u, &U::selection, &LevelSelection::EnterFillMode),
            CallOn(&u, &U::selection, &LevelSelection::EnterLineMode)};
        for (int m = 0; m < 2; ++m) {
            // The two buttons are 250 wide and centred at -136 and +136, so the left one covers
            // -261 to -11 and the right one 11 to 261, with 22 units between them that belong to
            // neither.
            engine::SceneObject* button = Node(modes, m == 0 ? "FillMode" : "LineMode", kCentre,
                                               {250, 330}, {m == 0 ? -136.0f : 136.0f, -90});
            // The node has no picture of its own. A fully transparent image gives the click an
            // area as large as the node, so the icon, the caption and the space between them act
            // as one button.
            auto* hit = button->Attach<engine::Image>();
            hit->color = engine::Color::Clear();
            Clicks(button, enter[m]);
            // The field below keeps the disc's object, not the button around it: changing modeBtns
            // affects the picture and its children, while the caption and the click area stay as
            // they are.
            engine::Image* disc = Img(button, "Icon", art[m], kTop, {240, 240}, {0, -120});
            (night ? u.modeBtns : u.modeBtns_d)[static_cast<std::size_t>(m)] =
                Ref(disc->sceneObject());
            engine::Text* caption =
                Txt(button, "Caption", kBottom, {300, 60}, {0, 30}, 36, Ink(night));
            (night ? u.ModeLanguageArray : u.ModeLanguageArray_d)[static_cast<std::size_t>(m)] =
                Ref(caption);
        }
        DailyRow(u, variant, night);
        // The player is told at once when nothing they do can be kept: at the top, above the
        // logo, clear of the modes and the daily row.
        if (const std::string& problem = engine::paths::DataFolderProblem(); !problem.empty()) {
            // The folder is checked while the panel is being built, once per variant, so this code
            // shows no notice for a problem that begins later. No controller field refers to the
            // text, and it is written here in English.
            engine::Text* notice =
                Txt(variant, "SaveNotice", kTop, {640, 100}, {0, -62}, 26, Ink(night));
            notice->text =
                "Progress will not be saved: the data folder cannot be written (" + problem + ")";
        }
    }
}

// Unlike the start panel, this one has a single set of buttons for both themes. Only the titles,
// the labels, the key help and the language pop-up exist twice, so the shared button images are
// kept in fields or in themedIcons, where a change of theme can reach them.
void SettingPanel(U& u, engine::SceneObject* panel) {
    engine::SceneObject* bar = Node(panel, "TitleBar", kCentre, {600, 100}, {0, 500});
    // Both titles lie in the same place and outside Panel_n and Panel_d, so switching those two
    // objects does not hide either title. SettingTxt and SettingTxt_d have to be switched on their
    // own.
    u.settings.SettingTxt = Ref(Txt(bar, "SettingTxt", kCentre, {600, 100}, {}, 56, Ink(true)));
    u.settings.SettingTxt_d =
        Ref(Txt(bar, "SettingTxt_d", kCentre, {600, 100}, {}, 56, Ink(false)));
    // Makes one 120 by 120 button and returns the reference to its image. It captures the locals
    // by reference, which is fine only because it is called before this function returns; the
    // handler passed in is moved on to the button.
    auto image = [&](const char* name, float x, float y, std::function<void()> fn) {
        engine::Image* i = Img(panel, name, "", kCentre, {120, 120}, {x, y});
        Clicks(i->sceneObject(), std::move(fn));
        return Ref(i);
    };
    u.settings.backBtnImg = Ref(Img(panel, "Back", "", kTopLeft, {100, 100}, {80, -80}));
    Clicks(u.settings.backBtnImg->sceneObject(),
           CallOn(&u, &U::settings, &SettingsPanel::PressBtnFromSettingToStart));
    u.settings.musicBtnImg =
        image("Music", -210, 200, CallOn(&u, &U::settings, &SettingsPanel::PressMusic));
    u.settings.commentBtnImg =
        image("Comment", -70, 200, CallOn(&u, &U::settings, &SettingsPanel::PressRating));
    u.settings.languageBtnImg =
        image("Language", 70, 200, CallOn(&u, &U::settings, &SettingsPanel::ChangeLanguage));
    // This handler holds a plain pointer to the world, because opening the other games needs no
    // controller. The world has to outlive the button.
    u.settings.moreGameBtnImg =
        image("MoreGame", 210, 200, [w = &panel->world()] { OpenMoreGames(*w); });
    u.settings.moreGameBtnImg->sceneObject()->Attach<VantorLib::MoreGame>();
    // themedIcons pairs an image with the base name of its icon. Entries are appended, so building
    // this panel twice for the same controller would list the icons twice.
    u.settings.themedIcons.emplace_back(
        image("Share", -70, 40, CallOn(&u, &U::settings, &SettingsPanel::PressShare)), "share");
    u.settings.themedIcons.emplace_back(
        image("Theme", 70, 40, CallOn(&u, &U::settings, &SettingsPanel::ChangeSceneType)), "theme");
    u.settings.resumeBtnImg =
        image("Resume", 210, 40, CallOn(&u, &U::settings, &SettingsPanel::PressResume));
    // The resume image is held twice: as resumeBtnImg for the switch itself and here for its
    // themed icon. Both refer to the same object, so a new image has to replace both.
    u.settings.themedIcons.emplace_back(u.settings.resumeBtnImg, "play");
    u.settings.cuesBtnImg =
        image("ColourCues", -210, 40, CallOn(&u, &U::settings, &SettingsPanel::PressColourCues));
    AddConsentSettingsEntry(panel);
    // A switch that is off is struck through, not only faded.
    for (const ImageRef& onOff : {u.settings.cuesBtnImg, u.settings.resumeBtnImg}) {
        // The bar is a child of its button and follows it. Turned by 45 degrees, 128 by 12 units
        // take about (128 + 12) * 0.707 = 99 units each way, which stays inside the 120 of the
        // button. It starts hidden, so until it is activated the switch looks on. The loop needs
        // both image fields to be set already.
        engine::Image* strike = Img(onOff->sceneObject(), "Off", "", kCentre, {128, 12});
        strike->sceneObject()->SetRotationInParent(-45);
        strike->sceneObject()->SetActiveFlag(false);
    }
    // A label under each button, in the theme's ink (the panel's theme switch shows one set).
    const engine::Vec2 buttons[U::SettingLabelCount] = {
        {-210, 200}, {-70, 200}, {70, 200}, {210, 200}, {-70, 40}, {70, 40}, {-210, 40}, {210, 40}};
    for (int v = 0; v < 2; ++v) {
        const bool night = v == 0;
        engine::SceneObject* labels = Fill(panel, night ? "Panel_n" : "Panel_d");
        // The label index follows the positions table, not the screen from left to right: music,
        // comment, language, more games, share, theme, colour cues, resume. The positions repeat
        // those given to the buttons above, so a moved button needs its entry moved too. A label
        // sits 78 below its button's centre: for y = 200 the button ends at 140 and the label,
        // centred at 122 and 34 high, begins at 139.
        for (std::size_t k = 0; k < U::SettingLabelCount; ++k)
            (night ? u.settings.settingLabels : u.settings.settingLabels_d)[k] =
                Ref(Txt(labels, "Label" + std::to_string(k), kCentre, {136, 34},
                        {buttons[k].x, buttons[k].y - 78}, 22, SoftInk(night)));
        (night ? u.settings.keyHelp : u.settings.keyHelp_d) =
            Ref(Txt(labels, "Keys", kCentre, {600, 250}, {0, -200}, 24, SoftInk(night)));
        // Only the night labels start active. The two sets cover the same places and would be
        // drawn over each other if both were on.
        labels->SetActiveFlag(night);
    }

    // The language pop-up is added to the panel after the buttons and labels, so it is drawn over
    // them. Each theme has its own pop-up with its own pair of check marks, and a change of
    // language has to keep both pairs in step.
    for (int v = 0; v < 2; ++v) {
        const bool night = v == 0;
        engine::SceneObject* popup = Fill(panel, night ? "LanguagePanel_n" : "LanguagePanel_d");
        Overlay(popup, night);
        engine::SceneObject* box =
            Img(popup, "Box", "ui/" + ThemePrefix(night) + "dialog", kCentre, {600, 440})
                ->sceneObject();
        box->Get<engine::Image>()->catchesPointer = true;
        (night ? u.settings.languageText : u.settings.languageText_d) =
            Ref(Txt(box, "Title", kCentre, {500, 80}, {0, 150}, 44, Ink(night)));
        // Each language is named in its own script, so a player can find it whatever language is
        // in use. These two captions are set here and given no controller field.
        const char* labels[2] = {"English", "中文"};
        for (int k = 0; k < 2; ++k) {
            engine::Image* row =
                Img(box, k == 0 ? "English" : "Chinese", "ui/" + ThemePrefix(night) + "button_alt",
                    kCentre, {420, 96}, {0, k == 0 ? 30.0f : -90.0f});
            Clicks(row->sceneObject(),
                   k == 0 ? CallOn(&u, &U::settings, &SettingsPanel::ChangeLanguageToEnglish)
                          : CallOn(&u, &U::settings, &SettingsPanel::ChangeLanguageToChinese));
            Txt(row->sceneObject(), "Text", kCentre, {300, 80}, {-30, 0}, 34, Ink(night));
            // Child 0 is the text because it is the first thing added to the row, and the check
            // mark follows it. A child created before the text would take its index, and Get would
            // then look for a text on the wrong object.
            row->sceneObject()->GetChild(0)->Get<engine::Text>()->text = labels[k];
            engine::Image* mark =
                Img(row->sceneObject(), "Mark", "icon/" + ThemePrefix(night) + "check", kCentre,
                    {64, 64}, {160, 0});
            // Picks one of four fields by language and theme; the reference lets the single
            // assignment below write to the chosen one. Both marks are left active here, so the
            // current language still has to be applied to them.
            Obj& field = k == 0 ? (night ? u.settings.languageDotEn : u.settings.languageDotEn_d)
                                : (night ? u.settings.languageDotCn : u.settings.languageDotCn_d);
            field = Ref(mark->sceneObject());
        }
        IconButton(box, "Close", "close", night, kTopRight, {-40, -40}, 72,
                   CallOn(&u, &U::settings, &SettingsPanel::LanguagePanelClose));
        (night ? u.settings.languageChangePanel : u.settings.languageChangePanel_d) = Ref(popup);
        popup->SetActiveFlag(false);
    }
}

// Each variant holds three layers in drawing order: the pack list, the level grid and the locked
// message. The list starts visible and the other two hidden. The layers sit inside the variants,
// so showing the grid or the message has to be done in the variant of the theme in use.
void SelectPanel(U& u, engine::SceneObject* panel) {
    for (int v = 0; v < 2; ++v) {
        const bool night = v == 0;
        const std::string t = ThemePrefix(night);
        engine::SceneObject* variant = Fill(panel, night ? "Panel_n" : "Panel_d");

        // The pack list.
        engine::SceneObject* list = Fill(variant, "PackList");
        engine::SceneObject* title = Node(list, "Title", kCentre, {600, 130}, {0, 500});
        (night ? u.selection.ModeTxt : u.selection.ModeTxt_d) =
            Ref(Txt(title, "ModeTxt", kCentre, {600, 70}, {0, 25}, 52, Ink(night)));
        // The star ends at -95 + 20 = -75 and the left-aligned number begins at 30 - 100 = -70.
        // The gap stays 5 units however many digits the total has, which centred text would not
        // give.
        Img(title, "Star", "icon/star_small", kCentre, {40, 40}, {-95, -38});
        (night ? u.selection.TotalDifficultyStarTxt : u.selection.TotalDifficultyStarTxt_d) =
            Ref(Txt(title, "Stars", kCentre, {200, 50}, {30, -38}, 30, SoftInk(night),
                    engine::TextPlacement::MiddleLeft));
        // Eight rows are set 122 apart from y = 370 down to 370 - 7 * 122 = -484; at 110 high they
        // leave 12 units between them. The icons count from 1 while the index counts from 0, so
        // row 0 shows q1 and row 7 shows q8.
        for (int i = 0; i < 8; ++i) {
            engine::Image* item = Img(list, "Pack" + std::to_string(i), "ui/" + t + "pack_item",
                                      kCentre, {640, 110}, {0, 370.0f - 122.0f * i});
            engine::SceneObject* o = item->sceneObject();
            item->catchesPointer = true;
            // The button gets no handler here. The item is handed over in pack order through
            // AllDifficultyArray, and its texts and lock have no fields of their own, so they are
            // reached through the item. Renaming or reordering these children can break code that
            // looks them up.
            o->Attach<engine::Button>();
            Img(o, "Disc", "icon/q" + std::to_string(i + 1), kCentre, {64, 64}, {-255, 0});
            Txt(o, "Name", kCentre, {300, 70}, {-60, 0}, 38, Ink(night),
                engine::TextPlacement::MiddleLeft);
            Txt(o, "Pass", kCentre, {200, 60}, {180, 0}, 32, SoftInk(night),
                engine::TextPlacement::MiddleRight);
            // The first pack is never locked.
            Img(o, "Lock", "icon/" + t + "lock", kCentre, {72, 72}, {250, 0})
                ->sceneObject()
                ->SetActiveFlag(i > 0);
            // Its right edge, 150 + 130 = 280, is the same as that of the pass count, 180 + 100,
            // so the two right-aligned lines end together.
            Txt(o, "NoHint", kCentre, {260, 30}, {150, -38}, 22, SoftInk(night),
                engine::TextPlacement::MiddleRight);
            (night ? u.selection.AllDifficultyArray
                   : u.selection.AllDifficultyArray_d)[static_cast<std::size_t>(i)] = Ref(o);
        }
        // The list and the level grid send their back buttons to the same handler, which has to
        // work out from the selection's state which of the two is being left.
        IconButton(list, "Back", "back", night, kTopLeft, {80, -80}, 100,
                   CallOn(&u, &U::selection, &LevelSelection::PressDifficultyPanelBackBtn));

        // The level grid of one pack on the carousel.
        engine::SceneObject* grid = Fill(variant, "LevelGrid");
        engine::SceneObject* header = Node(grid, "Header", kTop, {600, 140}, {0, -90});
        (night ? u.selection.DifficultyTxt : u.selection.DifficultyTxt_d) =
            Ref(Txt(header, "Name", kCentre, {500, 70}, {0, 20}, 50, Ink(night)));
        Img(header, "Star", "icon/star_small", kCentre, {40, 40}, {-85, -40});
        (night ? u.selection.OneDifficultyStarTxt : u.selection.OneDifficultyStarTxt_d) =
            Ref(Txt(header, "Stars", kCentre, {200, 50}, {40, -40}, 30, SoftInk(night),
                    engine::TextPlacement::MiddleLeft));
        // The carousel's drag area ends above the banner strip (its last row of levels lies
        // inside it).
        engine::SceneObject* scroller = Node(grid, "Scroll", kCentre, {750, 960}, {0, -40});
        // The transparent image gives the scroller a surface for drags that start between the
        // level buttons.
        auto* area = scroller->Attach<engine::Image>();
        area->color = engine::Color::Clear();
        auto* roles = scroller->Attach<VantorLib::RoleScroll>();
        // The sound controller is looked up at the moment of the tap, not stored, so a tap while
        // none exists is silent instead of using a dead pointer. It also keeps the game's sound
        // class out of the carousel component.
        roles->tapSound = [] {
            if (SoundController* s = SoundController::instance) s->PlayButtonClicked();
        };
        engine::SceneObject* pages = Fill(scroller, "Pages");
        for (int p = 0; p < UserInterfaceManager::PageCount; ++p) {
            // Pages stand side by side 810 apart, wider than the 750 of the drag area. With page 0
            // centred, page 1 begins at 810 - 405 = 405, beyond the area's edge at 375, so a
            // resting page shows nothing of its neighbour inside the area.
            engine::SceneObject* page =
                Node(pages, "Page" + std::to_string(p), kCentre, {810, 1098}, {810.0f * p, 0});
            for (int s = 0; s < UserInterfaceManager::LevelsPerPage; ++s) {
                // Five levels to a row, filled from the top left. Level index 7 gives column 2 and
                // row 1, so it stands at x = 0 and y = 487 - 125 = 362.
                const int col = s % 5, row = s / 5;
                // All the buttons share the name "Level", so a level is told apart by its position
                // among the page's children. That makes the creation order part of the contract:
                // child s of page p is the level at index p * LevelsPerPage + s of the carousel.
                engine::Image* button =
                    Img(page, "Level", night ? "icon/q0" : "ui/level_d", kCentre, {104, 104},
                        {(col - 2) * 140.0f, 487.0f - row * 125.0f});
                button->catchesPointer = true;
                engine::SceneObject* b = button->sceneObject();
                // The number has the same dark ink in both themes, unlike the other texts, which
                // take theirs from Ink(night).
                Txt(b, "Number", kCentre, {104, 104}, {0, 0}, 38,
                    engine::Color{0x2B / 255.0f, 0x31 / 255.0f, 0x40 / 255.0f, 1});
                Img(b, "Passed", "icon/passed", kCentre, {44, 44}, {36, -36});
                Img(b, "Gift", "icon/gift", kCentre, {64, 64}, {0, 0})
                    ->sceneObject()
                    ->SetActiveFlag(false);
            }
            // Pages are registered in index order, the same order as the dots in PageArray, so one
            // page index serves both.
            roles->roles.push_back(page->GetHandle());
        }
        // Above the banner strip, which covers the bottom of every screen once it shows.
        engine::SceneObject* dots = Node(grid, "Dots", kBottom, {300, 40}, {0, 150});
        // The offset k - 2 centres five dots, from -88 to +88. With another page count the row
        // would be off centre and need a new offset.
        for (int k = 0; k < UserInterfaceManager::PageCount; ++k)
            (night ? u.selection.PageArray : u.selection.PageArray_d)[static_cast<std::size_t>(k)] =
                Ref(Img(dots, "Dot", "ui/dot", kCentre, {24, 24}, {(k - 2) * 44.0f, 0}));
        IconButton(grid, "Back", "back", night, kTopLeft, {80, -80}, 100,
                   CallOn(&u, &U::selection, &LevelSelection::PressDifficultyPanelBackBtn));
        // Past the pack's 200th level: its levels go on ("More levels"), shown once all passed.
        engine::SceneObject* more = Node(grid, "MoreLevels", kTopRight, {200, 76}, {-120, -80});
        (night ? u.MoreLevelsTxt : u.MoreLevelsTxt_d) =
            Ref(PillButton(more, "More", "ui/button", {0, 0}, {200, 76}, engine::Color::White(),
                           Call(&u, &U::PressMoreLevels)));
        (night ? u.MoreLevelsBtn : u.MoreLevelsBtn_d) = Ref(more);
        // Hides the node around the pill, so the caption and the click area go with it;
        // MoreLevelsBtn refers to this node and MoreLevelsTxt to the caption.
        more->SetActiveFlag(false);
        grid->SetActiveFlag(false);

        // The locked-pack message.
        engine::SceneObject* message = Fill(variant, "Locked");
        // The message comes after the list and the grid in the variant, so its dimming layer
        // covers whichever of them is showing.
        DimOn(message, night);
        engine::SceneObject* box =
            Img(message, "Box", "ui/" + t + "dialog", kCentre, {600, 440})->sceneObject();
        box->Get<engine::Image>()->catchesPointer = true;
        Txt(box, "Title", kCentre, {520, 80}, {0, 140}, 44, Ink(night));
        Txt(box, "Message", kCentre, {520, 170}, {0, 20}, 32, Ink(night));
        (night ? u.selection.UnlockBtnText : u.selection.UnlockBtnText_d) =
            Ref(PillButton(box, "OK", "ui/button", {0, -140}, {240, 84}, engine::Color::White(),
                           CallOn(&u, &U::selection, &LevelSelection::CloseUnLock)));
        message->SetActiveFlag(false);
    }
}

}  // namespace build

// Runs in one go: background, celebration, sound and timer, canvas, controller, panels, pop-ups,
// and finally the canvas is switched on. The controller is attached before the builders run
// because they write into its fields, and since it starts only on the next frame it finds them
// filled. The returned pointer belongs to an object of the world, so the caller must not delete
// it.
UserInterfaceManager* BuildScreens(engine::World& world) {
    // The scene background behind the board and every panel.
    engine::SceneObject* bg = world.CreateObject("BackGround");
    auto* bgSprite = bg->Attach<engine::SpriteView>();
    bgSprite->sprite = engine::Resources::LoadSprite("Sprites/ui/white");
    // The very low order keeps this sprite behind the other sprites, and the scale of 600 makes it
    // cover the view.
    bgSprite->sortingOrder = -1000;
    bg->SetScaleInParent({600, 600, 1});

    // The completion celebration: confetti and sparks from both upper corners of the board.
    const char* effects[2] = {"Sprites/effect/confetti", "Sprites/effect/spark"};
    // The controller does not exist yet, so the handles are collected here and given to its
    // completion part once it has been attached.
    std::vector<Obj> celebration;
    for (int k = 0; k < 2; ++k) {
        engine::SceneObject* burst = world.CreateObject(k == 0 ? "Confetti" : "Sparks");
        burst->SetPositionInParent({k == 0 ? -3.2f : 3.2f, 6.0f, 0});
        auto* particles = burst->Attach<engine::ParticleBurst>();
        particles->sprite = engine::Resources::LoadSprite(effects[k]);
        particles->burstCount = k == 0 ? 60 : 30;
        particles->duration = 1.6f;
        particles->startSpeedMin = 4.0f;
        particles->startSpeedMax = 9.0f;
        particles->startSizeMin = k == 0 ? 0.2f : 0.3f;
        particles->startSizeMax = k == 0 ? 0.35f : 0.6f;
        particles->lifetimeMin = 0.9f;
        particles->lifetimeMax = 1.6f;
        particles->gravity = -9.0f;
        // Drops the colours the component starts with, so that only the eight taken from the table
        // are used.
        particles->startColors.clear();
        for (int c = 1; c <= 8; ++c)
            particles->startColors.push_back(Help::PersonUtlity::String2Color(
                ConstDataParameterColours()[static_cast<std::size_t>(c)]));
        // The bursts stay inactive until the completion flow wakes them through effectParticles.
        burst->SetActiveFlag(false);
        celebration.push_back(burst->GetHandle());
    }

    CreateSoundObjects(world);
    CreateGameTimer(world);
    auto* share = world.CreateObject("Share")->Attach<Share>();
    share->title = "Strandix";
    share->content = "Strandix: one stroke through every cell, every line. Can you solve them all?";

    engine::SceneObject* canvas = world.CreateObject("Canvas");
    canvas->SetActiveFlag(false);  // the adapter reads its scaler when it wakes
    canvas->Attach<engine::Canvas>();
    auto* scaler = canvas->Attach<engine::CanvasFit>();
    auto* adapt = canvas->Attach<VantorLib::AdaptScreen>();
    adapt->canvasScaler = scaler->HandleOf<engine::CanvasFit>();
    // Without a main camera the adapter is left with the canvas scaler alone, so the camera has to
    // be in the world before this function is called if it is to be adapted.
    if (auto* camera = engine::Camera::Main(world))
        adapt->orthographicsCamera.push_back(camera->HandleOf<engine::Camera>());

    engine::SceneObject* root = world.CreateObject("UIManager");
    auto* u = root->Attach<UserInterfaceManager>();
    u->backGround = bgSprite->HandleOf<engine::SpriteView>();
    u->completion.effectParticles = celebration;
    root->Attach<BoardResume>();
    auto* puzzle = world.CreateObject("DailyPuzzle")->Attach<Daily::DailyPuzzle>();
    u->dailyPuzzle = puzzle->HandleOf<Daily::DailyPuzzle>();
    // The callback holds a handle instead of the pointer: if the puzzle becomes ready after the
    // controller is gone, Get returns null and nothing happens.
    puzzle->onReady = [h = u->HandleOf<UserInterfaceManager>()] {
        if (UserInterfaceManager* screens = h.Get()) screens->ShowDailyState();
    };

    // The position in this list is the panel's index in the controller's Panel array and in the
    // calls below. A new panel needs a name here, an entry in one of the two creation loops and a
    // build call; an index left out of the loops stays null and fails when the handles are taken.
    const char* names[kPanelCount] = {"StartPanel",  "SettingPanel", "SelectPanel", "GamePanel",
                                      "PromptPanel", "PausePanel",   "OverPanel",   "GetHintPanel"};
    std::array<engine::SceneObject*, kPanelCount> panels{};
    // Drawing order: the menus, the game panel, the tutorial pop-up, then the floating panels.
    for (int k : {0, 1, 2, 3}) panels[static_cast<std::size_t>(k)] = Fill(canvas, names[k]);
    build::TeachingPanel(*u, canvas);
    for (int k : {4, 5, 6, 7}) panels[static_cast<std::size_t>(k)] = Fill(canvas, names[k]);
    // Filling order does not affect what is drawn on top, since the panel objects already have
    // their places under the canvas. The index has to match the name: panels[6] is "OverPanel".
    build::StartPanel(*u, panels[0]);
    build::SettingPanel(*u, panels[1]);
    build::SelectPanel(*u, panels[2]);
    build::GamePanel(*u, panels[3]);
    build::PromptPanel(*u, panels[4]);
    build::PausePanel(*u, panels[5]);
    build::OverPanel(*u, panels[6]);
    build::GetHintPanel(*u, panels[7]);
    build::CodePopup(*u, canvas);
    build::MakerPopup(*u, canvas);
    // This has to come before LibraryScreens, which looks for the "VantorUI" object created here.
    // The other way round, LibraryScreens would make its own and the canvas would end up with two
    // objects of that name.
    build::TipPopup(*u, canvas);
    build::LibraryScreens(*u, canvas);
    // Handles are taken and every panel is switched off while the canvas is still inactive, so
    // none of the eight shows until it is opened.
    for (int k = 0; k < kPanelCount; ++k) {
        u->Panel[static_cast<std::size_t>(k)] = panels[static_cast<std::size_t>(k)]->GetHandle();
        panels[static_cast<std::size_t>(k)]->SetActiveFlag(false);
    }
    // The last step on purpose: the adapter now wakes with its scaler and camera already set.
    canvas->SetActiveFlag(true);
    return u;
}

}  // namespace UIManager
