/*
 * Advances the counter by whole frames in TickTiming or by seconds in UpdateTiming, and raises the
 * listeners, SaveTiming before TimingHandler. Neither does anything until counting is started.
 */
#include "servicelib/ads/timers/timing.h"

#include "platform/core/world.h"

namespace VantorLib {

namespace {
// Without a world (plain data tests, tools) a tick lasts one frame at the engine's default rate.
constexpr int kDefaultFrameRate = 60;
}  // namespace

int Timing::Listeners::Add(std::function<void()> fn) {
    // Tokens start at 1, so the 0 given for an empty function matches no listener and removing it
    // does nothing.
    if (!fn) return 0;
    list_.emplace_back(next_, std::move(fn));
    return next_++;
}

void Timing::Listeners::Remove(int token) {
    std::erase_if(list_, [token](const auto& entry) { return entry.first == token; });
}

void Timing::Listeners::Raise() const {
    // Looping over a copy keeps the loop valid when a listener adds or removes others; one removed
    // meanwhile is still called in this round.
    auto copy = list_;
    for (auto& entry : copy) entry.second();
}

void Timing::ResetTiming() {
    _currTime.Set(0);
    _startTiming = false;
}

void Timing::RestartTiming() {
    _currTime.Set(0);
    _startTiming = true;
}

void Timing::TickTiming() {
    if (!_startTiming) return;
    int fps = kDefaultFrameRate;
    if (engine::World* world = engine::World::Current())
        if (world->clock().targetFramesPerSecond() > 0)
            fps = world->clock().targetFramesPerSecond();
    _currTime.AddFrame(fps);
    saveTiming_.Raise();
    timingHandler_.Raise();
}

void Timing::UpdateTiming(float deltaTime) {
    if (!_startTiming) return;
    _currTime.AddSeconds(deltaTime);
    saveTiming_.Raise();
    if (_currTime.Seconds() >= _endTime) {
        // With an end time of 5, a counter at 4.9 that gains 0.2 is set back from 5.1 to 5.
        _currTime.Set(_endTime);
        saveTiming_.Raise();
        timingHandler_.Raise();
    }
}

}  // namespace VantorLib
