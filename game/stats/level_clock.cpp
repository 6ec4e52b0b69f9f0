#include "game/stats/level_clock.h"

#include "game/level/const_data_parameter.h"
#include "game/play/click_manager.h"
#include "platform/core/world.h"

namespace Stats {

using DataManager::ConstData::ConstDataParameter;

void LevelClock::AfterUpdate() {
    if (ConstDataParameter::Instance().CanPress &&
        world().FindFirstComponent<CtrlManager::ClickManager>())
        seconds_ += world().clock().realFrameSeconds();
    Sync();
}

void LevelClock::Sync() {
    const auto* controller = world().FindFirstComponent<CtrlManager::ClickManager>();
    if (!controller) return;
    // The steps the player made: a cell or an edge added (the start, a step taken back and a
    // step laid again by redo are not). A new board counts from nothing again.
    const int steps = controller->stepsMade();
    if (steps < lastSteps_) lastSteps_ = 0;
    moves_ += steps - lastSteps_;
    lastSteps_ = steps;
}

void LevelClock::NoteHint() {
    ++moves_;
    usedHint_ = true;
}

void LevelClock::Reset() {
    seconds_ = 0;
    moves_ = 0;
    usedHint_ = false;
    // A replay of the same board keeps its controller: its steps so far are not this attempt's.
    const auto* controller = world().FindFirstComponent<CtrlManager::ClickManager>();
    lastSteps_ = controller ? controller->stepsMade() : 0;
}

}  // namespace Stats
