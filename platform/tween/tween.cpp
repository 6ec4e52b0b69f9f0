/*
 * Keeps the time, state and callbacks that all tweens share. Advance moves position_, which counts
 * from the start of the delay through all loops, calls Startup once the delay is over, and hands
 * the time within the loop to GotoInLoop; RewindLoop prepares the next loop. Callbacks may kill
 * the tween, so the state is checked again after they run.
 */
#include "platform/tween/tween.h"

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace engine {

namespace {
// Time comparisons allow for the rounding of frame steps summed over many frames.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Tween& Tween::Tag(std::string id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::StartAfter(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::Repeat(int loops) {
    // Any negative count means endless, and 0 is raised to one loop.
    loops_ = loops < 0 ? -1 : std::max(1, loops);
    return *this;
}

Tween& Tween::Easing(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::UseRealTime(bool ignore) {
    ignoreTimeScale_ = ignore;
    return *this;
}

Tween& Tween::OnUpdate(Callback fn) {
    onUpdate_ = std::move(fn);
    return *this;
}

Tween& Tween::WhenLoopEnds(Callback fn) {
    onStepComplete_ = std::move(fn);
    return *this;
}

Tween& Tween::WhenDone(Callback fn) {
    onComplete_ = std::move(fn);
    return *this;
}

Tween& Tween::ReleaseWhenDone(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::TieTo(SceneObject* object) {
    if (object) linkedObjects_.push_back(object->GetHandle());
    return *this;
}

Tween& Tween::TieTo(Component* component) {
    if (component) {
        linkedComponents_.push_back(component->HandleOf<Component>());
        // The component's object is tied too, so the loss of either ends TargetsAlive.
        TieTo(component->sceneObject());
    }
    return *this;
}

bool Tween::MovesOnlyHidden() const {
    if (linkedObjects_.empty()) return false;
    // An object that no longer exists counts as hidden, while a tween tied to no object is never
    // reported as hidden.
    for (const auto& h : linkedObjects_)
        if (const SceneObject* o = h.Get(); o && o->activeWithParents()) return false;
    return true;
}

bool Tween::TargetsAlive() const {
    for (const auto& h : linkedObjects_) {
        SceneObject* o = h.Get();
        if (!o || o->IsMarkedForDestroy()) return false;
    }
    for (const auto& h : linkedComponents_) {
        Component* c = h.Get();
        if (!c || c->IsDestroyed()) return false;
    }
    return true;
}

void Tween::Pause() {
    if (IsActive()) paused_ = true;
}

void Tween::Play() {
    if (IsActive()) paused_ = false;
}

void Tween::Kill(bool complete) {
    if (IsComplete()) state_ = State::Killed;  // a finished tween kept for restarts
    if (!IsActive()) return;
    // An endless tween has no end to jump to, and dead targets must not be written.
    if (complete && loops_ >= 0 && TargetsAlive()) {
        auto self = shared_from_this();
        paused_ = false;
        // Runs the rest in one step, remaining loops and callbacks included: with a span of 3 at
        // position 1 it advances by just over 2.
        Advance(Span() - position_ + kTimeEpsilon);
    }
    if (IsActive()) state_ = State::Killed;
}

void Tween::Restart(bool includeDelay) {
    if (IsKilled() || (IsComplete() && autoKill_)) return;
    Rewind();
    // Starting at the delay's end skips the wait.
    if (!includeDelay) position_ = delay_;
    paused_ = false;
}

// An endless tween counts as one loop, which keeps a sequence's length finite. A delay of 0.5 and
// a duration of 1 give 3.5 for three loops and 1.5 for endless.
double Tween::Span() const {
    return delay_ + Duration() * std::max(1, loops_);
}

bool Tween::Fire(const Callback& fn) {
    if (fn) {
        Callback keep = fn;  // the callback may replace itself
        keep();
    }
    return IsActive();
}

void Tween::Advance(double dt) {
    if (!IsActive() || dt < 0) return;
    auto self = shared_from_this();  // a callback may drop the last owner
    position_ += dt;
    if (position_ + kTimeEpsilon < delay_) return;
    if (!started_) {
        started_ = true;
        Startup();
    }
    const double duration = Duration();
    // Inside a sequence an endless tween plays once, matching the single loop that Span counts.
    const int loops = nested_ && loops_ < 0 ? 1 : loops_;
    for (;;) {
        // One long step can finish several loops. With delay 0.5, duration 1 and position 2.7, the
        // rounds see 2.2, 1.2 and then 0.2, where the tween comes to rest.
        const double inLoop = position_ - delay_ - completedLoops_ * duration;
        if (duration > 0 && inLoop + kTimeEpsilon < duration) {
            GotoInLoop(std::max(0.0, inLoop));
            if (!IsActive()) return;
            Fire(onUpdate_);
            return;
        }
        // Goes to the exact end first, so that the final value is reached however the frames fall.
        GotoInLoop(duration);
        if (!IsActive()) return;
        ++completedLoops_;
        if (loops >= 0 && completedLoops_ >= loops) {
            state_ = State::Complete;
            // The callbacks see a complete tween; they may restart nothing on it.
            if (Callback update = onUpdate_) update();
            if (Callback complete = onComplete_) complete();
            return;
        }
        // The last loop does not get here: it ends with the update and completion callbacks
        // instead.
        if (!Fire(onStepComplete_)) return;
        RewindLoop();
        if (!IsActive()) return;
        if (duration <= 0) return;  // a loop of no length repeats once a frame
    }
}

void Tween::Rewind() {
    // A tween that never started has no values to put back. started_ stays set, so Advance does
    // not call Startup again.
    if (started_) RewindLoop();
    position_ = 0;
    completedLoops_ = 0;
    state_ = State::Active;
}

}  // namespace engine
