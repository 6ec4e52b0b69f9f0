#pragma once
// The board controllers the game plays with: the play controller, and the lesson controller of
// the first two easy levels. Handed to the board builder by the screens and the headless player.
#include "game/board/draw_play_ground.h"

namespace CtrlManager {

ControllerFactory StandardControllers();

}  // namespace CtrlManager
