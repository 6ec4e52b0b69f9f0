#pragma once
// The play controller of a normal level, on "CtrlManager": reads the single touch every frame,
// finds the cell or node under the finger and applies the rules of the mode; undo, redo,
// restart, hints and the removal of the board. It raises Over once when the board is complete.
//
// Every input (the finger, the keys, the line key picks, a resumed board, a hint taken back)
// becomes a BoardMove and reaches the rules through Apply; the rules (BoardRules) answer what
// changed and the board view (board_view.h) paints that, in the colours of the board's
// context. Completion is queued by Apply and raised after the frame's input.
#include <memory>
#include <optional>
#include <vector>

#include "game/board/board_controller_base.h"
#include "game/board/board_hit.h"
#include "game/level/const_data_parameter.h"
#include "game/rules/board_host.h"
#include "game/rules/board_move.h"
#include "game/rules/board_rules.h"
#include "game/rules/fill_rules.h"
#include "game/rules/hint_plans.h"
#include "game/rules/line_rules.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"

namespace engine {
class Tween;
}

namespace CtrlManager {

class ClickManager : public engine::ComponentOf<ClickManager, BoardControllerBase> {
  public:
    using TouchState = DataManager::ConstData::ConstDataParameter::TouchState;
    using ObjectHandle = engine::Handle<engine::SceneObject>;

    // Over, host, SetContext, FollowTheme: see BoardControllerBase.
    void Start() override;
    void Update() override;

    // Moves (click_moves.cpp): the one way onto the board. Apply paints what changed and
    // queues completion, which Update raises once the frame's input is done.
    BoardChange Apply(BoardMove move);
    const BoardRules& rules() const { return rules_; }
    // The moves that changed the board, in order.
    const BoardMoves& moves() const { return rules_.moves(); }
    // Steps the player made (a step taken back is not one).
    int stepsMade() const { return rules_.stepsMade(); }

    // Touch input (click_input.cpp): the touch is read once a frame and handed on.
    void OnDown(const engine::Touch& touch, bool overBoard);
    void OnMove(const engine::Touch& touch, bool overBoard);
    void OnUp(bool overBoard);
    void RayCast(engine::Vec3 clickPos, TouchState touchState);
    bool IsClickInLineNodeArea() const;
    engine::SceneObject* CreateZevAziz();

    // Fill rules (click_fill.cpp).
    void FillClick(engine::SceneObject* clickObject, TouchState touchState);
    engine::SceneObject* AccordingIndexToGetObject(int index) const;
    void SetInstance(engine::SceneObject* poolObject, engine::SceneObject* refObject) const;
    bool IsFillOver() const;

    // Line rules (click_line.cpp).
    void OnTriggerNode(engine::SceneObject* nodeObject, TouchState touchState);
    bool IsPassLineLevel() const { return rules_.stroke().IsPassLineLevel(); }

    // Undo and reset (click_undo.cpp).
    void GoBack();
    // Lays the last step taken back again; nothing after a new move.
    void Redo();
    bool CanRedo() const { return rules_.CanRedo(); }
    void Clear();
    void SetLoopAnimation();
    engine::SceneObject* AccordingPostionToGetObject(engine::Vec3 pos) const;
    void DeleteManager();

    // Hints (click_hints.cpp): the next moves of a way to finish the board from where it
    // stands; on a path that cannot be finished, the notice, the first wrong step marked and
    // the offer to take the path back there, which the next GetPrompt (or TakeBack) takes up.
    void GetPrompt();
    // The moves the hints show from the current path on (empty when it left their way).
    BoardMoves HintedMoves() const;
    bool OffersTakeBack() const;
    void TakeBack();
    // The level's stored solution as a path (fill cells, line nodes).
    std::vector<int> StoredSolution() const;
    // Hints shown on this board, so that a resumed board shows them again.
    int HintsShown() const { return hintsShown_; }
    void LineNodeAnimationShowTxt();

    // Resuming a board (click_resume.cpp): the board's path (fill: cell indices; line: the
    // stroke's nodes), and the same path laid again through the rules, as touches would.
    // False when the path cannot be laid as it was.
    std::vector<int> BoardPath() const;
    bool RestorePath(const std::vector<int>& path);

    // Keyboard play (click_keys.cpp): in fill mode, one step of the path from its head in a
    // direction of the screen (x right, y up): onto a free neighbour there, or back onto the
    // cell before the head. The first step starts at the start cell. False when nothing moved.
    bool KeyStep(engine::Vec2 direction);

    // State, for the screens and for tests.
    const FillPath& fillPath() const { return rules_.fill(); }
    const LineStroke& stroke() const { return rules_.stroke(); }
    engine::SceneObject* endMarker() const { return view_.endMarker(); }
    const std::vector<ObjectHandle>& promptObjects() const { return _promptObjects; }

  private:
    // Fill.
    void MarkFillHead();
    // From the path's head (`from`, in the hint's way); `before` entries were shown already.
    void FillPrompt(std::size_t from, std::size_t before);
    void OfferTakeBack(bool stuck);
    // Line.
    void MakeLineAndCheckReserve(engine::SceneObject* nodeObject, int edge,
                                 const std::vector<int>& reversed);
    // Paints one change of the rules; queues completion.
    void Paint(const BoardChange& change);
    void RepaintFillPath();
    // Raises Over when a move completed the board.
    void RaiseQueuedOver();
    // Tells the screens whether redo has a step to lay again, when that changes.
    void FollowRedo();
    void AssignColor(engine::SceneObject* lineObject) const { view_.PaintEdgeDrawn(lineObject); }
    void GetReserveZ(int edge);
    void SyncStroke();
    void LinePrompt(std::size_t from, std::size_t before);
    void LinePromptComplete(engine::SceneObject* poolObject, engine::SceneObject* realObject,
                            int index, int releaseIndex);
    // Walks the finger's way from the last sample to this one, so that a fast swipe crosses
    // every cell and node under it, in order.
    void RayCastAlong(engine::Vec2 to);
    // Where the finger jumped from the stroke's end to a diagonal neighbour, the corner cell or
    // node between them that the finger's line passed nearer (or the only one the stroke can
    // enter), so the corner is not cut. -1 for none.
    int ElbowBetween(int head, int target, engine::Vec2 from, engine::Vec2 to) const;
    // The cell or node under the finger, handed on as a move.
    void OnHit(const BoardHit& hit, TouchState touchState);
    void MoveOnto(int index, engine::SceneObject* object, TouchState touchState);
    // A refused step answers: the cell or node the finger moved onto gives a short shake (once
    // per refusal, one shake at a time).
    void AnswerRefused(engine::SceneObject* object);
    void ForgetRefused() { refused_ = {}; }

    TouchState _touchState = TouchState::OnBegan;
    engine::Vec2 lastTouch_;  // the finger's last sample, screen pixels
    ObjectHandle refused_;    // the object of the last refused step, until a step is taken
    std::weak_ptr<engine::Tween> shake_;
    engine::Vec3 _clickPos;
    BoardRules rules_;
    bool overQueued_ = false;
    bool redoShown_ = false;
    std::vector<ObjectHandle> _promptObjects;
    std::vector<ObjectHandle> hintStrokes_;
    std::vector<int> hintRoute_;  // the way the hints show: the path then, and its finish
    std::size_t revealedTo_ = 0;  // entries of hintRoute_ shown (the path's own included)
    std::optional<std::size_t> takeBackTo_;  // the finishable length of a stuck path, offered
    std::vector<int> takeBackPath_;          // the path the offer was made for
    ObjectHandle wrongMark_;
    int hintsShown_ = 0;
};

}  // namespace CtrlManager
