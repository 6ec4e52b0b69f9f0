#pragma once
// A leaf tween of one value (float, Vec3 or Color): eased progress through a loop moves the
// value from its start to its end, and a setter applies it.
//
// The start is either given (a value tween) or read by a getter when the tween starts, after
// its delay (a tween of a property: move, scale, fade, ...). Restarts return to that start.
#include <functional>
#include <utility>

#include "platform/core/math.h"
#include "platform/tween/tween.h"

namespace engine {

template <class T>
class ValueTween : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // Runs from a fixed start value.
    ValueTween(T from, T to, float duration, Setter setter)
        : from_(from), to_(to), duration_(duration), setter_(std::move(setter)) {}
    // Runs from the value the getter reads when the tween starts.
    ValueTween(Getter getter, T to, float duration, Setter setter)
        : getter_(std::move(getter)), to_(to), duration_(duration), setter_(std::move(setter)) {}

    double Duration() const override { return duration_ > 0 ? duration_ : 0; }
    const T& from() const { return from_; }
    const T& to() const { return to_; }
    // The value last given to the setter.
    const T& value() const { return value_; }

  protected:
    void Startup() override {
        if (getter_) from_ = getter_();
    }
    void GotoInLoop(double position) override {
        const double d = Duration();
        if (position >= d) {
            Set(to_);  // exactly the end value, free of rounding
            return;
        }
        Set(Lerp(from_, to_, Evaluate(ease(), static_cast<float>(position / d))));
    }
    void RewindLoop() override { Set(from_); }

  private:
    void Set(const T& v) {
        value_ = v;
        // A destroyed target is never written: the tween ends instead.
        if (!TargetsAlive()) {
            Kill();
            return;
        }
        if (setter_) setter_(v);
    }

    Getter getter_;
    T from_{};
    T to_{};
    T value_{};
    double duration_;
    Setter setter_;
};

}  // namespace engine
