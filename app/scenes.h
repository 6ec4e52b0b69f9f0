#pragma once
// The scenes the command can open: the game's main scene, or one level for --play.
#include <string>

#include "app/window_loop.h"

namespace app {

// The main scene: the camera of the board's coordinates and the game.
SceneSetup MainScene();
// One level given as MODE:PACK:LEVEL; an empty function and a reason when the text is not one.
SceneSetup PlayScene(const std::string& spec, std::string& error);

}  // namespace app
