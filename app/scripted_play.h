#pragma once
// One level of the game opened from the command line (--play MODE:PACK:LEVEL): the game starts
// as it does for a player and, once its screens are up, opens the level as the pack's level
// list opens it (the game panel, its backdrop, buttons, level label and hint count). It may
// open a level that is still locked. Completing it records the pass and leads on as from the
// menus.
//
// With --headless --touch-script the touches of the script are played over that level (world
// coordinates); undo, redo, restart and hint lines press the game panel's own buttons, and
// press lines any shown interface object, as interface scripts do.
#include <string>

#include "app/headless_play.h"
#include "app/window_loop.h"
#include "platform/core/component.h"

namespace app {

// Opens `target` through the screens on the first frame they are ready.
class PlayDoor : public engine::ComponentOf<PlayDoor> {
  public:
    CtrlManager::PlayTarget target;
    bool opened = false;
    bool announced = false;  // the saved board was told that this door opens a level

    void Update() override;
    // Leaves the board for the neighbouring level of the pack (keys N and P).
    void Step(int by);
};

// The game's scene with the door to one level; an empty function and a reason when the text is
// not MODE:PACK:LEVEL.
SceneSetup PlayScene(const std::string& playTarget, std::string& error);

// The window's keys over the play scene: U undo, Shift+U or Ctrl+Y redo, R restart, H hint (the
// game panel's buttons),
// N and P the next and previous level; the main scene's keys besides.
void PlaySceneKey(engine::World& world, const std::string& key);

// Plays the touch script over the level, in a window of width x height logical pixels; prints
// the board first with dumpBoard, and "over" when the board completes. Returns the exit status
// (2 for a bad target, script or level, or a press of a name not shown).
int RunScriptedPlay(const CtrlManager::HeadlessPlayOptions& options, int width = 450,
                    int height = 800);

}  // namespace app
