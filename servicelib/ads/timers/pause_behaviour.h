#pragma once
// A component that a game-wide pause can reach: OnPauseGame and OnResumeGame are the hooks
// (nothing raises them yet); subclasses such as Timer act on them.
#include "platform/core/component.h"

namespace VantorLib {

class PauseBehaviour : public engine::ComponentOf<PauseBehaviour> {
  public:
    bool paused = false;

    virtual void OnPauseGame() { paused = true; }
    virtual void OnResumeGame() { paused = false; }
};

}  // namespace VantorLib
