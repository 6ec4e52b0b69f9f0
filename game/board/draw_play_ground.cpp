// The board builder's common steps and the fill board.
#include "game/board/draw_play_ground.h"
#include "game/board/board_camera.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/board/animation_manager.h"
#include "game/board/board_cues.h"
#include "game/board/board_holders.h"
#include "game/board/board_palette.h"
#include "game/board/board_parts.h"
#include "game/board/board_view.h"
#include "game/level/const_data_parameter.h"
#include "game/level/game_global.h"
#include "game/level/level_check.h"
#include "game/level/load_file_manager.h"
#include "game/level/person_utlity.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace CtrlManager {

using DataManager::ConstData::ConstDataParameter;
using DataManager::ConstData::GameGlobal;
using DataManager::RuntimeData::Fill;
using DataManager::RuntimeData::FillData;
using DataManager::RuntimeData::LineData;
using GameClass::PartSprite;
using GameClass::ShowPart;

namespace {
constexpr int kBoardLayer = 10;

// Levels count from 1 and slots from 0, so level 1 gives slot 0. The clamp sends a level outside
// the range to the nearest end.
std::size_t LevelSlot(const BoardContext& context) {
    return static_cast<std::size_t>(
        std::clamp(context.level - 1, 0, LoadDataManager::LoadFileManager::MaxLevels - 1));
}
}  // namespace

FillData& DrawPlayGround::CurrentFillData() const {
    return LoadDataManager::LoadFileManager::Instance()
        .FillDatas[static_cast<std::size_t>(context_.pack)][LevelSlot(context_)];
}

// The reference leads into the loader's own table, so a change made through it outlasts this
// builder. ChangeLineData re-centres the level in place and clears a flag first, which keeps the
// shift from being applied again on the next entry.
LineData& DrawPlayGround::CurrentLineData() const {
    return LoadDataManager::LoadFileManager::Instance()
        .LineDatas[static_cast<std::size_t>(context_.pack)][LevelSlot(context_)];
}

// Only collects the indices. The qualified call reaches the free function of the same name;
// without the qualifier the lookup would stop at this member.
Lengths DrawPlayGround::GetTwoLengths(const FillData& fillData) {
    std::vector<int> indices;
    for (const Fill& f : fillData.Fills) indices.push_back(f.Index());
    return CtrlManager::GetTwoLengths(indices, fillData.Width);
}

// The context must be read first, because the drawing steps and the record lookups take pack,
// level, palette and resources from it. A failed check logs and leaves laidOut false, so the board
// gets no controller or cues, but the builder's object is still destroyed.
void DrawPlayGround::Start() {
    GameGlobal::instance().isPromptOver = false;
    context_ = BoardContext::Current(world());
    resources_ = context_.resources;
    const int level = context_.level;
    bool laidOut = false;
    // Tested here because LevelSlot would quietly turn level 0 into the first level.
    if (level < 1 || level > LoadDataManager::LoadFileManager::MaxLevels) {
        engine::log::Error("board: no level chosen (CurrentLevel {})", level);
    } else if (!resources_.point) {
        // The drawing steps dereference this template without a further check.
        engine::log::Error("board: the cell template \"Sprites/Prefab/point\" is missing");
    } else if (context_.mode == ConstDataParameter::Mode::Fill) {
        ApplyBoardView(world(), {});
        laidOut = DrawFillPanel(CurrentFillData());
    } else if (context_.mode == ConstDataParameter::Mode::Line) {
        DrawLineBoard();
        // DrawLineBoard returns nothing, but on a faulty level it leaves before it creates the
        // node holder, so a null holder means failure.
        laidOut = nodeHolder_ != nullptr;
    } else {
        // The exception leaves Start before the builder's object is destroyed.
        throw std::invalid_argument("board: unknown mode");
    }
    if (laidOut) FinishDraw();
    world().Destroy(sceneObject());
}

