#include "servicelib/services/state/ading.h"

#include "platform/core/log.h"
#include "servicelib/ads/timers/timer.h"

namespace VantorLib {

Ading& Ading::instance() {
    static Ading ading;
    return ading;
}

void Ading::Lock() {
    engine::log::Info("--ading lock...");
    ading_ = true;
}

void Ading::Unlock() {
    engine::log::Info("--ading try unlock...");
    Timer* timer = Timer::createTimer("AdUnlockTimer");
    if (!timer) {
        // No world to wait in: a flag that never clears would be worse than an early one.
        DelayUnlock();
        return;
    }
    timer->startTiming(kUnlockDelaySeconds, [this] { DelayUnlock(); });
}

void Ading::DelayUnlock() {
    engine::log::Info("--ading unlock...");
    ading_ = false;
}

}  // namespace VantorLib
