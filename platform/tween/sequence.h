#pragma once
// A sequence: tweens and callbacks placed on one time line and played as one tween.
//
//   Then     places a tween at the current end of the sequence;
//   With     places it at the start of the tween placed last (they run together);
//   At       places it at a given time;
//   ThenWait / ThenCall / CallAt add a pause or a call.
//
// The sequence's time is split among its tweens: each one sees the time since its own place,
// up to its own length, so that a tween reads its start values when its place is reached.
// A placed tween belongs to the sequence (its manager lets go of it). The sequence is killed as
// a whole as soon as the target of any tween in it is destroyed. Build a sequence before it
// starts playing (in the frame it is made); later additions are refused.
#include <memory>
#include <vector>

#include "platform/tween/tween.h"

namespace engine {

class Sequence : public Tween {
  public:
    Sequence& Then(const std::shared_ptr<Tween>& tween);
    Sequence& With(const std::shared_ptr<Tween>& tween);
    Sequence& At(float atSeconds, const std::shared_ptr<Tween>& tween);
    // The same for a tween reached through a chain of settings:
    //   seq->Then(tweens::Scale(part, 2.0f, 0.4f)->Easing(Ease::Linear));
    Sequence& Then(Tween& tween) { return Then(tween.shared_from_this()); }
    Sequence& With(Tween& tween) { return With(tween.shared_from_this()); }
    Sequence& At(float atSeconds, Tween& tween) { return At(atSeconds, tween.shared_from_this()); }
    Sequence& ThenWait(float seconds);
    Sequence& ThenCall(Callback fn);
    Sequence& CallAt(float atSeconds, Callback fn);

    double Duration() const override { return duration_; }
    bool TargetsAlive() const override;

  protected:
    void GotoInLoop(double position) override;
    void RewindLoop() override;

  private:
    struct Item {
        double at = 0;
        std::shared_ptr<Tween> tween;  // empty for a callback
        Callback callback;
        bool fired = false;
    };
    bool CanAdd(const std::shared_ptr<Tween>& tween) const;
    void Place(double at, const std::shared_ptr<Tween>& tween);

    std::vector<Item> items_;
    double duration_ = 0;
    double lastPlacedAt_ = 0;
};

}  // namespace engine
