#pragma once
// The tutorial controller of levels 1 and 2 of the Easy pack. For now a stub: the board builder
// creates it on "TeachManager" for those levels, and it does nothing yet. The tutorial itself
// (hand, accepted moves, completion) replaces this class.
#include "game/play/board_host.h"
#include "platform/core/component.h"

namespace CtrlManager {

class TeachManager : public engine::ComponentOf<TeachManager> {
  public:
    GameOverEvent Over;
};

}  // namespace CtrlManager
