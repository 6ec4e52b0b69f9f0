/*
 * Passes a component's delayed calls and routines on to the world, with the component's own
 * pointer as the key under which they are later found or cancelled. The world is reached through
 * the owner, so the object must be attached before any scheduling call is made.
 */
#include "platform/core/component.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace engine {

// Owner and lifecycle flags keep their defaults, so the copy starts unattached and not yet awoken,
// even if the source is running.
Component::Component(const Component& other)
    : std::enable_shared_from_this<Component>(), enabled_(other.enabled_) {}

World& Component::world() const {
    return owner_->world();
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // Before attachment there is no world to tell, so only the flag changes.
    if (owner_) owner_->world().OnActiveChanged(*owner_);
}

bool Component::IsEnabledOnActiveObject() const {
    return !destroyed_ && enabled_ && owner_ && owner_->activeWithParents();
}

void Component::CallLater(const std::string& name, float delay, std::function<void()> fn) {
    world().ScheduleCall(this, name, delay, 0, std::move(fn));
}

void Component::CallRepeatedly(const std::string& name, float delay, float rate,
                               std::function<void()> fn) {
    world().ScheduleCall(this, name, delay, rate, std::move(fn));
}

void Component::CancelCalls(const std::string& name) {
    world().CancelCalls(this, &name);
}
void Component::CancelCalls() {
    world().CancelCalls(this, nullptr);
}
bool Component::HasPendingCall(const std::string& name) const {
    return world().HasPendingCall(this, name);
}

RoutineId Component::StartRoutine(Routine routine) {
    return world().StartRoutine(this, std::move(routine));
}
void Component::StopRoutine(RoutineId id) {
    world().StopRoutine(id);
}
void Component::StopAllRoutines() {
    world().StopRoutines(this);
}

}  // namespace engine
