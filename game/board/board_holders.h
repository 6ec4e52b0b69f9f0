#pragma once
// The holder objects of a board: the cells, stroke segments and holes of a fill board, and the
// nodes and edges of a line board. Each is a component on a scene object of a fixed name; its
// children are the objects it holds, in order.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/level/level_records.h"
#include "game/rules/fill_rules.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/scene_object.h"
#include "platform/render/assets.h"

namespace GameClass {

using ObjectHandle = engine::Handle<engine::SceneObject>;

// On "TotalFillManager".
class TotalFillNode : public engine::ComponentOf<TotalFillNode> {
  public:
    std::vector<DataManager::RuntimeData::Fill> Fills;  // a copy of the level's cells
    std::vector<ObjectHandle> FillObjects;              // the cells, row by row

    // The fill rules' view of the laid-out cells (index, order value, neighbours), with each
    // cell's object by its index.
    CtrlManager::FillCells ReadRules(std::map<int, ObjectHandle>& cellByIndex) const;
};

// On "TotalLineManager" of a fill board.
class TotalFillLine : public engine::ComponentOf<TotalFillLine> {
  public:
    float _lineWidth = 0.3f;                 // the pack's stroke width, set by the board builder
    std::vector<ObjectHandle> RendererList;  // stroke segments in creation order
    std::shared_ptr<engine::Material> lineMaterial;

    // A segment from cell `start` to cell `end`, named lineName.
    engine::SceneObject* CreateLine(engine::SceneObject* start, engine::SceneObject* end,
                                    engine::Color color, const std::string& lineName,
                                    bool isPrompt);
    // Removes every segment whose second end is deleteObject's cell.
    void DeleteLine(engine::SceneObject* deleteObject);
    // Destroys every segment.
    void RemoveAll();
};

// On "TotalSquareManager".
class TotalFillSquare : public engine::ComponentOf<TotalFillSquare> {
  public:
    std::vector<ObjectHandle> Squares;

    void Wake() override;
    void RotateOneSquare();
    void CancelInvokeMethod();
};

// On "TotalNodeManager".
class TotalLineNode : public engine::ComponentOf<TotalLineNode> {
  public:
    std::vector<DataManager::RuntimeData::Node> CurrentLevelNodes;
};

// On "TotalLineManager" of a line board.
class TotalLineLine : public engine::ComponentOf<TotalLineLine> {
  public:
    struct SameLine {
        DataManager::RuntimeData::Line Lineone;
        DataManager::RuntimeData::Line Linetwo;
    };

    std::vector<DataManager::RuntimeData::Line> CurrentLevelLines;  // play copies
    std::vector<ObjectHandle> LineObjects;  // entry k draws CurrentLevelLines entry k
    std::vector<SameLine> SameLines;

    void CheckSameLine();
    void SetSameLines();

  private:
    std::vector<std::pair<int, int>> samePositions_;
};

}  // namespace GameClass
