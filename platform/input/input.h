#pragma once
// The touch model: fingers with phases and screen positions (pixels, origin at the lower left).
// Backends (SDL mouse and touch events) and tests feed it through the injection calls; each
// frame the world applies what was injected and the phases describe that frame.
#include <deque>
#include <vector>

#include "platform/core/math.h"

namespace engine {

enum class FingerStage { Down, Moving, Still, Up, Lost };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 travel;
    FingerStage phase = FingerStage::Down;
    // Every position the finger reported this frame, in order; the last is `position`. A
    // finger that went down this frame lists where it went down first. Empty when it did not
    // move or go down this frame.
    std::vector<Vec2> samples;
};

class Input {
  public:
    int fingerCount() const { return static_cast<int>(touches_.size()); }
    const Touch& finger(int index) const { return touches_.at(static_cast<std::size_t>(index)); }
    const std::vector<Touch>& touches() const { return touches_; }

    // Injection: applied at the start of the next frame, in order. A finger changes its phase at
    // most once per frame, so a down and an up injected together show Began, then Ended.
    void InjectDown(int fingerId, Vec2 screenPosition);
    void InjectMove(int fingerId, Vec2 screenPosition);
    void InjectUp(int fingerId);
    void InjectCancel(int fingerId);
    bool HasPendingEvents() const { return !pending_.empty(); }

    // Called by the world at the start of each frame.
    void BeginFrame();

  private:
    enum class Kind { Down, Move, Up, Cancel };
    struct Event {
        Kind kind;
        int fingerId;
        Vec2 position;
    };
    Touch* FindTouch(int fingerId);

    std::vector<Touch> touches_;
    std::deque<Event> pending_;
};

}  // namespace engine
