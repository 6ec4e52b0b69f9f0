#pragma once
// The laid-out board as both controllers see it: its holders, its cells by index, nodes by
// logic index and edges by position, the effect pool, the stroke record with its rubber band,
// and the end marker; and the looks they give it: visited and unvisited cells, drawn and
// undrawn edges, in the colours of the board's context. The controllers keep their own rules
// (what a touch may do, the lessons, the hints) and ask the view to show the result.
#include <map>
#include <memory>
#include <vector>

#include "game/board/board_context.h"
#include "game/board/pool_manager.h"
#include "game/level/level_records.h"
#include "game/rules/fill_rules.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"

namespace engine {
class World;
}
namespace GameClass {
class TotalFillLine;
}

namespace CtrlManager {

// A cell not yet visited is a light (by night a dark) face in an outline that stands out on
// the backdrop; a visited one is solid in the pack colour. The outline is the face's child
// "Outline".
inline constexpr const char* kCellOutline = "Outline";
void PaintCellOutline(engine::SceneObject* cell, engine::Color colour);

// A line that runs along its parent's line: the same ends, a share of its width, drawn just
// above or below it.
class LineFollower : public engine::ComponentOf<LineFollower> {
  public:
    float widthScale = 0.5f;
    // When above 0: the line is narrower than its leader by at least this much on each side
    // (world units), so that a thin leader keeps a border that shows.
    float leastBorder = 0;
    int orderOffset = 1;
    void AfterUpdate() override;
};
// The follower child of that name on a line object, made on first need (shown).
engine::SceneObject* FollowLine(engine::SceneObject* line, const char* name, engine::Color colour,
                                float widthScale, int orderOffset);

// An edge not drawn is the same: its line in the outline colour with a core in the fill colour
// along its middle (the child "Core"); a drawn edge is solid in the pack colour.
inline constexpr const char* kEdgeCore = "Core";
void PaintEdgeCore(engine::SceneObject* edge, engine::Color colour, bool shown);
// The fill hint's stroke runs over the cells in a light casing (the child "Casing"), so that
// either its dark core or the casing stands 3 : 1 on whatever lies under it.
void AddHintCasing(engine::SceneObject* stroke, engine::Color casing);

class DrawLine;

class BoardView {
  public:
    using ObjectHandle = engine::Handle<engine::SceneObject>;

    const BoardContext& context() const { return context_; }
    void SetContext(const BoardContext& context) { context_ = context; }
    bool IsFill() const { return context_.IsFill(); }
    // The colours of the same pack in the theme now showing, for what is drawn from here on.
    void FollowTheme(bool night) { context_.FollowTheme(night); }

    // Finds the board laid out in the world (the cells and segments of a fill board, the nodes
    // and edges of a line board), indexes it and makes the effect pool.
    void Attach(engine::World& world);
    // A line board's stroke record "DrawLine" and its rubber band "zevAziz", a child of
    // bandParent (of the record when null).
    void MakeStroke(engine::World& world, engine::SceneObject* bandParent);

    // Holders.
    engine::SceneObject* cellHolder() const { return cells_.Get(); }
    GameClass::TotalFillLine* segments() const;
    engine::SceneObject* segmentHolder() const { return segments_.Get(); }
    engine::SceneObject* nodeHolder() const { return nodes_.Get(); }
    engine::SceneObject* edgeHolder() const { return edges_.Get(); }
    // The play copies of the line board's edges, or nullptr.
    std::vector<DataManager::RuntimeData::Line>* Lines() const;
    // The fill rules' view of the cells, read as the view attached.
    const FillCells& fillCells() const { return fillCells_; }
    std::size_t cellCount() const;
    DrawLine* stroke() const;
    engine::SceneObject* strokeObject() const { return stroke_.Get(); }
    engine::SceneObject* rubberBand() const { return band_.Get(); }
    engine::SceneObject* endMarker() const { return endMark_.Get(); }
    Tool::PoolManager* pool() const { return pool_.get(); }

    // Lookups (nullptr when there is none).
    engine::SceneObject* Cell(int index) const;
    engine::SceneObject* CellInOrder(int k) const;  // k-th cell as laid out, row by row
    engine::SceneObject* Node(int logicIndex) const;
    engine::SceneObject* Edge(int edge) const;
    engine::SceneObject* NodeAt(engine::Vec3 position) const;

    // Colours.
    engine::Color drawnColour() const { return context_.palette.pack; }
    engine::Color emptyColour() const { return context_.palette.unvisited; }
    engine::Color hintColour() const { return context_.palette.hintStroke; }

    // Fill looks (the start cell keeps its own).
    void ShowVisited(engine::SceneObject* cell) const;
    void ShowUnvisited(engine::SceneObject* cell) const;
    // Every cell but the start cell unvisited.
    void ShowAllUnvisited() const;
    // The hidden discs of every cell but the start cell in the empty colour, as a cleared
    // board has them.
    void EmptyDiscs() const;
    // A stroke segment from cell `from` to cell `to` in the drawn colour.
    void AddSegment(int from, int to) const;
    void ClearSegments() const;

    // Line looks: an edge object drawn (the drawn colour, lifted above the undrawn ones) or not.
    void PaintEdgeDrawn(engine::SceneObject* edge) const;
    void PaintEdgeUndrawn(engine::SceneObject* edge) const;
    void SetRubberBand(engine::Vec3 a, engine::Vec3 b) const;

    // Effects from the pool. The step effect grows and fades on a copy over the cell, which
    // then goes back to the pool.
    void PlayStepEffect(engine::SceneObject* cell) const;
    // A copy that stays on an object passed until the board is removed.
    void LeaveCopyOn(engine::SceneObject* object) const;
    // The end marker pulses on `object`; the first call takes it from the pool.
    void MarkEnd(engine::SceneObject* object);
    // An end marker already taken moves to `object`.
    void MoveEndMark(engine::SceneObject* object) const;
    // The pulse stops and the marker hides, kept for the next MarkEnd.
    void HideEndMark() const;
    // The pulse stops and the marker goes back to the pool: the next MarkEnd takes a new one.
    void DropEndMark();

    // Removes the board's objects and the pool (the controller's own object stays).
    void Remove(engine::World& world);
    // Deletes the pool's copies (a controller removed without Remove).
    void DeletePool();

  private:
    // Pauses the end marker's pulse.
    void StopPulse() const;

    engine::World* world_ = nullptr;  // the world attached to
    BoardContext context_;
    ObjectHandle cells_, segments_, nodes_, edges_;
    FillCells fillCells_;
    std::map<int, ObjectHandle> cellByIndex_;
    std::map<int, ObjectHandle> nodeByIndex_;
    ObjectHandle stroke_, band_, endMark_;
    std::shared_ptr<Tool::PoolManager> pool_;
};

}  // namespace CtrlManager
