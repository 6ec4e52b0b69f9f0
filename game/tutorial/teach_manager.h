#pragma once
// The tutorial controller of levels 1 and 2 of the Easy pack, on "TeachManager": a hand
// demonstrates the next move, only that move is accepted, the hand comes back whenever the
// player hesitates, and Over is raised once when the board is solved.
//
// Fill mode accepts the scripted path of the two tutorial layouts (teach_rules.h); line mode
// accepts only the demonstrated edge, and only a two-way one.
#include <memory>
#include <vector>

#include "game/board/board_controller_base.h"
#include "game/level/const_data_parameter.h"
#include "game/level/level_records.h"
#include "game/rules/board_host.h"
#include "game/rules/board_rules.h"
#include "game/rules/fill_rules.h"
#include "game/tutorial/teach_rules.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"
#include "servicelib/ads/timers/timing.h"

namespace CtrlManager {

class TeachManager : public engine::ComponentOf<TeachManager, BoardControllerBase> {
  public:
    using TouchState = DataManager::ConstData::ConstDataParameter::TouchState;
    using ObjectHandle = engine::Handle<engine::SceneObject>;

    static constexpr const char* MoveId = "move";  // the tween id of every hand movement
    static constexpr float _startDelayTime = 0.8f;
    static constexpr float _retryDelayTime = 0.5f;

    // Over (raised once when the board is solved), host, SetContext, FollowTheme: see
    // BoardControllerBase.
    void Wake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The hand (teach_manager.cpp).
    void SetDelay();
    void FillMoveAnimation();
    void LineMoveAnimation();
    void SetAnimation();
    void MoveCallBack();
    void RayCast(engine::Vec3 clickPos, TouchState touchState);
    bool IsClickOnLineNodeArea() const;
    float GetAngle(engine::Vec3 drawVector) const;

    // A finger that goes down on the fill cell `down`, moves onto `onto` and lifts (the keys'
    // way onto the board): two moves, between the finger going down and lifting.
    void TouchAcross(int down, int onto);
    // The finger going down and lifting, as the hand and the idle timer answer them.
    void FingerDown();
    void FingerUp();

    // Moves (teach_moves.cpp): the one way onto the lesson's board. Completion is queued and
    // raised by Update once the frame's input is done.
    BoardChange Apply(BoardMove move);
    // The moves that changed the board, in order.
    const BoardMoves& moves() const { return moves_; }
    // The moves the hand demonstrates from here: the rest of the scripted fill path, or the
    // demonstrated edge of a line board (from the stroke's end, or going down on its start).
    BoardMoves DemonstratedMoves() const;
    void Fill(engine::SceneObject* fillObject, TouchState touchState);
    void OnTriggerNode(engine::SceneObject* nodeObject, TouchState touchState);
    void RaiseQueuedOver();
    bool IfThisNodeCanClick(int logicIndex) const;
    bool IsPassLineLevel() const;

    // Replay and removal (teach_replay.cpp).
    void Clear();
    void SetLoopAnimation();
    void Reset();
    void RestartAnimation();
    void DeleteTeachManager();

    // State, for the screens and for tests.
    engine::SceneObject* finger() const { return _finger.Get(); }
    const std::vector<int>& clickList() const { return fill_.visited(); }
    int currLine() const { return currLine_; }
    const TeachFillPath& fillPath() const { return fill_; }
    const FillCells& fillCells() const { return view_.fillCells(); }
    bool isPass() const { return _isPass; }
    const VantorLib::Timing& timing() const { return _timing; }

  private:
    engine::SceneObject* GetCurrObjectPosition(int orderValue) const;
    int FromPostionToGetIndex(engine::Vec3 pos) const;
    void ShowHand(bool shown) const;
    void PlaceHandAtStart() const;
    // Fill.
    void CheckAdd(engine::SceneObject* clickObject, int previous);
    // Line.
    void IfNodeCanAdd(engine::SceneObject* nodeObject, int logicIndex);
    bool IfCanSureZevAziz(int logicIndex, engine::Vec3 pos);
    void MakeLineAndCheckReserve(engine::SceneObject* nodeObject);
    void AssignColor(engine::SceneObject* lineObject) const { view_.PaintEdgeDrawn(lineObject); }

    ObjectHandle _finger;
    TeachFillPath fill_;
    std::size_t _currFillCount = 0;
    engine::Vec3 _refVector;
    engine::Vec3 clickPos_;  // the world point of the last touch
    int currLine_ = -1;      // list position of the demonstrated edge, -1 before the first
    VantorLib::Timing _timing;
    bool _isPass = false;
    bool overQueued_ = false;
    BoardMoves moves_;
};

}  // namespace CtrlManager
