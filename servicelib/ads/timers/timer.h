#pragma once
// A one-shot or repeating timer on a scene object of its own, through which the library's
// delayed actions run (ad-break screen, rewarded-video guards, loading overlay, ad flag).
// It reads the real-time clock unless told to follow the game's scaled clock, pauses while the
// app is in the background, and by default destroys its object when it finishes.
#include <functional>
#include <string>

#include "servicelib/ads/timers/pause_behaviour.h"

namespace engine {
class World;
}

namespace VantorLib {

using UpdateEvent = std::function<void(float t)>;  // progress in [0, 1]
using CompleteEvent = std::function<void()>;

class Timer : public engine::ComponentOf<Timer, PauseBehaviour> {
  public:
    bool isLog = true;
    UpdateEvent updateEvent;
    CompleteEvent onCompleted;
    float timeTarget = 0;
    float timeStart = 0;
    float timeNow = 0;
    float offsetTime = 0;
    bool isTimer = false;
    bool isDestory = true;
    bool isEnd = false;
    bool isIgnoreTimeScale = true;
    bool isRepeate = false;
    float now = 0;

    // A new scene object of that name with a timer on it, not yet running (in the current
    // world; null, with a log line, when there is none).
    static Timer* createTimer(const std::string& gobjName);
    static Timer* createTimer(engine::World& world, const std::string& gobjName);

    // Starts (or starts again) counting to time_. A null callback keeps the one set before.
    void startTiming(float time_, CompleteEvent onCompleted_, UpdateEvent update = nullptr,
                     bool isIgnoreTimeScale_ = true, bool isRepeate_ = false,
                     bool isDestory_ = true);
    void pauseTimer();
    void connitueTimer();
    void reStartTimer();
    void destory();
    void changeTargetTime(float time_);
    // Target less elapsed time, within [0, target].
    float GetLeftTime() const;
    // The clock this timer reads: real time or the scaled game clock.
    float Time_() const;

    void OnPauseGame() override;
    void OnResumeGame() override;

    void Update() override;
    void OnAppPauseChanged(bool pausedByApp) override;

  private:
    float _pauseTime = 0;
    bool _pausedForBackground = false;  // the background pause stopped it; the return resumes it
    int _runs = 0;                      // counts starts and restarts
};

}  // namespace VantorLib
