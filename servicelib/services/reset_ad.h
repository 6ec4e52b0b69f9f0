#pragma once
// The debug switch behind a hidden debug button: turns the ad debug overlay, the frame-rate
// display and the build date on and off, and with the server's test switch on fetches the test
// distribution and shows whether it arrived.
#include "platform/core/component.h"

namespace VantorLib {

class ResetAD : public engine::ComponentOf<ResetAD> {
  public:
    static inline ResetAD* instance = nullptr;

    void Wake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    static void AdLogSwitch();
};

}  // namespace VantorLib
