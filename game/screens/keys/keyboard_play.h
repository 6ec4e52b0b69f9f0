#pragma once
// The keys of the game in the window (and of interface scripts): Escape, Backspace or the
// phone's back key close the pop-up on top or go back one panel (a level pauses; the start
// panel has nothing to go back to), U or Ctrl+Z undo, Shift+U or Ctrl+Y redo, R restart, H
// hint, the arrow keys move the fill path from its head, and N, Return or Space go on to the
// next level after a completion.
#include <string>

namespace engine {
class World;
}

namespace UIManager {

// Escape, Backspace or the phone's back key.
bool IsBackKey(const std::string& key);
// True when the key meant something here.
bool HandleGameKey(engine::World& world, const std::string& key);
// True while a fill board is in play with nothing over it: the arrow keys move its path then.
bool BoardTakesArrows();

}  // namespace UIManager
