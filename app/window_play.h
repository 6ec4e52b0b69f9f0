#pragma once
// One level in a window for a person: the board of MODE:PACK:LEVEL with its play controller,
// the sounds of play, and the next level of the pack a moment after a board is solved. Keys:
// U undo, R restart, H hint, N next level, P previous level.
#include <string>

#include "game/play/headless_play.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component.h"

namespace app {

class WindowPlay : public engine::ComponentOf<WindowPlay> {
  public:
    CtrlManager::PlayTarget target;

    void Start() override;
    // Leaves the board on screen and lays out the level `target` names.
    void Enter();
    void Step(int by);  // to another level of the pack
    void OnKey(const std::string& key);
    void Solved();
    void Celebrate();
    void PlaySound(CtrlManager::BoardSound sound);

  private:
    void RemoveBoard();
};

// Reads the pack's level files; false (and why) when they cannot be read.
bool LoadPackFiles(const CtrlManager::PlayTarget& target, std::string& error);

}  // namespace app
