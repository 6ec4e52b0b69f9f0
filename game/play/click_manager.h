#pragma once
// The play controller of a normal level, on "CtrlManager": reads the single touch every frame,
// finds the cell or node under the finger and applies the rules of the mode; undo, restart,
// hints and the removal of the board. It raises Over once when the board is complete.
//
// The rules and their state are plain data (FillPath, LineStroke, the hint plans); this class
// applies them and has the board view (board_view.h) show the result, in the colours of the
// board's context.
#include <memory>
#include <vector>

#include "game/board/board_controller_base.h"
#include "game/level/const_data_parameter.h"
#include "game/rules/board_host.h"
#include "game/rules/fill_rules.h"
#include "game/rules/hint_plans.h"
#include "game/rules/line_rules.h"
#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"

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

    // Touch input (click_input.cpp).
    void OnDown();
    void OnMove();
    void OnUp();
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
    bool IsPassLineLevel() const { return stroke_.IsPassLineLevel(); }

    // Undo and reset (click_undo.cpp).
    void GoBack();
    void Clear();
    void SetLoopAnimation();
    engine::SceneObject* AccordingPostionToGetObject(engine::Vec3 pos) const;
    void DeleteManager();

    // Hints (click_hints.cpp).
    void GetPrompt();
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
    const FillPath& fillPath() const { return fill_; }
    const LineStroke& stroke() const { return stroke_; }
    engine::SceneObject* endMarker() const { return view_.endMarker(); }
    const std::vector<ObjectHandle>& promptObjects() const { return _promptObjects; }

  private:
    // Fill.
    void MarkFillHead();
    void FillPrompt();
    // Line.
    void MakeLineAndCheckReserve(engine::SceneObject* nodeObject, int edge,
                                 const std::vector<int>& reversed);
    void AssignColor(engine::SceneObject* lineObject) const { view_.PaintEdgeDrawn(lineObject); }
    void GetReserveZ(int edge);
    void SyncStroke();
    void LinePrompt();
    void LinePromptComplete(engine::SceneObject* poolObject, engine::SceneObject* realObject,
                            int index, int releaseIndex);
    // Walks the finger's way from the last sample to this one, so that a fast swipe crosses
    // every cell and node under it, in order.
    void RayCastAlong(engine::Vec2 to);
    // A refused step answers: the cell or node the finger moved onto gives a short shake (once
    // per refusal, one shake at a time).
    void AnswerRefused(engine::SceneObject* object);
    void ForgetRefused() { refused_ = {}; }

    TouchState _touchState = TouchState::OnBegan;
    engine::Vec2 lastTouch_;  // the finger's last sample, screen pixels
    ObjectHandle refused_;    // the object of the last refused step, until a step is taken
    std::weak_ptr<engine::Tween> shake_;
    engine::Vec3 _clickPos;
    FillPath fill_;
    std::vector<ObjectHandle> _promptObjects;
    FillHintPlan fillHints_;
    LineStroke stroke_;
    LineHintPlan lineHints_;
    int hintsShown_ = 0;
};

}  // namespace CtrlManager
