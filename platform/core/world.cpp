/*
 * Owns the scene's objects, makes the lifecycle calls on their components and advances them by one
 * frame per Step. Waking and enabling go through WakeAndEnable and disabling through
 * DisableComponent, which keep the enabled_ list in line with the OnEnable and OnDisable calls
 * made. Destroy only marks and queues; Sweep, at the end of the frame or in a scene load between
 * frames, makes the last calls and frees the memory. Callbacks may change the lists being walked,
 * so the frame's loops run over copies or by index up to a count taken beforehand, and cancelled
 * calls and stopped routines are flagged first and erased after the loop.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {
World* g_current = nullptr;
// Slack for rounding in summed frame times: ten steps of 0.1 added as doubles give
// 0.9999999999999999, which would miss a deadline of 1.0 by a whole frame.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// Worlds nest: the newest becomes current, and its destructor hands the place back to the one
// before it.
World::World() : previous_(g_current) {
    g_current = this;
}

World::~World() {
    // Components see OnDisable and OnDestroy even when the world goes away with them.
    for (auto& obj : objects_)
        if (!obj->parent_) obj->markedForDestroy_ = true;
    // Walks a copy, because OnDestroy may create objects and so grow objects_.
    for (auto& obj : std::vector<std::shared_ptr<SceneObject>>(objects_))
        if (!obj->parent_) DestroyNow(obj.get());
    objects_.clear();
    // An entry holds a bare coroutine handle, which frees nothing by itself, so suspended frames
    // are destroyed by hand.
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    delayedCalls_.clear();
    if (g_current == this) g_current = previous_;
}

World* World::Current() {
    return g_current;
}

SceneObject* World::CreateObject(const std::string& name) {
    objects_.push_back(std::make_shared<SceneObject>(*this, name));
    pictureChanged_ = true;
    return objects_.back().get();
}

SceneObject* World::CreateObject(const std::string& name, SceneObject* parent) {
    SceneObject* o = CreateObject(name);
    if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(o);
        // Refreshing the flags is enough here: the object has no components yet, so there is
        // nothing to wake.
        o->RefreshActiveWithParents(parent->activeWithParents_);
    }
    return o;
}

SceneObject* World::CreateTemplate(const std::string& name) {
    SceneObject* t = CreateObject(name);
    // The mark is set before any component is attached, so later ones are neither woken nor
    // enabled. Children need no mark of their own, since InTemplate asks the root.
    t->isTemplate_ = true;
    return t;
}

SceneObject* World::CopyObject(const SceneObject& source, SceneObject* parent) {
    // Build the copy without lifecycle calls, then wake it as one tree.
    std::function<SceneObject*(const SceneObject&, SceneObject*)> copy =
        [&](const SceneObject& src, SceneObject* dstParent) -> SceneObject* {
        objects_.push_back(std::make_shared<SceneObject>(*this, src.name));
        SceneObject* dst = objects_.back().get();
        dst->layer = src.layer;
        dst->activeFlag_ = src.activeFlag_;
        dst->positionInParent_ = src.positionInParent_;
        dst->scaleInParent_ = src.scaleInParent_;
        dst->rotationInParent_ = src.rotationInParent_;
        dst->isTemplate_ = true;  // silent while building
        for (const auto& c : src.components_) {
            if (c->destroyed_) continue;
            auto clone = c->Clone();
            clone->owner_ = dst;
            dst->components_.push_back(std::move(clone));
        }
        if (dstParent) {
            dst->parent_ = dstParent;
            dstParent->children_.push_back(dst);
        }
        for (const SceneObject* child : src.children_) copy(*child, dst);
        return dst;
    };
    SceneObject* root = copy(source, nullptr);
    std::function<void(SceneObject*)> unmark = [&](SceneObject* o) {
        o->isTemplate_ = false;
        for (SceneObject* c : o->children_) unmark(c);
    };
    // The marks come off only once the whole tree is built, so a Wake that looks up a child or
    // sibling component finds it in place. A copy put under a template parent stays silent,
    // because OnActiveChanged asks the new root.
    unmark(root);
    if (parent) {
        root->parent_ = parent;
        parent->children_.push_back(root);
    }
    root->RefreshActiveWithParents(root->parent_ ? root->parent_->activeWithParents_ : true);
    OnActiveChanged(*root);
    return root;
}

// The whole subtree is marked at once, so updates, delayed calls, routines and Find skip it for
// the rest of the frame, but the memory stays until Sweep. Only the top object is queued, as
// DestroyNow walks down from it.
void World::Destroy(SceneObject* object) {
    if (!object || object->markedForDestroy_) return;
    std::function<void(SceneObject*)> mark = [&](SceneObject* o) {
        o->markedForDestroy_ = true;
        for (SceneObject* c : o->children_) mark(c);
    };
    mark(object);
    destroyQueue_.push_back(object);
    pictureChanged_ = true;
}

// Unlike an object, a component gets no mark here: it goes on running until Sweep takes it from
// the queue.
void World::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    if (std::find(componentDestroyQueue_.begin(), componentDestroyQueue_.end(), component) ==
        componentDestroyQueue_.end())
        componentDestroyQueue_.push_back(component);
    pictureChanged_ = true;
}

void World::KeepAcrossSceneLoads(SceneObject* object) {
    if (object) object->Root()->persistent_ = true;
}

// Persistent and template roots survive with all that hangs below them. So do objects created
// after this call in the same frame, since only those present now are marked.
void World::LoadScene(const std::function<void(World&)>& setup) {
    for (auto& obj : objects_)
        if (!obj->parent_ && !obj->persistent_ && !obj->isTemplate_) Destroy(obj.get());
    if (inFrame_) {
        // Objects of this frame may still be running: finish the frame first.
        pendingScene_ = setup ? setup : [](World&) {};
        return;
    }
    Sweep();
    if (setup) setup(*this);
}

SceneObject* World::Find(const std::string& name) const {
    for (const auto& obj : objects_)
        if (!obj->markedForDestroy_ && obj->activeWithParents_ && obj->name == name &&
            !obj->InTemplate())
            return obj.get();
    return nullptr;
}

SceneObject* World::FindIncludingInactive(const std::string& name) const {
    for (const auto& obj : objects_)
        if (!obj->markedForDestroy_ && obj->name == name && !obj->InTemplate()) return obj.get();
    return nullptr;
}

int World::AddFrameHook(FramePhase phase, std::function<void()> hook) {
    hooks_.push_back({nextHookId_, phase, std::move(hook)});
    return nextHookId_++;
}

void World::RemoveFrameHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void World::RunHooks(FramePhase phase) {
    // Hooks may add or remove hooks while running; with the copy, such changes count from the next
    // run, so a hook removed by an earlier one is still called this time.
    auto hooks = hooks_;
    for (auto& h : hooks)
        if (h.phase == phase) h.fn();
}

void World::SetAppPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    pictureChanged_ = true;
    for (Component* c : [&] {
             std::vector<Component*> v;
             for (auto& sp : SnapshotComponents()) v.push_back(sp.get());
             return v;
         }())
        if (c->IsEnabledOnActiveObject()) c->OnAppPauseChanged(paused);
}

// The shared pointers keep the components alive while callbacks run. One that is enabled during a
// loop is missing from that loop's snapshot and gets its turn in a later one.
std::vector<std::shared_ptr<Component>> World::SnapshotComponents() const {
    // Only enabled components on active objects ever update, start or hear of a pause: the
    // list of those, not a walk of every object, so that idle objects cost nothing a frame.
    std::vector<std::shared_ptr<Component>> out;
    out.reserve(enabled_.items().size());
    for (Component* c : enabled_.items())
        if (!c->destroyed_ && !c->owner_->markedForDestroy_) out.push_back(c->shared_from_this());
    return out;
}

// ---- lifecycle -------------------------------------------------------------

void World::WakeAndEnable(Component& c) {
    SceneObject* o = c.owner_;
    if (!o || c.destroyed_ || !o->activeWithParents_ || o->InTemplate()) return;
    // Wake runs once, the first time the object is active, even if the component itself is
    // disabled. The flag is set before the call, so a Wake that changes the active state doesn't
    // come back in here.
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Wake();
    }
    // Checked afresh because Wake may have disabled the component, switched off its object or
    // already led to OnEnable through a nested call.
    if (c.enabled_ && !c.enabledCalled_ && !c.destroyed_ && o->activeWithParents_) {
        c.enabledCalled_ = true;
        enabled_.Add(&c);
        c.Listed(true);
        c.OnEnable();
    }
}

// Acts only after a matching OnEnable, so calling it again does nothing and the two callbacks stay
// paired.
void World::DisableComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    enabled_.Remove(&c);
    c.Listed(false);
    c.OnDisable();
}

void World::OnComponentAttached(Component& c) {
    if (c.owner_->InTemplate()) return;
    pictureChanged_ = true;
    WakeAndEnable(c);
}

void World::OnActiveChanged(SceneObject& root) {
    if (root.InTemplate()) return;
    pictureChanged_ = true;
    root.ForEachComponentInSubtree([&](Component& c) {
        if (c.destroyed_) return;
        if (c.owner_->activeWithParents_) {
            WakeAndEnable(c);
            if (!c.enabled_) DisableComponent(c);
        } else {
            DisableComponent(c);
            // Routines end with deactivation and don't resume when the object comes back. Delayed
            // calls are not cancelled here and still fall due on an inactive object.
            StopRoutines(&c);
        }
    });
}

void World::StartPending() {
    for (auto& c : SnapshotComponents())
        if (!c->started_ && c->IsEnabledOnActiveObject() && !c->owner_->markedForDestroy_) {
            c->started_ = true;
            pictureChanged_ = true;
            c->Start();
        }
}

void World::RunUpdates(bool late) {
    for (auto& c : SnapshotComponents()) {
        // A component enabled after StartPending has not started yet, so it gets no update before
        // its Start on a later frame.
        if (!c->started_ || !c->IsEnabledOnActiveObject() || c->owner_->markedForDestroy_) continue;
        if (late)
            c->AfterUpdate();
        else
            c->Update();
    }
}

// ---- delayed calls ---------------------------------------------------------

void World::ScheduleCall(Component* owner, const std::string& name, float delay, float rate,
                         std::function<void()> fn) {
    // The weak pointer tells whether the owner still lives; the raw one only serves as an identity
    // to compare in CancelCalls and HasPendingCall. A negative delay counts as 0, and a rate of 0
    // or less means a single call.
    delayedCalls_.push_back({owner->weak_from_this(), owner, name,
                             clock_.timeExact() + std::max(0.0f, delay), rate, std::move(fn)});
}

void World::CancelCalls(const Component* owner, const std::string* name) {
    // Entries are flagged, not erased, because this may be called from a delayed call while
    // RunDelayedCalls is indexing the list. A null name cancels all of the owner's calls.
    for (auto& e : delayedCalls_)
        if (e.ownerRaw == owner && (!name || e.name == *name)) e.cancelled = true;
}

bool World::HasPendingCall(const Component* owner, const std::string& name) const {
    return std::any_of(delayedCalls_.begin(), delayedCalls_.end(), [&](const DelayedCall& e) {
        return !e.cancelled && e.ownerRaw == owner && e.name == name && !e.owner.expired();
    });
}

void World::RunDelayedCalls() {
    const double now = clock_.timeExact() + kTimeEpsilon;
    const std::size_t count = delayedCalls_.size();  // calls scheduled now wait for a later frame
    for (std::size_t i = 0; i < count; ++i) {
        // A repeating call catches up within one frame: with a rate of 0.1, first due at 0.1, a
        // jump from 0 to 0.35 runs it three times and leaves it due at 0.4. After 1000 runs the
        // rest waits for the next frame.
        for (int guard = 0; guard < 1000; ++guard) {
            DelayedCall& e = delayedCalls_[i];
            if (e.cancelled || e.due > now) break;
            auto owner = e.owner.lock();
            // Nothing more runs on an object marked for destruction.
            if (!owner || owner->destroyed_ || !owner->owner_ || owner->owner_->markedForDestroy_) {
                e.cancelled = true;
                break;
            }
            auto fn = e.fn;  // the call may schedule more and grow the list
            // The entry is updated before the call, so the function can cancel its own repeats, or
            // schedule itself again under the same name. Adding to due instead of to the current
            // time keeps late frames from shifting the rhythm.
            if (e.rate > 0)
                e.due += e.rate;
            else
                e.cancelled = true;
            // No change of itself: timers of the services fire on still screens; what a
            // call shows or moves raises the signal where it does so.
            fn();
        }
    }
    std::erase_if(delayedCalls_, [](const DelayedCall& e) { return e.cancelled; });
}

// ---- routines --------------------------------------------------------------

RoutineId World::StartRoutine(Component* owner, Routine routine) {
    // The routine runs up to its first wait from this local entry and joins the list only if it is
    // still suspended there. An empty routine gives 0; one that finishes at once still returns its
    // id.
    RoutineEntry entry{nextRoutineId_++, owner->weak_from_this(), owner, routine.Release()};
    if (!entry.handle) return 0;
    if (!ResumeRoutine(entry)) return entry.id;
    routines_.push_back(std::move(entry));
    return routines_.back().id;
}

bool World::ResumeRoutine(RoutineEntry& entry) {
    pictureChanged_ = true;
    Routine::Handle h = entry.handle;
    // Routines can start others, so the entry running outside is saved and put back.
    RoutineEntry* outer = running_;
    running_ = &entry;
    h.resume();
    running_ = outer;
    if (h.promise().error) {
        // The exception is copied out first because the promise holding it lives in the frame
        // about to be destroyed. Clearing the handle keeps anyone else from freeing that frame
        // again.
        auto err = h.promise().error;
        h.destroy();
        entry.handle = {};
        std::rethrow_exception(err);
    }
    if (h.done()) {
        h.destroy();
        entry.handle = {};
        return false;
    }
    AcceptRequest(entry);
    return true;
}

void World::AcceptRequest(RoutineEntry& entry) {
    auto& p = entry.handle.promise();
    if (!p.newRequest) return;
    p.newRequest = false;
    // The frame number stops RunRoutines from resuming the routine in the frame in which it began
    // to wait. Deadlines count from this moment: a wait of 0.5 begun at time 2.0 ends at 2.5.
    entry.suspendedFrame = clock_.frameCount();
    if (p.request.kind == WaitKind::ScaledSeconds)
        entry.deadline = clock_.timeExact() + p.request.seconds;
    else if (p.request.kind == WaitKind::RealSeconds)
        entry.deadline = clock_.realtimeExact() + p.request.seconds;
}

// Only sets flags, since a routine may stop itself and a running coroutine can't be destroyed. The
// running entry is checked separately because it is outside the list while it runs.
void World::StopRoutine(RoutineId id) {
    for (RoutineEntry* r = running_; r; r = nullptr)
        if (r->id == id) r->stopped = true;
    for (auto& r : routines_)
        if (r.id == id) r.stopped = true;
}

void World::StopRoutines(const Component* owner) {
    if (running_ && running_->ownerRaw == owner) running_->stopped = true;
    for (auto& r : routines_)
        if (r.ownerRaw == owner) r.stopped = true;
}

void World::RunRoutines() {
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (routines_[i].stopped) continue;
        auto owner = routines_[i].owner.lock();
        // An inactive object ends its routines for good, but a component that is merely disabled
        // keeps them going.
        if (!owner || owner->destroyed_ || !owner->owner_ || !owner->owner_->activeWithParents_ ||
            owner->owner_->markedForDestroy_) {
            routines_[i].stopped = true;
            continue;
        }
        if (routines_[i].suspendedFrame >= clock_.frameCount()) continue;
        const auto& req = routines_[i].handle.promise().request;
        bool ready = false;
        switch (req.kind) {
            case WaitKind::NextFrame:
                ready = true;
                break;
            case WaitKind::ScaledSeconds:
                ready = clock_.timeExact() + kTimeEpsilon >= routines_[i].deadline;
                break;
            case WaitKind::RealSeconds:
                ready = clock_.realtimeExact() + kTimeEpsilon >= routines_[i].deadline;
                break;
            case WaitKind::Until:
                ready = !req.condition || req.condition();
                break;
        }
        // The condition is caller code and may itself have stopped this routine.
        if (!ready || routines_[i].stopped) continue;
        // Moved out for the run, because routines started meanwhile can reallocate the list. The
        // slot is left stopped and without a handle, so if the routine throws, a later cleanup
        // drops it without touching the freed frame.
        RoutineEntry entry = std::move(routines_[i]);
        routines_[i].handle = {};
        routines_[i].stopped = true;
        bool alive = ResumeRoutine(entry);
        if (alive && !entry.stopped) {
            routines_[i] = std::move(entry);
        } else if (entry.handle) {
            // Stopped during its own run; now that it is suspended again, its frame can be freed.
            entry.handle.destroy();
        }
    }
    std::erase_if(routines_, [](RoutineEntry& r) {
        if (!r.stopped) return false;
        if (r.handle) r.handle.destroy();
        return true;
    });
}

// ---- destruction -----------------------------------------------------------

void World::DestroyNow(SceneObject* object) {
    object->ForEachComponentInSubtree([&](Component& c) {
        if (c.destroyed_) return;
        DisableComponent(c);
        if (c.awoken_) c.OnDestroy();
        c.destroyed_ = true;
        // Comes after OnDestroy, so calls and routines started there are dropped as well.
        CancelCalls(&c, nullptr);
        StopRoutines(&c);
    });
    // A parent that is itself marked goes away too, so its child list is left alone.
    if (object->parent_ && !object->parent_->markedForDestroy_)
        std::erase(object->parent_->children_, object);
    object->parent_ = nullptr;
}

void World::Sweep() {
    // The limit ends the loop even if callbacks keep queueing more; what is left stays queued for
    // the next Sweep.
    for (int guard = 0; guard < 100 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty());
         ++guard) {
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (Component* c : comps) {
            if (c->destroyed_) continue;
            // Must come before the erase below: the registry finds the component by its position
            // in the owner's list, and the erase may free it.
            DisableComponent(*c);
            if (c->awoken_) c->OnDestroy();
            c->destroyed_ = true;
            CancelCalls(c, nullptr);
            StopRoutines(c);
            if (SceneObject* o = c->owner_)
                std::erase_if(o->components_,
                              [c](const std::shared_ptr<Component>& p) { return p.get() == c; });
        }
        auto roots = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (SceneObject* o : roots) DestroyNow(o);
        std::erase_if(objects_,
                      [](const std::shared_ptr<SceneObject>& o) { return o->markedForDestroy_; });
    }
    std::erase_if(delayedCalls_, [](const DelayedCall& e) { return e.cancelled; });
}

void World::Step(double realSeconds) {
    // With a fixed step, the real time passed in is ignored.
    clock_.Advance(clock_.IsFixedStep() ? clock_.fixedStep() : realSeconds);
    inFrame_ = true;
    RunHooks(FramePhase::Input);
    input_.BeginFrame();
    StartPending();
    RunUpdates(false);
    RunDelayedCalls();
    RunRoutines();
    RunHooks(FramePhase::Tweens);
    // Late updates follow the routines and tweens, so they see where those have moved things this
    // frame.
    RunUpdates(true);
    Sweep();
    inFrame_ = false;
    if (pendingScene_) {
        auto setup = std::move(pendingScene_);
        // A moved-from std::function may still hold something, so it is cleared to keep the setup
        // from running again next frame.
        pendingScene_ = nullptr;
        setup(*this);
    }
    // Runs after a pending load, so the new scene is rendered in this same frame, with its active
    // components awake but not started until the next Step.
    RunHooks(FramePhase::Render);
}

}  // namespace engine
