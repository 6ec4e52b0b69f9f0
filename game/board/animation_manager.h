#pragma once
// The short effects of the board and of a few screens, each made of tweens: cells and nodes
// appearing, the step effect on a pooled copy, the pulsing mark on the current node, hint
// strokes growing, the burst on completion, the completion star and the pack slide.
//
// A board object's parts are its children by position (part k is child k); for a fill cell,
// part 0 is the circle, part 1 the face and part 2 the start marker. To fade a part is to tween
// the alpha of its sprite, keeping its colour. Effects without a named easing use the tween
// library's default (out-quad). The pack colour is the board palette's (board_palette.h).
#include <functional>

#include "platform/core/math.h"
#include "platform/core/scene_object.h"
#include "platform/render/line_view.h"

namespace engine {
class World;
}

namespace Tool {

using OnFillClickComplete = std::function<void(engine::SceneObject* object)>;
using OnLineClickComplete = std::function<void(engine::SceneObject* object)>;
using OnLinePromptComplete = std::function<void(engine::SceneObject* poolObject,
                                                engine::SceneObject* realObject, int index)>;
using OnFillFinishComplete = std::function<void()>;
using TeachAnimationComplete = std::function<void()>;

class AnimationManager {
  public:
    // The id of the one pulsing tween of the current-node mark.
    static constexpr const char* LoopId = "Loop";

    // Puts the object at startPos and slides its x to targetX in 0.25 s (the anchored position
    // for an interface item, the local position otherwise).
    static void SkipAnimation(engine::Vec3 startPos, float targetX,
                              engine::SceneObject* moveObject);

    // A fill cell appears: face to 1.2 in 0.45 s with the marker to 1.6 and alpha 0.2 in
    // 0.5 s; then FillComplete.
    static void FillStartAnimation(engine::SceneObject* startObject);
    static void FillComplete(engine::SceneObject* object);
    // A line node appears: its circle grows from nothing and fades in over 0.35 s.
    static void LineStartAnimation(engine::SceneObject* nodeObject);
    // The same with the circle in `colour` (a board's own pack colour).
    static void LineStartAnimation(engine::SceneObject* nodeObject, engine::Color colour);

    // The step effect on a pooled copy: circle in the pack colour to scale 2 and alpha 0.2 in
    // 0.4 s, then the callback with the copy (if any).
    static void FillClickAnimation(engine::SceneObject* clickObject,
                                   OnFillClickComplete fillClickCallBack);
    // The same with the circle in `colour` (a board's own pack colour).
    static void FillClickAnimation(engine::SceneObject* clickObject, engine::Color colour,
                                   OnFillClickComplete fillClickCallBack);
    // Restores the copy's circle (scale 1, alpha 1), then the callback (if any).
    static void FillClickAnimationCallback(engine::SceneObject* clickObject,
                                           OnFillClickComplete fillClickComplete);
    // The burst on completion: the marker in the pack colour grows to 2.5 and fades out in
    // 0.7 s. The callback runs at once, as the burst starts.
    static void FillFinishAnimation(engine::SceneObject* fill,
                                    OnFillFinishComplete onFillFinishComplete);
    static void LineClickAnimation(engine::SceneObject* clickObject,
                                   OnLineClickComplete lineClickComplete);
    static void LineClickComplete(engine::SceneObject* clickObject,
                                  OnLineClickComplete lineClickComplete);

    // The pulsing mark on the current node of a line stroke. The pulse is made once; later
    // calls show the mark, resume the pulse and move the mark to the node.
    static void RepeatAnimation(engine::SceneObject* moveObject, engine::SceneObject* posObject);
    // Pauses the pulse (it is kept so that RepeatAnimation can resume it), in the world now
    // stepping or in the given one.
    static void KillLoop();
    static void KillLoop(engine::World& world);

    // One segment of a fill hint grows from start to target in 0.2 s after (index - 1) x 0.2 s;
    // input comes back when the last one (index == totalTweenCount) ends.
    static void FillPromptAnimation(engine::LineView* line, engine::Vec3 target, engine::Vec3 start,
                                    int index, int totalTweenCount);
    static void OnUpdate(engine::LineView* line, engine::Vec3 change);
    static void OnComplete(int tweenCount, int index);

    // One node of a line hint: after delay, the copy's circle to scale 2 and alpha 0.5 in
    // 0.5 s, then the callback with (copy, real node, index).
    static void LinePromptAnimation(engine::SceneObject* poolObject,
                                    engine::SceneObject* realObject, float delay, int index,
                                    OnLinePromptComplete linePromptComplete);
    static void LinePormptCallback(engine::SceneObject* poolObject, engine::SceneObject* realObject,
                                   int index, OnLinePromptComplete linePromptComplete);

    // The completion star: its image fades in over 0.2 s while it shrinks to scale 1 (linear).
    static void PassAnimation(engine::SceneObject* starObject);
};

}  // namespace Tool