// Both checks come before the first holder is created, so a rejected level leaves no half-built
// board behind.
bool DrawPlayGround::DrawFillPanel(const FillData& fillData) {
    const int w = fillData.Width;
    const auto geometry = FillGeometryForWidth(w);
    // The width also needs a geometry of its own, because the reference points below dereference
    // it.
    if (const std::string fault = LoadDataManager::FillLevelFault(fillData);
        !fault.empty() || !geometry) {
        engine::log::Error("board: fill level {} of pack {} cannot be laid out ({})",
                           context_.level, context_.pack, fault);
        return false;
    }
    fillHolder_ =
        Help::PersonUtlity::CreateObject<GameClass::TotalFillNode>(world(), "TotalFillManager");
    lineHolder_ =
        Help::PersonUtlity::CreateObject<GameClass::TotalFillLine>(world(), "TotalLineManager");
    auto* segments = lineHolder_->Get<GameClass::TotalFillLine>();
    segments->lineMaterial = resources_.lineMat;
    segments->_lineWidth = context_.strokeWidth;
    squareHolder_ =
        Help::PersonUtlity::CreateObject<GameClass::TotalFillSquare>(world(), "TotalSquareManager");
    auto* cells = fillHolder_->Get<GameClass::TotalFillNode>();
    Help::PersonUtlity::AssignData(fillData.Fills, cells->Fills);
    const std::vector<Fill>& fills = cells->Fills;

    // Reference points: where each position of the W x W grid sits, the cells' block centred.
    const Lengths lengths = GetTwoLengths(fillData);
    // The first subscript is the row and the second the column, for the whole grid and not just
    // the places that hold a cell. Holes take their places from the same table.
    _gameObjects.assign(static_cast<std::size_t>(w),
                        std::vector<ReferencePoint>(static_cast<std::size_t>(w)));
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < w; ++j)
            _gameObjects[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = {
                FillReferencePoint(*geometry, w, lengths, i, j), geometry->scale};

    // Going through the grid row by row creates the cells in ascending index order, whatever the
    // order of the records. The record with order value 1 is drawn as already visited.
    for (int m = 0; m < w; ++m)
        for (int k = 0; k < w; ++k) {
            // In a grid 5 wide, row 2 and column 3 give index 13.
            const int index = k + m * w;
            for (const Fill& f : fills)
                if (f.Index() == index)
                    CreateObject(
                        _gameObjects[static_cast<std::size_t>(m)][static_cast<std::size_t>(k)],
                        fillHolder_, index, fills, w, f.OrderValue() == 1);
        }

    const bool night = context_.night;
    const engine::Color holeColour =
        night ? engine::Color::Black() : engine::Color(87 / 255.0f, 92 / 255.0f, 98 / 255.0f, 1);
    auto* holes = squareHolder_->Get<GameClass::TotalFillSquare>();
    std::vector<int> indices;
    for (const Fill& f : fills) indices.push_back(f.Index());
    // Start insists only on the cell template. Without the square template the level is still laid
    // out, just with no holes drawn.
    if (engine::SceneObject* squareTemplate = resources_.square.Get()) {
        for (int idx : FillHoleIndices(indices, w, lengths)) {
            // Undoes the index formula of the cells: with a width of 5, index 13 is row 2, column
            // 3.
            const ReferencePoint& ref =
                _gameObjects[static_cast<std::size_t>(idx / w)][static_cast<std::size_t>(idx % w)];
            engine::SceneObject* hole = world().CopyObject(*squareTemplate, squareHolder_);
            if (auto* sprite = hole->Get<engine::SpriteView>()) sprite->color = holeColour;
            hole->SetPosition(ref.position);
            hole->SetScaleInParent(engine::Vec3::One() * (ref.scale * 2));
            hole->layer = kBoardLayer;
            hole->name = std::to_string(idx);
            holes->Squares.push_back(hole->GetHandle());
        }
    }
    return true;
}

