#pragma once
// Times and counts one attempt at a level while its play controller is on the board: the
// seconds in which the board takes touches, and the moves (every step the player made, a cell
// or an edge added; a step taken back is not one; and every hint).
#include "platform/core/component.h"

namespace Stats {

class LevelClock : public engine::ComponentOf<LevelClock> {
  public:
    void AfterUpdate() override;
    // Counts the board's changes since the last frame (the completing move comes before the
    // frame's late update).
    void Sync();
    // A hint was shown: it counts as a move and the solve is not hintless.
    void NoteHint();
    // A fresh attempt (a replay of the level).
    void Reset();

    double seconds() const { return seconds_; }
    int moves() const { return moves_; }
    bool usedHint() const { return usedHint_; }

  private:
    double seconds_ = 0;
    int moves_ = 0;
    bool usedHint_ = false;
    int lastSteps_ = 0;
};

}  // namespace Stats
