#pragma once
// The tween effects the boards and the play controller start, by the names of the play
// animations. Until the animation manager of the game is in, these are minimal versions with
// the same timings and callbacks; they forward to it once it lands.
#include <functional>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace CtrlManager::BoardEffects {

using ObjectDone = std::function<void(engine::GameObject*)>;
using PromptDone = std::function<void(engine::GameObject*, engine::GameObject*, int)>;

void FillStartAnimation(engine::GameObject* cell);
void LineStartAnimation(engine::GameObject* node);
// The step effect on a pooled copy; `done` runs with the copy after 0.4 s.
void FillClickAnimation(engine::GameObject* copy, ObjectDone done);
void FillClickAnimationCallback(engine::GameObject* copy, ObjectDone done);
// The pulsing mark on the stroke's current end node.
void RepeatAnimation(engine::GameObject* mark, engine::GameObject* node);
void KillLoop();
// One stroke of a fill hint grows from start to target; the last one gives touches back.
void FillPromptAnimation(engine::GameObject* stroke, engine::Vec3 target, engine::Vec3 start,
                         int index, int totalTweenCount);
void LinePromptAnimation(engine::GameObject* copy, engine::GameObject* node, float delay, int index,
                         PromptDone done);
void LinePormptCallback(engine::GameObject* copy, engine::GameObject* node, int index,
                        PromptDone done);

}  // namespace CtrlManager::BoardEffects
