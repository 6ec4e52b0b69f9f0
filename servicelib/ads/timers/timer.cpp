/*
 * Measures elapsed time as the clock's reading less the start and less the time spent paused.
 * startTiming sets the start, and Update does the rest each frame: it reports progress, and once
 * the target is passed it runs the completion callback, then starts another round or finishes the
 * timer. The callbacks may call back into the same timer, so Update works on copies of them and
 * uses _runs to notice a new start.
 */
#include "servicelib/ads/timers/timer.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace VantorLib {

Timer* Timer::createTimer(const std::string& gobjName) {
    engine::World* world = engine::World::Current();
    if (!world) {
        engine::log::Error("-- Timer {}: no world to put it in", gobjName);
        return nullptr;
    }
    return createTimer(*world, gobjName);
}

Timer* Timer::createTimer(engine::World& world, const std::string& gobjName) {
    return world.CreateObject(gobjName)->Attach<Timer>();
}

float Timer::Time_() const {
    const engine::Clock& clock = world().clock();
    return isIgnoreTimeScale ? clock.realSecondsSinceStart() : clock.time();
}

void Timer::startTiming(float time_, CompleteEvent onCompleted_, UpdateEvent update,
                        bool isIgnoreTimeScale_, bool isRepeate_, bool isDestory_) {
    timeTarget = time_;
    if (onCompleted_) onCompleted = std::move(onCompleted_);
    if (update) updateEvent = std::move(update);
    isIgnoreTimeScale = isIgnoreTimeScale_;
    isRepeate = isRepeate_;
    isDestory = isDestory_;
    offsetTime = 0;
    // Read only after isIgnoreTimeScale is set, since that flag chooses the clock Time_ reads.
    timeStart = Time_();
    timeNow = timeStart;
    now = 0;
    isEnd = false;
    isTimer = true;
    _pausedForBackground = false;
    ++_runs;
}

void Timer::pauseTimer() {
    if (isEnd) {
        if (isLog) engine::log::Warn("计时已经结束！");
    } else if (isTimer) {
        isTimer = false;
        _pauseTime = Time_();
    }
}

void Timer::connitueTimer() {
    if (isEnd) {
        if (isLog) engine::log::Warn("计时已经结束！请从新计时！");
    } else if (!isTimer) {
        // The clock runs on during a pause, so its length is added up and later subtracted.
        // Started at 10, paused at 13 and continued at 18, the offset is 5; at 20 the elapsed time
        // is 20 - 5 - 10 = 5.
        offsetTime += Time_() - _pauseTime;
        isTimer = true;
    }
}

void Timer::reStartTimer() {
    // Counts from the present reading, so an overshoot is not carried over: a 2 s round that
    // completes at 2.1 is followed by one that ends after 4.1.
    timeStart = Time_();
    offsetTime = 0;
    ++_runs;
}

void Timer::destory() {
    isEnd = true;
    isTimer = false;
    // With isDestory false the object stays, and startTiming can use the timer again.
    if (isDestory && sceneObject()) world().Destroy(sceneObject());
}

void Timer::changeTargetTime(float time_) {
    timeTarget += time_;
}

float Timer::GetLeftTime() const {
    // Based on the elapsed time of the last Update, so the result stands still during a pause.
    return std::clamp(timeTarget - now, 0.0f, timeTarget);
}

void Timer::OnPauseGame() {
    PauseBehaviour::OnPauseGame();
    pauseTimer();
}

void Timer::OnResumeGame() {
    PauseBehaviour::OnResumeGame();
    connitueTimer();
}

void Timer::OnAppPauseChanged(bool pausedByApp) {
    // Only a running timer is paused, and only the timers this pause stopped continue on the
    // return: a timer not yet started, or paused by its owner, stays as it was.
    if (pausedByApp) {
        if (isTimer && !isEnd) {
            pauseTimer();
            _pausedForBackground = true;
        }
    } else if (_pausedForBackground) {
        _pausedForBackground = false;
        connitueTimer();
    }
}

void Timer::Update() {
    if (!isTimer) return;
    timeNow = Time_() - offsetTime;
    now = timeNow - timeStart;
    if (updateEvent) {
        // A target of zero counts as full progress, which avoids dividing by zero.
        const float t = timeTarget > 0 ? now / timeTarget : 1.0f;
        // Called through a copy, because the callback may call startTiming and replace updateEvent
        // while it is still running.
        UpdateEvent keep = updateEvent;
        keep(std::clamp(t, 0.0f, 1.0f));
    }
    if (now > timeTarget) {
        const int run = _runs;
        if (onCompleted) {
            CompleteEvent keep = onCompleted;
            keep();
        }
        // The callback may have started, restarted or finished this timer itself.
        if (run != _runs || isEnd) return;
        if (isRepeate)
            reStartTimer();
        else
            destory();
    }
}

}  // namespace VantorLib
