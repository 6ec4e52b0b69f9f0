/*
 * Keeps the playing time, move count and hint use of a level. Each AfterUpdate adds real frame
 * time while presses are accepted and a ClickManager exists, then Sync derives moves from the
 * change in path length.
 */
#include "game/stats/level_clock.h"

#include <cstdlib>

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
    const ConstDataParameter& c = ConstDataParameter::Instance();
    const int length = c.ModeChoose == ConstDataParameter::Mode::Fill
                           ? static_cast<int>(controller->fillPath().TotalFillList.size())
                           : static_cast<int>(controller->stroke().DrawLineIndex.size());
    // A hint lays its own cells out; those are the hint's one move, not the player's.
    if (!hintPending_) moves_ += std::abs(length - lastLength_);
    hintPending_ = false;
    // Updated even after a hint, so the hint's cells become the baseline for the next comparison.
    lastLength_ = length;
}

void LevelClock::NoteHint() {
    ++moves_;
    usedHint_ = true;
    hintPending_ = true;
}

void LevelClock::Reset() {
    seconds_ = 0;
    moves_ = 0;
    usedHint_ = false;
    lastLength_ = 0;
}

}  // namespace Stats
