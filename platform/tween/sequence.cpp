/*
 * Plays tweens and callbacks laid out on one time line as a single tween. The building calls
 * append items and extend duration_ until the sequence starts; after that Tween::Advance drives
 * it, through GotoInLoop for each step and RewindLoop between loops. Items stay in the order they
 * were added, which need not be their order in time.
 */
#include "platform/tween/sequence.h"

#include <algorithm>

#include "platform/core/log.h"

namespace engine {

namespace {
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// A null tween asks only whether the sequence itself can still grow, as waits and callbacks need.
bool Sequence::CanAdd(const std::shared_ptr<Tween>& tween) const {
    if (started() || !IsActive()) {
        log::Warn("tween: a sequence that has started or stopped takes no more tweens");
        return false;
    }
    if (tween) {
        if (tween.get() == this || tween->IsNested() || !tween->IsActive() || tween->started()) {
            log::Warn("tween: a tween already placed, started or stopped cannot join a sequence");
            return false;
        }
    }
    return true;
}

void Sequence::Place(double at, const std::shared_ptr<Tween>& tween) {
    tween->nested_ = true;
    tween->paused_ = false;
    items_.push_back({at, tween, nullptr, false});
    lastPlacedAt_ = at;
    // Span counts the tween's delay and loops. With a duration of 2, a tween of span 1 placed at
    // 0.5 leaves it at 2, while one of span 3 makes it 3.5.
    duration_ = std::max(duration_, at + tween->Span());
}

Sequence& Sequence::Then(const std::shared_ptr<Tween>& tween) {
    if (tween && CanAdd(tween)) Place(duration_, tween);
    return *this;
}

// Waits and callbacks do not move lastPlacedAt_, so after Then at 1 s and ThenWait(2) the new
// tween still starts at 1 s. In an empty sequence it starts at 0.
Sequence& Sequence::With(const std::shared_ptr<Tween>& tween) {
    if (tween && CanAdd(tween)) Place(lastPlacedAt_, tween);
    return *this;
}

Sequence& Sequence::At(float atSeconds, const std::shared_ptr<Tween>& tween) {
    if (tween && CanAdd(tween)) Place(std::max(0.0f, atSeconds), tween);
    return *this;
}

Sequence& Sequence::ThenWait(float seconds) {
    if (CanAdd(nullptr)) duration_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::ThenCall(Callback fn) {
    if (CanAdd(nullptr)) items_.push_back({duration_, nullptr, std::move(fn), false});
    return *this;
}

Sequence& Sequence::CallAt(float atSeconds, Callback fn) {
    if (CanAdd(nullptr)) {
        double at = std::max(0.0f, atSeconds);
        items_.push_back({at, nullptr, std::move(fn), false});
        duration_ = std::max(duration_, at);
    }
    return *this;
}

bool Sequence::TargetsAlive() const {
    if (!Tween::TargetsAlive()) return false;
    return std::all_of(items_.begin(), items_.end(),
                       [](const Item& i) { return !i.tween || i.tween->TargetsAlive(); });
}

void Sequence::GotoInLoop(double position) {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (position + kTimeEpsilon < item.at) continue;
        if (item.tween) {
            // The cap makes a long frame land the tween on its end instead of beyond it.
            item.tween->AdvanceTo(std::min(position - item.at, item.tween->Span()));
            // A placed tween that stopped itself (its target died) stops the whole sequence.
            if (item.tween->IsKilled()) Kill();
        } else if (!item.fired) {
            item.fired = true;
            if (item.callback) {
                Callback keep = item.callback;
                keep();
            }
        }
        // A callback or a dead target may have ended the sequence; the remaining items must then
        // stay untouched.
        if (!IsActive()) return;
    }
}

void Sequence::RewindLoop() {
    // Latest first, so that where two tweens drive one value the earliest start wins.
    for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
        if (it->tween) it->tween->Rewind();
        // Without this reset, callbacks would run in the first loop only.
        it->fired = false;
    }
}

}  // namespace engine
