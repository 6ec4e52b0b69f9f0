#pragma once
// The fill lesson from the arrow keys: a key is a finger going down on the path's head (on the
// start cell before the path begins) and moving onto the neighbouring cell in the key's
// direction, so the lesson's hand and checks answer as to a touch. A step the lesson would
// refuse is not taken at all: the hand goes on undisturbed.
#include "platform/core/math.h"

namespace CtrlManager {

class TeachManager;

// True when the path grew.
bool LessonKeyStep(TeachManager& lesson, engine::Vec2 direction);

}  // namespace CtrlManager
