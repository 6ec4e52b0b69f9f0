// The board maker: a full-screen pop-up over the start panel with the grid being made, its
// side and tool, the solver's answer, and Play, Save, Share and the player's saved boards.
// One build serves both themes: the colours follow the theme when the maker is refreshed.
#include <string>

#include "game/maker/fill_draft.h"
#include "game/screens/screen_builder.h"
#include "game/screens/screen_parts.h"
#include "game/screens/user_interface_manager.h"
#include "platform/ui/image.h"

namespace UIManager {

using namespace parts;
using U = UserInterfaceManager;

namespace build {

void MakerPopup(U& u, engine::SceneObject* canvas) {
    engine::SceneObject* panel = Fill(canvas, "BoardMaker");
    for (int v = 0; v < 2; ++v) {
        const bool night = v == 0;
        engine::SceneObject* variant = Fill(panel, night ? "Panel_n" : "Panel_d");
        DimOn(variant, night);
        Img(variant, "Card", "ui/" + ThemePrefix(night) + "panel", kCentre, {700, 1220})
            ->catchesPointer = true;
    }
    engine::SceneObject* body = Fill(panel, "Body");
    const engine::Color white = engine::Color::White();
    u.MakerTitleTxt = Ref(Txt(body, "Title", kCentre, {600, 70}, {0, 540}, 44, white));
    u.MakerSmallerTxt = Ref(PillButton(body, "Smaller", "ui/button", {-230, 450}, {120, 80}, white,
                                       Call(&u, &U::MakerSmaller)));
    u.MakerSizeTxt = Ref(Txt(body, "Size", kCentre, {300, 70}, {0, 450}, 36, white));
    u.MakerLargerTxt = Ref(PillButton(body, "Larger", "ui/button", {230, 450}, {120, 80}, white,
                                      Call(&u, &U::MakerLarger)));
    u.MakerToolTxt = Ref(PillButton(body, "Tool", "ui/button", {0, 360}, {380, 80}, white,
                                    Call(&u, &U::MakerToggleTool)));
    engine::SceneObject* grid = Node(body, "Grid", kCentre, {600, 600}, {0, 0});
    for (int k = 0; k < Maker::kMaxSide * Maker::kMaxSide; ++k) {
        engine::Image* cell = Img(grid, "Cell_" + std::to_string(k), "", kCentre, {40, 40});
        cell->catchesPointer = true;
        Clicks(cell->sceneObject(), [h = u.HandleOf<U>(), k] {
            if (U* ui = h.Get()) ui->MakerTapCell(k);
        });
        u.MakerCells[static_cast<std::size_t>(k)] = Ref(cell);
    }
    // The keyboard's cursor: a ring drawn over the cell it is on.
    u.MakerCursor = Ref(Img(grid, "Cursor", "", kCentre, {40, 40}, {0, 0},
                            engine::Color{1.0f, 0.55f, 0.1f, 0.55f}));
    u.MakerAnswerTxt = Ref(Txt(body, "Answer", kCentre, {620, 90}, {0, -370}, 28, white));
    u.MakerPlayTxt = Ref(PillButton(body, "Play", "ui/button", {-220, -460}, {200, 84}, white,
                                    Call(&u, &U::MakerPlay)));
    u.MakerSaveTxt = Ref(PillButton(body, "Save", "ui/button", {0, -460}, {200, 84}, white,
                                    Call(&u, &U::MakerSave)));
    u.MakerShareTxt = Ref(PillButton(body, "Share", "ui/button", {220, -460}, {200, 84}, white,
                                     Call(&u, &U::MakerShare)));
    u.MakerBoardsTxt = Ref(PillButton(body, "MyBoards", "ui/button_gold", {0, -550}, {360, 76},
                                      white, Call(&u, &U::MakerNextSavedBoard)));
    engine::Image* close = Img(body, "Close", "icon/d_close", kCentre, {80, 80}, {290, 540});
    Clicks(close->sceneObject(), Call(&u, &U::CloseMaker));
    u.MakerPanel = Ref(panel);
    panel->SetActiveFlag(false);
}

}  // namespace build

}  // namespace UIManager
