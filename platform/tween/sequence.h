#pragma once
// A sequence: tweens and callbacks placed on one time line and played as one tween.
//
//   Append   places a tween at the current end of the sequence;
//   Join     places it at the start of the tween placed last (they run together);
//   Insert   places it at a given time;
//   AppendInterval / AppendCallback / InsertCallback add a pause or a call.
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
    Sequence& Append(const std::shared_ptr<Tween>& tween);
    Sequence& Join(const std::shared_ptr<Tween>& tween);
    Sequence& Insert(float atSeconds, const std::shared_ptr<Tween>& tween);
    // The same for a tween reached through a chain of settings:
    //   seq->Append(tweens::Scale(part, 2.0f, 0.4f)->SetEase(Ease::Linear));
    Sequence& Append(Tween& tween) { return Append(tween.shared_from_this()); }
    Sequence& Join(Tween& tween) { return Join(tween.shared_from_this()); }
    Sequence& Insert(float atSeconds, Tween& tween) {
        return Insert(atSeconds, tween.shared_from_this());
    }
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback fn);
    Sequence& InsertCallback(float atSeconds, Callback fn);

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
