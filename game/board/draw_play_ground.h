#pragma once
// The board builder on "playPanel": before its first frame it lays out the current level
// (fill or line), has the board's controller made and removes itself.
#include <functional>
#include <memory>
#include <vector>

#include "game/board/board_context.h"
#include "game/board/board_resources.h"
#include "game/level/level_records.h"
#include "game/rules/board_host.h"
#include "game/rules/fill_geometry.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"

namespace engine {
class World;
}
namespace GameClass {
class TotalLineLine;
}

namespace CtrlManager {

// The controller a laid-out board gets: the play controller, or the lesson controller of the
// first two easy levels.
enum class BoardController { Play, Lesson };

// Makes a board's controller on a new object of the world and returns that object; the
// controller reads the board's context, not the globals. The board knows no controller type;
// the screens (and the headless player) hand one in.
using ControllerFactory = std::function<engine::SceneObject*(
    engine::World& world, BoardController kind, std::shared_ptr<BoardHost> host,
    const BoardContext& context)>;

class DrawPlayGround : public engine::ComponentOf<DrawPlayGround> {
  public:
    static constexpr int ModeLineLength = 64;
    static constexpr float LineStartX = -5.5f;
    static constexpr float LineStartY = 6.8f;

    // The screens around the board; set by whoever creates the builder, before its first
    // frame. Passed on to the controller.
    std::shared_ptr<BoardHost> host;
    // Makes the controller once the board is laid out; set with the host. Without one the
    // board is laid out but gets no controller (logged).
    ControllerFactory makeController;

    void Start() override;

    DataManager::RuntimeData::FillData& CurrentFillData() const;
    DataManager::RuntimeData::LineData& CurrentLineData() const;
    static Lengths GetTwoLengths(const DataManager::RuntimeData::FillData& fillData);

    // Re-centres a level on the lattice the first time it is entered after its pack was chosen.
    static void ChangeLineData(DataManager::RuntimeData::LineData& lineData);

    // Whether the current level (the first two of Easy) is played as a tutorial.
    static bool IsTutorialLevel();

    // The controller this builder created (empty until it has laid out the board).
    engine::Handle<engine::SceneObject> controller() const { return controller_; }

  private:
    // A reference point of the fill grid: where a cell of that row and column sits.
    struct ReferencePoint {
        engine::Vec3 position;
        float scale = 1;
    };

    bool DrawFillPanel(const DataManager::RuntimeData::FillData& fillData);
    void CreateObject(const ReferencePoint& refrence, engine::SceneObject* parent, int index,
                      const std::vector<DataManager::RuntimeData::Fill>& fills, int length,
                      bool show);
    void DrawLineBoard();
    void DrawLinePanel(const DataManager::RuntimeData::LineData& lineData,
                       engine::SceneObject* nodeParent);
    // Arrows apart: in the middle of an edge drawn once, a third of the way along each copy of
    // an edge drawn twice.
    static void PlaceArrows(const GameClass::TotalLineLine& edges);
    void FinishDraw();
    void AddScript();

    std::vector<std::vector<ReferencePoint>> _gameObjects;
    BoardContext context_;  // read once, as the builder starts
    BoardResources resources_;
    engine::SceneObject* fillHolder_ = nullptr;
    engine::SceneObject* squareHolder_ = nullptr;
    engine::SceneObject* lineHolder_ = nullptr;
    engine::SceneObject* nodeHolder_ = nullptr;
    engine::Handle<engine::SceneObject> controller_;
};

}  // namespace CtrlManager
