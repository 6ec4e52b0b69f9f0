#pragma once
// The base of every tween: a span of time (an optional delay, then one or more loops of a fixed
// duration) that is advanced frame by frame and drives a target through normalised time.
//
// Leaf tweens (ValueTween) map the time within a loop to eased progress in [0, 1]; sequences
// (Sequence) split their time among the tweens placed in them. A tween made by the helpers of
// tweens.h belongs to the tween manager of its world and plays from the next frame on.
//
// A tween linked to scene objects or components (the helpers link their target) is killed as
// soon as one of them is destroyed, and then runs no setter and no callback again.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/tween/ease.h"

namespace engine {

class Component;
class SceneObject;
class Sequence;
class TweenManager;

class Tween : public std::enable_shared_from_this<Tween> {
  public:
    using Callback = std::function<void()>;

    Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    // Settings; each returns the tween so that they chain.
    Tween& Tag(std::string id);
    Tween& StartAfter(float seconds);
    // Number of loops; -1 repeats for ever. Each loop restarts from the beginning. Inside a
    // sequence a tween that repeats for ever plays once.
    Tween& Repeat(int loops);
    // Leaf tweens only; a sequence runs its own time linearly. Default: kDefaultEase (out-quad).
    Tween& Easing(Ease ease);
    // Real time ignores the world's time scale; scaled time (the default) follows it.
    Tween& UseRealTime(bool ignore);
    Tween& OnUpdate(Callback fn);      // after every advance, the last one included
    Tween& WhenLoopEnds(Callback fn);  // at the end of every loop but the last
    Tween& WhenDone(Callback fn);      // once, when the last loop ends; never when killed
    // With auto-kill off, a finished tween stays with its manager (neither active nor playing)
    // so that Restart, by reference or by id, can play it again; Kill lets it go.
    Tween& ReleaseWhenDone(bool autoKill);
    // Kill this tween once the object or component is destroyed.
    Tween& TieTo(SceneObject* object);
    Tween& TieTo(Component* component);

    const std::string& id() const { return id_; }
    Ease ease() const { return ease_; }
    float delay() const { return static_cast<float>(delay_); }
    int loops() const { return loops_; }
    bool ignoresTimeScale() const { return ignoreTimeScale_; }
    // One loop, without the delay.
    virtual double Duration() const = 0;
    // Seconds played since the start, delay included.
    double Elapsed() const { return position_; }
    int CompletedLoops() const { return completedLoops_; }

    bool IsActive() const { return state_ == State::Active; }  // neither killed nor complete
    bool IsPlaying() const { return IsActive() && !paused_; }
    bool IsPaused() const { return IsActive() && paused_; }
    bool IsComplete() const { return state_ == State::Complete; }
    bool IsKilled() const { return state_ == State::Killed; }
    bool IsNested() const { return nested_; }
    bool autoKill() const { return autoKill_; }

    void Pause();
    void Play();
    // Stops for good. With complete, a tween of a finite number of loops first jumps to its end
    // (setters and callbacks run as if it had played); one that repeats for ever just stops.
    void Kill(bool complete = false);
    // Back to the values at its start and plays again, with its delay unless told otherwise.
    // A killed tween, or a finished one with auto-kill on, has left its manager: it stays
    // stopped.
    void Restart(bool includeDelay = true);

    // Whether every linked object and component still lives (and is not being destroyed).
    virtual bool TargetsAlive() const;
    // Whether it is linked to objects and every one of them is hidden: then what it moves
    // cannot change the picture (showing one of them again does).
    bool MovesOnlyHidden() const;

  protected:
    // Reads the start values the first time the tween starts (after its delay).
    virtual void Startup() {}
    // Shows the state at a time within one loop, in [0, Duration()].
    virtual void GotoInLoop(double position) = 0;
    // Shows the beginning of a loop again (the start values read by Startup).
    virtual void RewindLoop() = 0;

    bool started() const { return started_; }

  private:
    friend class Sequence;
    friend class TweenManager;
    enum class State { Active, Complete, Killed };

    // Advances by dt seconds, running setters and callbacks.
    void Advance(double dt);
    // Advances to a time since the start (never backwards); used by sequences.
    void AdvanceTo(double position) {
        if (position > position_) Advance(position - position_);
    }
    // Back to the very beginning, restoring start values if it had started.
    void Rewind();
    // Delay plus all loops; a tween that repeats for ever counts one loop.
    double Span() const;
    bool Fire(const Callback& fn);  // false when the callback stopped the tween

    std::string id_;
    double delay_ = 0;
    int loops_ = 1;
    Ease ease_ = kDefaultEase;
    bool ignoreTimeScale_ = false;
    bool autoKill_ = true;
    Callback onUpdate_, onStepComplete_, onComplete_;
    std::vector<Handle<SceneObject>> linkedObjects_;
    std::vector<Handle<Component>> linkedComponents_;

    State state_ = State::Active;
    bool paused_ = false;
    bool started_ = false;
    bool nested_ = false;
    double position_ = 0;
    int completedLoops_ = 0;
    long long startFrame_ = -1;  // the frame it was made in; it first advances in the next
};

}  // namespace engine
