#pragma once
// The world's clocks: scaled time, real time, frame counts and the target frame rate.
#include <cstdint>

namespace engine {

class Clock {
  public:
    // Seconds of scaled time since start, and of the last frame.
    float time() const { return static_cast<float>(time_); }
    double timeExact() const { return time_; }
    float frameSeconds() const { return frameSeconds_; }
    // Real (unscaled) time since start, and the last frame's real duration.
    float realSecondsSinceStart() const { return static_cast<float>(realTime_); }
    double realtimeExact() const { return realTime_; }
    float realFrameSeconds() const { return realFrameSeconds_; }
    std::int64_t frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

    int targetFramesPerSecond() const { return targetFramesPerSecond_; }
    void SetTargetFramesPerSecond(int fps) { targetFramesPerSecond_ = fps; }

    // With a fixed step every frame lasts exactly that long in real time (tests, scripts).
    void SetFixedStep(float seconds) { fixedStep_ = seconds; }
    float fixedStep() const { return fixedStep_; }
    bool IsFixedStep() const { return fixedStep_ > 0; }

    // Advances the clocks by one frame of the given real duration.
    void Advance(double realSeconds) {
        realFrameSeconds_ = static_cast<float>(realSeconds);
        realTime_ += realSeconds;
        frameSeconds_ = static_cast<float>(realSeconds * timeScale_);
        time_ += realSeconds * timeScale_;
        ++frameCount_;
    }

  private:
    double time_ = 0;
    double realTime_ = 0;
    float frameSeconds_ = 0;
    float realFrameSeconds_ = 0;
    float timeScale_ = 1;
    std::int64_t frameCount_ = 0;
    int targetFramesPerSecond_ = 60;
    float fixedStep_ = 0;
};

}  // namespace engine
