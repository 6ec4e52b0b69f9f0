/*
 * Edits two drafts, a fill board and a line figure, and turns the one shown into a board code once
 * the check has approved it. Taps and keys change a draft and go through Changed, which keeps the
 * cursor in range, hands the draft to the check and redraws; when the check answers, its callback
 * redraws again. Code compares the draft the answer was made for with the one on screen, so a late
 * answer to an older draft counts for nothing. Play, Save and Share all start from Code and do
 * nothing while it is empty. Show must run first, since it creates the check.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "game/codes/code_board.h"
#include "game/level/game_global.h"
#include "game/level/person_utlity.h"
#include "game/maker/draft_check.h"
#include "game/maker/my_boards.h"
#include "game/screens/board_maker_panel.h"
#include "game/screens/builders/screen_parts.h"
#include "game/screens/keys/maker_keys.h"
#include "game/screens/ui_helpers.h"
#include "game/screens/user_interface_manager.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/ui/layout_rect.h"

namespace UIManager {

using DataManager::ConstData::GameGlobal;
using namespace DataManager::RuntimeData;

namespace {
// The draft a saved code holds, when it is a fill board.
std::optional<Maker::FillDraft> DraftOfCode(const std::string& code) {
    // DecodeBoardCode returns a variant, so get_if gives null when the code did not decode to a
    // board. A line board is turned away too, and the caller then tries LineDraftOfCode.
    const BoardCodeResult read = DecodeBoardCode(code);
    const auto* board = std::get_if<DecodedBoard>(&read);
    if (!board || !board->fill) return std::nullopt;
    Maker::FillDraft draft(board->fillData.Width);
    // Cells are marked by index first, because the stored fills name only the cells to be filled
    // and the holes have to be found as the gaps. The fill with order value 1 is where the stroke
    // begins.
    std::vector<bool> cell(static_cast<std::size_t>(draft.side() * draft.side()), false);
    for (const Fill& f : board->fillData.Fills) {
        cell[static_cast<std::size_t>(f.Index())] = true;
        if (f.OrderValue() == 1) draft.SetStart(f.Index());
    }
    // Every index without a fill becomes a hole: on a side of 3 with fills at all indices but 4,
    // only cell 4 is toggled. ToggleHole flips a cell, so this relies on the new draft having no
    // holes yet.
    for (int i = 0; i < draft.side() * draft.side(); ++i)
        if (!cell[static_cast<std::size_t>(i)]) draft.ToggleHole(i);
    return draft;
}
// The figure a saved code holds, when it is a line figure on the maker's lattice.
std::optional<Maker::LineDraft> LineDraftOfCode(const std::string& code) {
    const BoardCodeResult read = DecodeBoardCode(code);
    const auto* board = std::get_if<DecodedBoard>(&read);
    if (!board || board->fill) return std::nullopt;
    // Inverts LogicIndexOf by trying each lattice point, as a code stores logic indices while the
    // draft works with points. It gives -1 for an index that belongs to no point.
    auto pointOf = [](int logic) -> int {
        for (int p = 0; p < Maker::kLatticePoints; ++p)
            if (Maker::LineDraft::LogicIndexOf(p) == logic) return p;
        return -1;
    };
    std::vector<int> nodes, reversing;
    for (const Node& n : board->lineData.Nodes) {
        const int p = pointOf(n.LogicIndex());
        // A single node off the lattice rejects the whole figure, because the maker could neither
        // show nor edit it.
        if (p < 0) return std::nullopt;
        nodes.push_back(p);
        if (n.IsSpecial() == 2) reversing.push_back(p);
    }
    std::vector<Maker::DraftEdge> edges;
    for (const Line& l : board->lineData.Lines) {
        const int a = pointOf(l.StartIndex()), b = pointOf(l.EndIndex());
        auto same = std::find_if(edges.begin(), edges.end(), [&](const Maker::DraftEdge& e) {
            return std::minmax(e.a, e.b) == std::minmax(a, b);
        });
        if (same != edges.end())
            same->kind = Maker::EdgeKind::Twice;  // the second copy of an edge drawn twice
        else
            edges.push_back(
                {a, b, l.HaveDir() == 1 ? Maker::EdgeKind::OneWay : Maker::EdgeKind::Plain});
    }
    const auto draft = Maker::LineDraft::Make(nodes, reversing, edges);
    return draft;
}

}  // namespace

// Opens the maker on whatever drafts it last held, as Close only hides the panel. The check object
// is created on the first call and kept through a handle; a later call makes a new one only if
// that handle no longer resolves.
void BoardMakerPanel::Show() {
    host_->CloseCodePanel();
    if (!check_.Get()) {
        engine::Component& owner = host_->Owner();
        auto* check = owner.world().CreateObject("DraftCheck")->Attach<Maker::DraftCheck>();
        check_ = check->HandleOf<Maker::DraftCheck>();
        // The answer arrives some time after the question, so the callback first makes sure that
        // the owning component still exists. It calls Refresh and not Changed, which would ask the
        // same question again.
        check->onAnswer = [h = owner.HandleOf<engine::Component>(), this] {
            if (h.Get()) Refresh();
        };
    }
    UIManager::Show(Panel, true);
    host_->SetSceneType(Panel.Get());
    // With -1 here, the first press of NextSavedBoard steps to 0, the newest board.
    savedShown_ = -1;
    // The saved list is read once here; Save keeps the count in step.
    savedBoards_ = Maker::MyBoards::Load().codes().size();
    Changed();
}

void BoardMakerPanel::Close() {
    UIManager::Show(Panel, false);
}

// Also false when a parent of the panel is inactive, so HandleMakerKey takes no keys for a maker
// that is open but hidden with its surroundings.
bool BoardMakerPanel::Shown() const {
    const engine::SceneObject* panel = Panel.Get();
    return panel && panel->activeWithParents();
}

// The cursor moves to the tapped cell, so arrow keys carry on from there.
void BoardMakerPanel::TapCell(int index) {
    cursor_ = index;
    if (startTool_)
        draft_.SetStart(index);
    else
        draft_.ToggleHole(index);
    Changed();
}

void BoardMakerPanel::Smaller() {
    draft_.Resize(draft_.side() - 1);
    Changed();
}

void BoardMakerPanel::Larger() {
    draft_.Resize(draft_.side() + 1);
    Changed();
}

// Only the meaning of the next tap changes, not the board, so the answer still holds and a redraw
// is enough.
void BoardMakerPanel::ToggleTool() {
    startTool_ = !startTool_;
    Refresh();
}

// Both drafts are kept, so switching back finds the other one as it was. The cursor returns to 0
// because its index counts grid cells in one mode and lattice points in the other. Changed is
// needed, as the check must now answer for the other draft.
void BoardMakerPanel::ToggleMode() {
    line_ = !line_;
    cursor_ = 0;
    Changed();
}

void BoardMakerPanel::TapPoint(int point) {
    cursor_ = point;
    lineDraft_.TapPoint(point);
    Changed();
}

// The index is a position in lineDraft_.edges(), which is also the position of the edge's bar in
// Edges.
void BoardMakerPanel::TapEdge(int index) {
    lineDraft_.TapEdge(index);
    Changed();
}

void BoardMakerPanel::ClearFigure() {
    lineDraft_.Clear();
    Changed();
}

// The index is split into row and column so that each stops at its own border; adding to the index
// directly would wrap from the end of one row to the start of the next. On a side of 5, cursor 9
// is row 1, column 4: a step right stays at 9, a step down gives 14.
void BoardMakerPanel::MoveCursor(int dx, int dy) {
    if (line_) {
        int row = cursor_ / Maker::kLatticeColumns, col = cursor_ % Maker::kLatticeColumns;
        row = std::clamp(row + dy, 0, Maker::kLatticeRows - 1);
        col = std::clamp(col + dx, 0, Maker::kLatticeColumns - 1);
        cursor_ = row * Maker::kLatticeColumns + col;
        Refresh();
        return;
    }
    const int side = draft_.side();
    int row = cursor_ / side, col = cursor_ % side;
    row = std::clamp(row + dy, 0, side - 1);
    col = std::clamp(col + dx, 0, side - 1);
    cursor_ = row * side + col;
    Refresh();
}

// Every edit of a draft ends here. Asking the check before the redraw lets Refresh show the state
// of the new question.
void BoardMakerPanel::Changed() {
    const int cells = line_ ? Maker::kLatticePoints : draft_.side() * draft_.side();
    // The cell count may have shrunk: going from side 5 to 4 leaves 16 cells, so a cursor on 24 is
    // pulled back to 15. Row and column are later worked out from this value.
    cursor_ = std::clamp(cursor_, 0, cells - 1);
    if (Maker::DraftCheck* check = check_.Get()) {
        if (line_)
            check->Ask(lineDraft_);
        else
            check->Ask(draft_);
    }
    Refresh();
}

// Builds the code afresh from the draft and the check's own solution, so nothing has to be cleared
// after an edit. It is empty while there is no check, no answer yet, or an answer to a different
// draft.
std::string BoardMakerPanel::Code() const {
    const Maker::DraftCheck* check = check_.Get();
    if (line_) {
        // A line figure needs at least one stroke, while a fill board below needs exactly one
        // solution: two strokes make a figure playable, two solutions do not make a board so.
        if (!check || !check->answered() || !(check->lineDraft() == lineDraft_) ||
            check->lineAnswer().strokes == 0)
            return {};
        // The level stores the solution along with the shape, so the stroke the check found is
        // passed in. If ToLevel yields no level, the code stays empty.
        const auto level = lineDraft_.ToLevel(check->lineAnswer().stroke);
        return level ? EncodeLineCode(*level) : std::string();
    }
    if (!check || !check->answered() || !(check->draft() == draft_) ||
        check->answer().solutions != 1)
        return {};
    const auto level = draft_.ToLevel(check->answer().path);
    return level ? EncodeFillCode(*level) : std::string();
}

// The code is taken before the panel closes and is decoded again, so the board played is the one a
// shared code would give. std::get relies on a code just encoded here decoding to a board.
void BoardMakerPanel::Play() {
    const std::string code = Code();
    if (code.empty()) return;
    Close();
    host_->EnterCodeBoard(std::get<DecodedBoard>(DecodeBoardCode(code)));
}

void BoardMakerPanel::Save() {
    const std::string code = Code();
    if (code.empty()) return;
    // The list is read again before adding, so the new code joins what is stored now. The shown
    // count changes only when writing succeeds, and is taken from the list itself rather than
    // counted up.
    Maker::MyBoards boards = Maker::MyBoards::Load();
    boards.Add(code);
    if (boards.Save()) {
        savedBoards_ = boards.codes().size();
        engine::log::Info("kept the board {} in My boards", code);
        host_->ShowTip("Kept in My boards", "已保存到“我的谜题”");
    } else {
        host_->ShowTip("The board could not be kept", "无法保存");
    }
    Refresh();
}

void BoardMakerPanel::Share() {
    const std::string code = Code();
    if (!code.empty()) host_->ShareCode(code);
}

void BoardMakerPanel::NextSavedBoard() {
    const Maker::MyBoards boards = Maker::MyBoards::Load();
    const auto& codes = boards.codes();
    if (codes.empty()) return;
    // Newest first, then older ones on each press.
    savedShown_ = (savedShown_ + 1) % static_cast<int>(codes.size());
    // Codes are stored oldest first, so the position counts back from the end. With three codes,
    // successive presses read indices 2, 1, 0 and then 2 again.
    const std::string& code = codes[codes.size() - 1 - static_cast<std::size_t>(savedShown_)];
    engine::log::Info("brought back the saved board {}", code);
    // The code itself tells which kind of board it is, and the maker switches mode to match. When
    // neither reader accepts it, the drafts stay as they are and the next press moves on to the
    // next code.
    if (const auto draft = DraftOfCode(code)) {
        draft_ = *draft;
        line_ = false;
        Changed();
    } else if (const auto figure = LineDraftOfCode(code)) {
        lineDraft_ = *figure;
        line_ = true;
        Changed();
    }
}

// Redraws everything from the current state and changes no draft, so it may be called at any time,
// as the check's callback does. The grid and the lattice are both updated, whichever is shown.
void BoardMakerPanel::Refresh() {
    const bool night = GameGlobal::instance().IsNight();
    const engine::Color ink = parts::Ink(night);
    for (const TextRef& t : {TitleTxt, SizeTxt, AnswerTxt})
        if (engine::Text* text = t.Get()) text->color = ink;
    SetText(TitleTxt, Pick("Make a board", "制作谜题"));
    SetText(SizeTxt, fmt::format("{} × {}", draft_.side(), draft_.side()));
    SetText(ToolTxt, startTool_ ? Pick("Tap: the start", "点按：设起点")
                                : Pick("Tap: holes", "点按：设空洞"));
    SetText(SmallerTxt, "−");
    SetText(LargerTxt, "+");
    SetText(PlayTxt, Pick("Play", "试玩"));
    SetText(SaveTxt, Pick("Save", "保存"));
    SetText(ShareTxt, Pick("Share", "分享"));
    const std::size_t saved = savedBoards_;
    SetText(BoardsTxt, fmt::format("{} ({})", Pick("My boards", "我的谜题"), saved));

    SetText(ModeTxt, line_ ? Pick("Line figure", "连线图形") : Pick("Fill board", "填格棋盘"));
    SetText(ClearTxt, Pick("Clear", "清空"));
    SetText(HelpTxt, Pick("Tap points to place and join nodes; tap an edge to change it",
                          "点按格点放置并连接节点；点按连线改变类型"));
    if (engine::Text* help = HelpTxt.Get()) help->color = ink;
    UIManager::Show(FillTools, !line_);
    UIManager::Show(Grid, !line_);
    UIManager::Show(LineTools, line_);
    UIManager::Show(Lattice, line_);
    const Maker::DraftCheck* check = check_.Get();
    std::string answer;
    if (line_) {
        // A node is loose when no edge has it as an end. That is reported before asking about the
        // solver, since the player can mend it at once.
        const bool loose =
            std::any_of(lineDraft_.nodes().begin(), lineDraft_.nodes().end(), [&](int p) {
                return std::none_of(
                    lineDraft_.edges().begin(), lineDraft_.edges().end(),
                    [&](const Maker::DraftEdge& e) { return e.a == p || e.b == p; });
            });
        // The order matters: faults visible in the draft come first, then a missing solver, then
        // an answer that is absent or belongs to an older draft. Only after those may the answer's
        // fields be read, and "decided" comes before the count.
        if (lineDraft_.edges().empty())
            answer = Pick("Tap two points to draw an edge", "点按两个格点画一条线");
        else if (loose)
            answer = Pick("A node has no edge: join it or tap it away", "有节点未连接");
        else if (!Maker::HasLineCounter())
            answer = Pick("No solver here: the figure cannot be checked", "无法检查此图形");
        else if (!check || !check->answered() || !(check->lineDraft() == lineDraft_))
            answer = Pick("Checking…", "检查中…");
        else if (!check->lineAnswer().decided)
            answer = Pick("Too many strokes to count", "笔画太多，无法计数");
        else if (check->lineAnswer().strokes == 0)
            answer = Pick("No solution: no stroke draws every edge", "无解：没有一笔能画完");
        else
            answer = fmt::format(
                "{} {}", check->lineAnswer().strokes,
                Pick(check->lineAnswer().strokes == 1 ? "stroke draws every edge: ready to play"
                                                      : "strokes draw every edge: ready to play",
                     "种笔画可以画完：可以试玩"));
    } else if (!Maker::HasFillCounter())
        answer = Pick("No solver here: the board cannot be checked", "无法检查此谜题");
    else if (!check || !check->answered() || !(check->draft() == draft_))
        answer = Pick("Checking…", "检查中…");
    else if (!check->answer().decided)
        answer = Pick("Too hard to check", "过于复杂，无法检查");
    else if (check->answer().solutions == 0)
        answer = Pick("No solution: no stroke fills every cell", "无解：没有一笔能填满");
    else if (check->answer().solutions == 1)
        answer = Pick("Exactly one solution: ready to play", "唯一解：可以试玩");
    else
        answer = Pick("More than one solution: add holes or move the start",
                      "多个解：增加空洞或移动起点");
    SetText(AnswerTxt, answer);
    RefreshLattice(night);
    // The buttons are only dimmed here, not switched off; Play, Save and Share each test the code
    // again when pressed.
    const bool ready = !Code().empty();
    for (const TextRef& t : {PlayTxt, SaveTxt, ShareTxt})
        if (engine::Text* text = t.Get())
            if (auto* pill = text->sceneObject()->parent()->Get<engine::Image>())
                pill->color = engine::Color{1, 1, 1, ready ? 1.0f : 0.35f};

    // The grid: cells of the side in use, laid out over 600 x 600 units.
    const int side = draft_.side();
    // The grid keeps its size and the cells shrink to fit: side 5 gives a step of 120 and cells of
    // 103.2, which leaves a gap between neighbours. Column 0 is then centred at x -240 and row 0
    // at y +240.
    const float step = 600.0f / static_cast<float>(side);
    const engine::Color cellColour =
        night ? engine::Color{0.78f, 0.80f, 0.84f, 1} : engine::Color{0.72f, 0.74f, 0.78f, 1};
    const engine::Color holeColour = night ? engine::Color{0.10f, 0.12f, 0.16f, 0.6f}
                                           : engine::Color{0.20f, 0.22f, 0.27f, 0.85f};
    const engine::Color startColour = Help::PersonUtlity::BgTableColor(Codes::kCodePack + 1);
    // The images are built for the largest side, but indices follow the side in use, so the first
    // side * side images are placed anew on each redraw and the rest are hidden.
    for (int k = 0; k < Maker::kMaxSide * Maker::kMaxSide; ++k) {
        engine::Image* cell = Cells[static_cast<std::size_t>(k)].Get();
        if (!cell) continue;
        const bool used = k < side * side;
        cell->sceneObject()->SetActiveFlag(used);
        if (!used) continue;
        const int row = k / side, col = k % side;
        if (auto* rect = cell->sceneObject()->Get<engine::LayoutRect>())
            rect->Place({0.5f, 0.5f}, {step * 0.86f, step * 0.86f},
                        {(col - (side - 1) / 2.0f) * step, ((side - 1) / 2.0f - row) * step});
        // The start is tested first, so its colour wins over the others.
        cell->color = k == draft_.start() ? startColour
                      : draft_.IsHole(k)  ? holeColour
                                          : cellColour;
    }
    if (engine::Image* cursor = Cursor.Get()) {
        if (auto* rect = cursor->sceneObject()->Get<engine::LayoutRect>()) {
            const int row = cursor_ / side, col = cursor_ % side;
            rect->Place({0.5f, 0.5f}, {step * 0.4f, step * 0.4f},
                        {(col - (side - 1) / 2.0f) * step, ((side - 1) / 2.0f - row) * step});
        }
        cursor->sceneObject()->SetActiveFlag(keys_);
    }
}

void BoardMakerPanel::RefreshLattice(bool night) {
    const engine::Color mark =
        night ? engine::Color{0.6f, 0.64f, 0.72f, 1} : engine::Color{0.55f, 0.58f, 0.64f, 1};
    const engine::Color node = parts::Ink(night);
    const engine::Color reversing{0.95f, 0.55f, 0.10f, 1};
    const engine::Color picked = Help::PersonUtlity::BgTableColor(Codes::kCodePack + 1);
    // Centres the lattice on its parent with 62 units between points. Rows count downwards while y
    // grows upwards, hence the reversed row term.
    auto at = [](int p) {
        const int col = p % Maker::kLatticeColumns, row = p / Maker::kLatticeColumns;
        return engine::Vec2{(col - (Maker::kLatticeColumns - 1) / 2.0f) * 62.0f,
                            ((Maker::kLatticeRows - 1) / 2.0f - row) * 62.0f};
    };
    for (int p = 0; p < Maker::kLatticePoints; ++p) {
        engine::Image* dot = Points[static_cast<std::size_t>(p)].Get();
        if (!dot) continue;
        const bool isNode = lineDraft_.HasNode(p);
        // The first match wins, so a picked point stays largest even under the cursor. The
        // keyboard cursor enlarges only an empty point; on a node it makes no difference to size
        // or colour.
        const float size = p == lineDraft_.picked() ? 48.0f
                           : isNode                 ? 36.0f
                           : keys_ && p == cursor_  ? 26.0f
                                                    : 14.0f;
        if (auto* rect = dot->sceneObject()->Get<engine::LayoutRect>())
            rect->Place({0.5f, 0.5f}, {size, size});
        // A reversing node is told by its colour; the picked node by its size.
        dot->color = lineDraft_.IsReversing(p)  ? reversing
                     : p == lineDraft_.picked() ? picked
                     : isNode                   ? node
                     : keys_ && p == cursor_    ? engine::Color{1.0f, 0.55f, 0.1f, 1}
                                                : mark;
    }
    const auto& edges = lineDraft_.edges();
    // Each edge borrows the bar at its own position, and bars beyond the last edge are hidden, so
    // removing an edge leaves no old bar behind.
    for (int k = 0; k < Maker::kMaxDraftEdges; ++k) {
        engine::Image* bar = Edges[static_cast<std::size_t>(k)].Get();
        if (!bar) continue;
        const bool used = k < static_cast<int>(edges.size());
        bar->sceneObject()->SetActiveFlag(used);
        if (!used) continue;
        const Maker::DraftEdge& e = edges[static_cast<std::size_t>(k)];
        const engine::Vec2 a = at(e.a), b = at(e.b);
        const engine::Vec2 mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
        const float dx = b.x - a.x, dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        const bool twice = e.kind == Maker::EdgeKind::Twice;
        // The bar is cut by 44 units so that it stops short of the nodes at both ends: neighbours
        // 62 apart get a bar of 18. The minimum of 12 keeps a short edge visible.
        if (auto* rect = bar->sceneObject()->Get<engine::LayoutRect>())
            rect->Place({0.5f, 0.5f}, {std::max(length - 44.0f, 12.0f), twice ? 20.0f : 12.0f},
                        mid);
        // The angle runs from the edge's first end to its second, in degrees, so the arrow of a
        // one-way edge follows its direction. An edge straight up gives 90.
        bar->sceneObject()->SetRotationInParent(std::atan2(dy, dx) * 180.0f / 3.14159265f);
        bar->color = twice                               ? engine::Color{0.95f, 0.70f, 0.15f, 1}
                     : e.kind == Maker::EdgeKind::OneWay ? engine::Color{0.20f, 0.55f, 0.95f, 1}
                                                         : mark;
        if (engine::SceneObject* arrow = bar->sceneObject()->FindChild("Arrow"))
            arrow->SetActiveFlag(e.kind == Maker::EdgeKind::OneWay);
    }
}

// Returns whether the key was used up. While the maker is shown that is true even for keys without
// a meaning here, so they do not act on what lies behind it; Tab is the exception.
bool HandleMakerKey(const std::string& key) {
    UserInterfaceManager* screens = UserInterfaceManager::instance;
    if (!screens || !screens->maker.Shown()) return false;
    BoardMakerPanel* ui = &screens->maker;
    // Set before the key is handled, so that the redraw it causes already shows the cursor.
    ui->KeysUsed();
    if (key == "Escape" || key == "Backspace")
        ui->Close();
    else if (key == "Left")
        ui->MoveCursor(-1, 0);
    else if (key == "Right")
        ui->MoveCursor(1, 0);
    else if (key == "Up")
        ui->MoveCursor(0, -1);
    else if (key == "Down")
        ui->MoveCursor(0, 1);
    else if ((key == "Space" || key == "Return") && ui->line())
        ui->TapPoint(ui->CursorCell());
    else if (key == "Space" || key == "Return")
        ui->TapCell(ui->CursorCell());
    else if (key == "E" && ui->line()) {
        // The edge between the picked node and the cursor's changes kind.
        const auto& edges = ui->lineDraft().edges();
        // The ends are compared in either order, since the edge may have been drawn from the
        // cursor's side. Without a matching edge the key does nothing.
        for (std::size_t k = 0; k < edges.size(); ++k)
            if (std::minmax(edges[k].a, edges[k].b) ==
                std::minmax(ui->lineDraft().picked(), ui->CursorCell())) {
                ui->TapEdge(static_cast<int>(k));
                break;
            }
    } else if (key == "M")
        ui->ToggleMode();
    else if (key == "T")
        ui->ToggleTool();
    else if (key == "=" || key == "+" || key == "Keypad +")
        ui->Larger();
    else if (key == "-" || key == "Keypad -")
        ui->Smaller();
    else if (key == "P")
        ui->Play();
    else if (key == "S")
        ui->Save();
    else if (key == "Tab" || key == "Shift+Tab")
        return false;  // the focus ring walks the maker's buttons
    return true;
}

}  // namespace UIManager
