#pragma once
// The scenes the command opens: the main scene and the game started on it.
#include <string>

#include "app/window_loop.h"

namespace app {

// The main scene: the camera of the board's coordinates, then the app's start (the services
// library's persistent objects and the game).
SceneSetup MainScene();
// The game as the command starts it: the camera, then the app's start (the services library's
// objects, the game's loader and screens, the promotions and the desktop host's cards). Tests
// start the game through this same function.
SceneSetup GameScene();
// Keys of the main scene: the menu key shares the game (as a phone's menu key does) and F9
// flips the services library's debug switch (frame rate, ad overlay).
void MainSceneKey(engine::World& world, const std::string& key);

}  // namespace app
