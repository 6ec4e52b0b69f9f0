#pragma once
// The scenes the command can open: the game's main scene, or one level for --play.
#include <string>

#include "app/window_loop.h"

namespace app {

// The main scene: the camera of the board's coordinates, then the app's start (the services
// library's persistent objects and the game).
SceneSetup MainScene();
// One level given as MODE:PACK:LEVEL, played in the window (its pack's files are read first);
// an empty function and a reason when the text is not one or the files cannot be read.
SceneSetup PlayScene(const std::string& playTarget, std::string& error);
// The keys of PlayScene's window (undo, restart, hint, next and previous level).
// Keys of the main scene: the menu key shares the game (as a phone's menu key does) and F9
// flips the services library's debug switch (frame rate, ad overlay).
void MainSceneKey(engine::World& world, const std::string& key);
void PlaySceneKey(engine::World& world, const std::string& key);

}  // namespace app
