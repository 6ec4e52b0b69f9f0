// The board maker: a full-screen pop-up over the start panel with the grid being made, its
// side and tool, the solver's answer, and Play, Save, Share and the player's saved boards.
// One build serves both themes: the colours follow the theme when the maker is refreshed.
#include <fmt/format.h>

#include <string>

#include "game/maker/fill_draft.h"
#include "game/maker/line_draft.h"
#include "game/screens/builders/screen_builder.h"
#include "game/screens/builders/screen_parts.h"
#include "game/screens/user_interface_manager.h"
#include "platform/ui/image.h"

namespace UIManager {

using namespace parts;
using U = UserInterfaceManager;
using M = BoardMakerPanel;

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
    u.maker.TitleTxt = Ref(Txt(body, "Title", kCentre, {600, 70}, {0, 545}, 44, white));
    u.maker.ModeTxt = Ref(PillButton(body, "Mode", "ui/button_gold", {0, 462}, {340, 76}, white,
                                     CallOn(&u, &U::maker, &M::ToggleMode)));
    // The fill board's side and tool; the line figure's clearing in their place.
    engine::SceneObject* fillRows = Fill(body, "FillTools");
    u.maker.SmallerTxt = Ref(PillButton(fillRows, "Smaller", "ui/button", {-230, 375}, {120, 76},
                                        white, CallOn(&u, &U::maker, &M::Smaller)));
    u.maker.SizeTxt = Ref(Txt(fillRows, "Size", kCentre, {300, 70}, {0, 375}, 36, white));
    u.maker.LargerTxt = Ref(PillButton(fillRows, "Larger", "ui/button", {230, 375}, {120, 76},
                                       white, CallOn(&u, &U::maker, &M::Larger)));
    u.maker.ToolTxt = Ref(PillButton(fillRows, "Tool", "ui/button", {0, 292}, {380, 76}, white,
                                     CallOn(&u, &U::maker, &M::ToggleTool)));
    u.maker.FillTools = Ref(fillRows);
    engine::SceneObject* lineRows = Fill(body, "LineTools");
    u.maker.ClearTxt = Ref(PillButton(lineRows, "Clear", "ui/button", {0, 375}, {240, 76}, white,
                                      CallOn(&u, &U::maker, &M::ClearFigure)));
    u.maker.HelpTxt = Ref(Txt(lineRows, "Help", kCentre, {640, 60}, {0, 300}, 22, white));
    u.maker.LineTools = Ref(lineRows);

    // The line figure's lattice: the points, and over them the edges as thin bars that stop
    // short of their nodes, so a tap on a bar changes the edge and a tap on a node the node.
    engine::SceneObject* lattice = Node(body, "Lattice", kCentre, {560, 560}, {0, -30});
    for (int p = 0; p < Maker::kLatticePoints; ++p) {
        const int col = p % Maker::kLatticeColumns, row = p / Maker::kLatticeColumns;
        const engine::Vec2 at{(col - (Maker::kLatticeColumns - 1) / 2.0f) * 62.0f,
                              ((Maker::kLatticeRows - 1) / 2.0f - row) * 62.0f};
        // A wide clear target round a small mark: points are easy to hit.
        engine::Image* target = Img(lattice, fmt::format("Point_{}", p), "", kCentre, {58, 58}, at,
                                    engine::Color::Clear());
        target->catchesPointer = true;
        Clicks(target->sceneObject(), [h = u.HandleOf<U>(), p] {
            if (U* ui = h.Get()) ui->maker.TapPoint(p);
        });
        u.maker.Points[static_cast<std::size_t>(p)] =
            Ref(Img(target->sceneObject(), "Mark", "ui/dot", kCentre, {14, 14}));
    }
    for (int k = 0; k < Maker::kMaxDraftEdges; ++k) {
        engine::Image* edge = Img(lattice, fmt::format("Edge_{}", k), "", kCentre, {10, 10});
        edge->catchesPointer = true;
        Clicks(edge->sceneObject(), [h = u.HandleOf<U>(), k] {
            if (U* ui = h.Get()) ui->maker.TapEdge(k);
        });
        engine::Text* arrow =
            Txt(edge->sceneObject(), "Arrow", kCentre, {40, 40}, {0, 2}, 30, white);
        arrow->text.assign(1, '>');
        edge->sceneObject()->SetActiveFlag(false);
        u.maker.Edges[static_cast<std::size_t>(k)] = Ref(edge);
    }
    u.maker.Lattice = Ref(lattice);

    engine::SceneObject* grid = Node(body, "Grid", kCentre, {560, 560}, {0, -30});
    for (int k = 0; k < Maker::kMaxSide * Maker::kMaxSide; ++k) {
        engine::Image* cell = Img(grid, fmt::format("Cell_{}", k), "", kCentre, {40, 40});
        cell->catchesPointer = true;
        Clicks(cell->sceneObject(), [h = u.HandleOf<U>(), k] {
            if (U* ui = h.Get()) ui->maker.TapCell(k);
        });
        u.maker.Cells[static_cast<std::size_t>(k)] = Ref(cell);
    }
    // The keyboard's cursor: a ring drawn over the cell it is on.
    u.maker.Cursor = Ref(Img(grid, "Cursor", "", kCentre, {40, 40}, {0, 0},
                             engine::Color{1.0f, 0.55f, 0.1f, 0.55f}));
    u.maker.Grid = Ref(grid);
    u.maker.AnswerTxt = Ref(Txt(body, "Answer", kCentre, {620, 90}, {0, -370}, 28, white));
    // The bottom rows stay above the banner strip (the lowest 100 units).
    u.maker.PlayTxt = Ref(PillButton(body, "Play", "ui/button", {-220, -444}, {200, 84}, white,
                                     CallOn(&u, &U::maker, &M::Play)));
    u.maker.SaveTxt = Ref(PillButton(body, "Save", "ui/button", {0, -444}, {200, 84}, white,
                                     CallOn(&u, &U::maker, &M::Save)));
    u.maker.ShareTxt = Ref(PillButton(body, "Share", "ui/button", {220, -444}, {200, 84}, white,
                                      CallOn(&u, &U::maker, &M::Share)));
    u.maker.BoardsTxt = Ref(PillButton(body, "MyBoards", "ui/button_gold", {0, -526}, {360, 76},
                                       white, CallOn(&u, &U::maker, &M::NextSavedBoard)));
    engine::Image* close = Img(body, "Close", "icon/d_close", kCentre, {80, 80}, {290, 545});
    Clicks(close->sceneObject(), CallOn(&u, &U::maker, &M::Close));
    u.maker.Panel = Ref(panel);
    panel->SetActiveFlag(false);
}

}  // namespace build

}  // namespace UIManager
