#pragma once
// The base of everything attached to a scene object, with its lifecycle hooks.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/handle.h"
#include "platform/core/routine.h"

namespace engine {

class SceneObject;
class World;

class Component : public std::enable_shared_from_this<Component> {
  public:
    Component() = default;
    Component(const Component& other);  // copies the user state only, for CopyObject
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject* sceneObject() const { return owner_; }
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool IsEnabledOnActiveObject() const;
    bool IsDestroyed() const { return destroyed_; }

    template <class T>
    Handle<T> HandleOf() {
        return Handle<T>(std::static_pointer_cast<T>(shared_from_this()));
    }

    // Lifecycle, called by the world.
    virtual void Wake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void AfterUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnAppPauseChanged(bool /*paused*/) {}
    // Called by the world just before OnEnable (true) and OnDisable (false): the kinds the
    // world keeps lists of (canvases, colliders, interface elements) enter and leave them
    // here, apart from the hooks their own subclasses override.
    virtual void Listed(bool /*on*/) {}

    // A deep copy of this component for a template instance.
    virtual std::shared_ptr<Component> Clone() const = 0;

    // Named delayed calls in scaled time; they die with the component.
    void CallLater(const std::string& name, float delay, std::function<void()> fn);
    void CallRepeatedly(const std::string& name, float delay, float rate, std::function<void()> fn);
    void CancelCalls(const std::string& name);
    void CancelCalls();
    bool HasPendingCall(const std::string& name) const;

    // Routines stop with the component and when its object leaves the active hierarchy.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

  private:
    friend class World;
    friend class SceneObject;
    SceneObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable has run without a matching OnDisable
    bool destroyed_ = false;
};

// Gives a component type its Clone by copy construction.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
  public:
    using Base::Base;
    std::shared_ptr<Component> Clone() const override {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
