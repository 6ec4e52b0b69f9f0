#pragma once
// A plain time counter that its owner advances: the play time counted between interstitials
// and the idle waits of the tutorials. It is not a component and never advances by itself.
#include <functional>
#include <utility>
#include <vector>

namespace VantorLib {

// Seconds counted as whole frames at a frame rate, plus seconds set or added directly. The
// frames are kept as a count, so the sum never drifts: 3 600 frames at 60 per second are
// exactly 60 s, where adding a float 1/60 each frame falls short of it.
class FrameSeconds {
  public:
    double Seconds() const {
        return base_ + (fps_ > 0 ? static_cast<double>(frames_) / fps_ : 0.0);
    }
    void Set(double seconds) {
        base_ = seconds;
        frames_ = 0;
    }
    void AddSeconds(double seconds) { base_ += seconds; }
    void AddFrame(int fps) {
        if (fps != fps_) {
            base_ = Seconds();
            frames_ = 0;
            fps_ = fps;
        }
        ++frames_;
    }

  private:
    double base_ = 0;
    long long frames_ = 0;
    int fps_ = 0;
};

using TimingListener = std::function<void()>;
using SetTiming = std::function<void()>;

class Timing {
  public:
    Timing() = default;
    // Counter 0, end time `second`, not counting.
    explicit Timing(float second) : _endTime(second) {}

    float CurrTime() const { return static_cast<float>(_currTime.Seconds()); }
    // The counter without rounding to float, for comparisons against a period.
    double CurrSeconds() const { return _currTime.Seconds(); }
    void CurrTime(double value) { _currTime.Set(value); }
    float EndTime() const { return _endTime; }

    void BeginTiming() { _startTiming = true; }
    void ContinueTiming() { _startTiming = true; }
    void StopTiming() { _startTiming = false; }
    void PauseTiming() { _startTiming = false; }
    bool IfTimingPause() const { return !_startTiming; }
    void ResetTiming();
    void RestartTiming();
    void ResetEndTime(float second) { _endTime = second; }

    // One frame at the engine's target frame rate: SaveTiming, then TimingHandler.
    void TickTiming();
    // Adds frameSeconds (SaveTiming); once the end time is reached the counter stays exactly at
    // it, SaveTiming is raised again and then TimingHandler, on this and every later call until
    // the owner stops counting.
    void UpdateTiming(float deltaTime);

    // Events: add returns a token that remove takes.
    int AddTimingHandler(TimingListener fn) { return timingHandler_.Add(std::move(fn)); }
    void RemoveTimingHandler(int token) { timingHandler_.Remove(token); }
    int AddSaveTiming(SetTiming fn) { return saveTiming_.Add(std::move(fn)); }
    void RemoveSaveTiming(int token) { saveTiming_.Remove(token); }

  private:
    // Listeners called in the order they were added; a listener may add or remove listeners.
    class Listeners {
      public:
        int Add(std::function<void()> fn);
        void Remove(int token);
        void Raise() const;

      private:
        std::vector<std::pair<int, std::function<void()>>> list_;
        int next_ = 1;
    };

    bool _startTiming = false;
    FrameSeconds _currTime;
    float _endTime = 0;
    Listeners timingHandler_;
    Listeners saveTiming_;
};

}  // namespace VantorLib
