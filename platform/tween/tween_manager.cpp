/*
 * Keeps one tween manager per world and drives its tweens once a frame. Wake enters the manager in
 * a shared map and hooks Step into the Tweens phase, Find and Of look it up there, and OnDestroy
 * undoes both. Step and the id lookups walk a copy of the tween list, because callbacks may change
 * it, and stopped tweens leave the real list only at the end of Step.
 */
#include "platform/tween/tween_manager.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/world.h"

namespace engine {

namespace {
// One manager per world. The entry is a handle, so that a manager freed without its OnDestroy
// (made while its world was being torn down) reads as gone instead of dangling.
std::unordered_map<const World*, Handle<TweenManager>>& Managers() {
    static std::unordered_map<const World*, Handle<TweenManager>> managers;
    return managers;
}
}  // namespace

// An entry whose manager is gone, is being destroyed or reports another world is dropped here, so
// the next call to Of makes a fresh manager.
TweenManager* TweenManager::Find(World& world) {
    auto it = Managers().find(&world);
    if (it == Managers().end()) return nullptr;
    TweenManager* manager = it->second.Get();
    if (!manager || manager->IsDestroyed() || &manager->world() != &world) {
        Managers().erase(it);
        return nullptr;
    }
    return manager;
}

TweenManager& TweenManager::Of(World& world) {
    if (TweenManager* manager = Find(world)) return *manager;
    SceneObject* holder = world.CreateObject("TweenManager");
    world.KeepAcrossSceneLoads(holder);
    return *holder->Attach<TweenManager>();
}

void TweenManager::Wake() {
    Managers()[&world()] = HandleOf<TweenManager>();
    hookId_ = world().AddFrameHook(FramePhase::Tweens, [this] { Step(); });
}

void TweenManager::OnDestroy() {
    world().RemoveFrameHook(hookId_);
    auto it = Managers().find(&world());
    // Wake of a second manager overwrites the entry of its world, so only the manager still named
    // there may erase it.
    if (it != Managers().end() && it->second.Get() == this) Managers().erase(it);
    tweens_.clear();
}

void TweenManager::Register(const std::shared_ptr<Tween>& tween) {
    if (!tween) return;
    // Step skips a tween while this equals the current frame: one made in frame 10 first advances
    // in frame 11, even if it was added before the Tweens phase.
    tween->startFrame_ = world().clock().frameCount();
    tweens_.push_back(tween);
}

void TweenManager::Step() {
    const Clock& clock = world().clock();
    const auto frame = clock.frameCount();
    auto running = tweens_;  // callbacks may add, kill or restart tweens
    for (auto& t : running) {
        if (!t->IsActive() || t->nested_ || t->startFrame_ == frame) continue;
        // Tested before the pause check, so that a paused tween whose target is gone is also
        // killed and let go.
        if (!t->TargetsAlive()) {
            t->Kill();
            continue;
        }
        if (t->paused_) continue;
        // A tween whose linked objects are all hidden still advances; it just doesn't ask for a
        // redraw.
        if (!t->MovesOnlyHidden()) world().MarkPictureChanged();
        t->Advance(t->ignoreTimeScale_ ? clock.realFrameSeconds() : clock.frameSeconds());
    }
    // Works on the real list, so tweens added by callbacks above are kept. Finished ones with
    // auto-kill off stay for Restart; nested ones leave.
    std::erase_if(tweens_, [](const std::shared_ptr<Tween>& t) {
        return t->IsKilled() || (t->IsComplete() && t->autoKill_) || t->nested_;
    });
}

// A null id matches every tween. The count is of tweens reached, not changed: pausing two matches
// of which one is already paused returns 2.
template <class Fn>
int TweenManager::ForEach(const std::string* id, bool alsoFinished, Fn&& fn) {
    int count = 0;
    auto all = tweens_;
    for (auto& t : all) {
        const bool held = alsoFinished && t->IsComplete() && !t->autoKill_;
        if ((!t->IsActive() && !held) || t->nested_ || (id && t->id() != *id)) continue;
        fn(*t);
        ++count;
    }
    return count;
}

int TweenManager::Pause(const std::string& id) {
    return ForEach(&id, false, [](Tween& t) { t.Pause(); });
}
int TweenManager::Play(const std::string& id) {
    return ForEach(&id, false, [](Tween& t) { t.Play(); });
}
int TweenManager::Kill(const std::string& id, bool complete) {
    return ForEach(&id, true, [complete](Tween& t) { t.Kill(complete); });
}
int TweenManager::Restart(const std::string& id) {
    return ForEach(&id, true, [](Tween& t) { t.Restart(); });
}
int TweenManager::PauseAll() {
    return ForEach(nullptr, false, [](Tween& t) { t.Pause(); });
}
int TweenManager::PlayAll() {
    return ForEach(nullptr, false, [](Tween& t) { t.Play(); });
}
int TweenManager::StopAll(bool complete) {
    return ForEach(nullptr, true, [complete](Tween& t) { t.Kill(complete); });
}
int TweenManager::RestartAll() {
    return ForEach(nullptr, true, [](Tween& t) { t.Restart(); });
}

bool TweenManager::IsTweening(const std::string& id, bool alsoPlaying) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<Tween>& t) {
        return t->IsActive() && !t->nested_ && t->id() == id && (!alsoPlaying || !t->paused_);
    });
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(
        tweens_.begin(), tweens_.end(),
        [](const std::shared_ptr<Tween>& t) { return t->IsActive() && !t->nested_; }));
}

}  // namespace engine
