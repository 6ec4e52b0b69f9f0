#pragma once
// The looping demonstrations of the three line-mode lesson pop-ups of the teaching panel: a hand
// traces a miniature drawing while its strokes fill in. OneDirectionalTeaching traces a closed
// path of four strokes (one-way edges), DrawTwiceTeaching one stroke there and back (an edge
// drawn twice), ReversingTeaching a stroke onto a ringed node that turns the arrow of the next
// edge round, then on along the turned edge. Each is a component on its pop-up and runs only while
// the pop-up is shown; hiding it stops its schedule, its routines and its tweens, and showing it
// again starts from node 0 with empty strokes.
//
// Structure expected in the pop-up: a night variant (first child) and a day variant (second);
// in each, objects named "Hand", "node" (child k = node point k) and "coverLine" (child k =
// the filled image of stroke k); the reversing drawing also has an "arrow" on its second edge.
// The node points and the hand are placed in the same frame.
#include <string>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/core/scene_object.h"

namespace CtrlManager {

// The parts of the shown variant that a demonstration drives.
struct LessonParts {
    engine::Handle<engine::SceneObject> node;
    engine::Handle<engine::SceneObject> hand;
    engine::Handle<engine::SceneObject> coverLine;
};

// What both demonstrations share: the driven parts, the stroke reached, and the schedule that
// starts when the pop-up shows and stops, with the lesson's routines and tweens, when it hides.
class EdgeLesson : public engine::ComponentOf<EdgeLesson> {
  public:
    engine::Handle<engine::SceneObject> node, hand, coverLine;
    int moveIndex = 0;

    void OnEnable() override;
    void OnDisable() override;

    virtual void FillAmountInit();
    virtual void HandMoveAnimation() {}

  protected:
    virtual const char* LessonTweenId() const { return ""; }
    virtual float RepeatEvery() const { return 0; }
    static constexpr float FirstRun = 1.0f;
};

class OneDirectionalTeaching : public engine::ComponentOf<OneDirectionalTeaching, EdgeLesson> {
  public:
    static constexpr const char* TweenId = "OneDirectionalTeaching";
    static constexpr float RepeatPeriod = 8.0f;

    void HandMoveAnimation() override;

  private:
    const char* LessonTweenId() const override { return TweenId; }
    float RepeatEvery() const override { return RepeatPeriod; }
    engine::Routine HandMoveDelay();
    engine::Routine InitUI();
};

class DrawTwiceTeaching : public engine::ComponentOf<DrawTwiceTeaching, EdgeLesson> {
  public:
    static constexpr const char* TweenId = "DrawTwiceTeaching";
    static constexpr float RepeatPeriod = 4.0f;

    void HandMoveAnimation() override;

  private:
    const char* LessonTweenId() const override { return TweenId; }
    float RepeatEvery() const override { return RepeatPeriod; }
    engine::Routine HandMoveDelay();
};

class ReversingTeaching : public engine::ComponentOf<ReversingTeaching, EdgeLesson> {
  public:
    static constexpr const char* TweenId = "ReversingTeaching";
    static constexpr float RepeatPeriod = 5.0f;
    // The arrow of the one-way edge before the ringed node is reached, and after.
    static constexpr float ArrowBefore = 180.0f;
    static constexpr float ArrowAfter = 0.0f;

    void HandMoveAnimation() override;
    // Empty strokes and the arrow pointing back at the ringed node.
    void FillAmountInit() override;

  private:
    const char* LessonTweenId() const override { return TweenId; }
    float RepeatEvery() const override { return RepeatPeriod; }
    void TurnArrow(float degrees);
    engine::Routine OnAlongTurnedEdge();
};

// The miniature drawing of a lesson inside one theme variant of its pop-up: the node points,
// the grey track and the filled stroke images over it, and the hand on top.
void BuildEdgeLessonDrawing(engine::SceneObject* parent, bool twice, bool night);
// The reversing lesson's drawing: three nodes in a row, the middle one ringed, a plain edge to
// it and a one-way edge from it whose arrow first points back at it.
void BuildReversingLessonDrawing(engine::SceneObject* parent, bool night);

}  // namespace CtrlManager
