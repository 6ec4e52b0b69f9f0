#pragma once
// Holds the game at 60 frames a second (the library's frame-counted clocks, such as the ad
// preload timers and the interstitial counter, assume that rate), and while the debug switch is
// on measures the frame rate once a second and shows it in red over the interface.
#include <cstdint>
#include <functional>

#include "platform/core/component.h"
#include "platform/core/handle.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace VantorLib {

class FPS : public engine::ComponentOf<FPS> {
  public:
    static constexpr int TargetFramesPerSecond = 60;

    std::int64_t mFrameCount = 0;     // frames of the current measurement
    std::int64_t mLastFrameTime = 0;  // milliseconds at its start; 0 before the first
    static inline std::int64_t mLastFps = 0;

    // The system clock in ticks of 100 ns (replaced by tests).
    std::function<std::int64_t()> clockTicks;
    static std::int64_t TickToMilliSec(std::int64_t ticks) { return ticks / 10000; }

    void Wake() override;
    void Update() override;

    // The text that shows the rate ("fps: 60"); shown only while the debug switch is on.
    engine::Text* Display() const { return text_.Get(); }

  private:
    void Measure();
    engine::Handle<engine::SceneObject> canvas_;
    engine::Handle<engine::Text> text_;
};

}  // namespace VantorLib