// The parent must carry a TotalFillNode, since the last step adds the new cell to its list without
// a check.
void DrawPlayGround::CreateObject(const ReferencePoint& refrence, engine::SceneObject* parent,
                                  int index, const std::vector<Fill>& fills, int length,
                                  bool show) {
    engine::SceneObject* cell = world().CopyObject(*resources_.point.Get(), parent);
    cell->SetScaleInParent(engine::Vec3::One() * refrence.scale);
    cell->SetPosition(refrence.position);
    cell->name = std::to_string(index);
    cell->layer = kBoardLayer;
    // A component already on the copied template is used again, so the cell doesn't end up with
    // two.
    auto* node = cell->Get<GameClass::AddFillNode>();
    if (!node) node = cell->Attach<GameClass::AddFillNode>();
    node->InitializeAttributes(index, fills, length);
    // Neither branch shows part 0 again. The visited cell still gets its disc sprite and scale
    // while the part is hidden.
    ShowPart(cell, 0, false);
    const BoardPalette& palette = context_.palette;
    const engine::Color packColour = palette.pack;
    if (show) {
        ShowPart(cell, 1, true);
        if (auto* p0 = GameClass::Part(cell, 0)) p0->SetScaleInParent(engine::Vec3::One() * 0.84f);
        // Both branches shrink part 1 to a hundredth of its size before the start animation is
        // called on the cell.
        if (auto* p1 = GameClass::Part(cell, 1)) p1->SetScaleInParent(engine::Vec3::One() * 0.01f);
        if (auto* s0 = PartSprite(cell, 0)) s0->sprite = context_.VisitedDisc();
        if (auto* s1 = PartSprite(cell, 1)) s1->color = packColour;
        if (auto* s2 = PartSprite(cell, 2)) s2->color = packColour;
        ShowPart(cell, 2, true);
        PaintCellOutline(cell, packColour);
    } else {
        // By day part 0 keeps the sprite and colour of the template.
        if (context_.night) {
            if (auto* s0 = PartSprite(cell, 0)) {
                s0->color = engine::Color::White();
                s0->sprite = context_.EmptyDisc();
            }
        }
        if (auto* s1 = PartSprite(cell, 1)) s1->color = palette.unvisited;
        PaintCellOutline(cell, palette.unvisitedEdge);
        ShowPart(cell, 0, false);
        ShowPart(cell, 1, true);
        ShowPart(cell, 2, false);
        if (auto* p1 = GameClass::Part(cell, 1)) p1->SetScaleInParent(engine::Vec3::One() * 0.01f);
    }
    Tool::AnimationManager::FillStartAnimation(cell);
    // Part 3 holds the hint number. Hiding it after the animation call means a new cell starts
    // without a number, whatever that call shows.
    ShowPart(cell, 3, false);
    // The list follows the order of creation, which DrawFillPanel makes ascending by index.
    parent->Get<GameClass::TotalFillNode>()->FillObjects.push_back(cell->GetHandle());
}

// Reached only after a successful layout. The controller is made before the cues are added.
void DrawPlayGround::FinishDraw() {
    if (context_.mode == ConstDataParameter::Mode::Fill ||
        context_.mode == ConstDataParameter::Mode::Line) {
        AddScript();
        BoardCues::AddTo(world(), context_.colourIndex);
    }
}

// Reads the globals and not a builder's context, so it can be asked without a builder. AddScript
// asks the context instead.
bool DrawPlayGround::IsTutorialLevel() {
    const ConstDataParameter& c = ConstDataParameter::Instance();
    return c.DifficultyChoose == ConstDataParameter::Difficulty::Easy &&
           (c.CurrentLevel == 1 || c.CurrentLevel == 2);
}

// The game state is set even when no controller could be made. A factory that returns null leaves
// controller_ empty.
void DrawPlayGround::AddScript() {
    ConstDataParameter& c = ConstDataParameter::Instance();
    const bool tutorial = context_.IsLesson();
    if (!makeController) {
        engine::log::Error("board: no controller factory; the board stays without a controller");
    } else if (engine::SceneObject* object = makeController(
                   world(), tutorial ? BoardController::Lesson : BoardController::Play, host,
                   context_)) {
        controller_ = object->GetHandle();
    }
    // Set after the factory has run, so the state is still the earlier one while the controller is
    // being made.
    c.GameState =
        tutorial ? ConstDataParameter::GameStyle::Teach : ConstDataParameter::GameStyle::Game;
    // A lesson leaves CanPress as it was; only ordinary play switches it on here.
    if (!tutorial) c.CanPress = true;
}

}  // namespace CtrlManager
