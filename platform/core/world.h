#pragma once
// The world: owns every scene object, runs one frame in a fixed order, and holds the clocks,
// the random source, the input model and the delayed calls and routines.
//
// One frame: poll input -> start new components -> Update -> due delayed calls -> routines
//            -> tweens (a frame hook) -> AfterUpdate -> destroy what was marked -> render hook.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/component_registry.h"
#include "platform/core/random.h"
#include "platform/core/routine.h"
#include "platform/core/scene_object.h"
#include "platform/input/input.h"

namespace engine {

class BoxHitArea;
class Canvas;
class UiElement;

enum class FramePhase { Input, Tweens, Render };

class World {
  public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // The world of this process: the one created last and not yet destroyed.
    static World* Current();

    // Objects. A new object is active, has no parent and belongs to the current scene.
    SceneObject* CreateObject(const std::string& name = "SceneObject");
    SceneObject* CreateObject(const std::string& name, SceneObject* parent);
    // A deep copy of the template with its children and components (awake on activation).
    SceneObject* CopyObject(const SceneObject& source, SceneObject* parent = nullptr);
    // Marks the object and its subtree; they are removed at the end of the frame.
    void Destroy(SceneObject* object);
    // Removes a component at the end of the frame.
    void Destroy(Component* component);
    // Keeps the root of this object across scene loads.
    void KeepAcrossSceneLoads(SceneObject* object);
    // Destroys every object of the current scene now (persistent ones stay), then runs setup.
    void LoadScene(const std::function<void(World&)>& setup);

    // Lookups. Searches follow creation order.
    SceneObject* Find(const std::string& name) const;  // active objects only
    SceneObject* FindIncludingInactive(const std::string& name) const;
    template <class T>
    T* FindFirstComponent(bool includeInactive = true) const {
        for (const auto& obj : objects_) {
            if (obj->markedForDestroy_ || obj->InTemplate()) continue;
            if (!includeInactive && !obj->activeWithParents_) continue;
            if (T* t = obj->Get<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAllComponents(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& obj : objects_) {
            if (obj->markedForDestroy_ || obj->InTemplate()) continue;
            if (!includeInactive && !obj->activeWithParents_) continue;
            for (T* t : obj->GetAll<T>()) out.push_back(t);
        }
        return out;
    }
    std::size_t ObjectCount() const { return objects_.size(); }
    // Enabled canvases, colliders and interface elements on active objects, in creation order (they
    // enter and leave as they are enabled and disabled).
    ComponentRegistry<Canvas>& Canvases() { return canvases_; }
    const ComponentRegistry<Canvas>& Canvases() const { return canvases_; }
    ComponentRegistry<BoxHitArea>& HitAreas() { return hitAreas_; }
    const ComponentRegistry<BoxHitArea>& HitAreas() const { return hitAreas_; }
    ComponentRegistry<UiElement>& UiElements() { return uiElements_; }
    const ComponentRegistry<UiElement>& UiElements() const { return uiElements_; }

    // A template object lives outside the scene: it never updates, renders or is found.
    SceneObject* CreateTemplate(const std::string& name);

    // Runs one frame. With a fixed step the real duration is ignored.
    void Step(double realSeconds = 0);
    void StepFrames(int frames) {
        for (int i = 0; i < frames; ++i) Step();
    }
    // Extra work at a point of the frame (tweens, rendering); returns an id for removal.
    int AddFrameHook(FramePhase phase, std::function<void()> hook);
    void RemoveFrameHook(int id);

    // The picture: raised by whatever may change what a frame shows (an object made, destroyed,
    // shown, hidden or moved while shown, a component started or enabled, a tween of a shown
    // object, a routine resumed, input, an animation or a display that counts time); a backend
    // that draws only changed frames takes it once a frame. When in doubt, raise it: a missed
    // redraw is a visible fault.
    void MarkPictureChanged() { pictureChanged_ = true; }
    bool pictureChanged() const { return pictureChanged_; }
    // Whether the picture changed since the last call; lowers the signal.
    bool TakePictureChanged() {
        const bool changed = pictureChanged_;
        pictureChanged_ = false;
        return changed;
    }

    // Application pause (the app went to the background) and resume.
    void SetAppPaused(bool paused);
    bool appPaused() const { return paused_; }

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    const Input& input() const { return input_; }

    // The screen in pixels (portrait by default).
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height) {
        if (width != screenWidth_ || height != screenHeight_) pictureChanged_ = true;
        screenWidth_ = width;
        screenHeight_ = height;
    }

    // Used by Component and SceneObject.
    void ScheduleCall(Component* owner, const std::string& name, float delay, float rate,
                      std::function<void()> fn);
    void CancelCalls(const Component* owner, const std::string* name);
    bool HasPendingCall(const Component* owner, const std::string& name) const;
    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Component* owner);
    void OnComponentAttached(Component& c);
    void OnActiveChanged(SceneObject& root);

  private:
    struct DelayedCall {
        std::weak_ptr<Component> owner;
        const Component* ownerRaw;
        std::string name;
        double due;
        float rate;  // <= 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct RoutineEntry {
        RoutineId id;
        std::weak_ptr<Component> owner;
        const Component* ownerRaw;
        Routine::Handle handle;
        double deadline = 0;
        std::int64_t suspendedFrame = 0;
        bool stopped = false;
    };

    void StartPending();
    void RunUpdates(bool late);
    void RunDelayedCalls();
    void RunRoutines();
    bool ResumeRoutine(RoutineEntry& entry);  // false when finished
    void AcceptRequest(RoutineEntry& entry);
    void RunHooks(FramePhase phase);
    void Sweep();
    void DestroyNow(SceneObject* object);
    void WakeAndEnable(Component& c);
    void DisableComponent(Component& c);
    std::vector<std::shared_ptr<Component>> SnapshotComponents() const;

    std::vector<std::shared_ptr<SceneObject>> objects_;  // creation order, templates included
    std::vector<SceneObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<DelayedCall> delayedCalls_;
    std::vector<RoutineEntry> routines_;
    RoutineId nextRoutineId_ = 1;
    RoutineEntry* running_ = nullptr;  // the routine being resumed, if any
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    ComponentRegistry<Canvas> canvases_;
    ComponentRegistry<BoxHitArea> hitAreas_;
    ComponentRegistry<UiElement> uiElements_;
    ComponentRegistry<Component> enabled_;  // every component between OnEnable and OnDisable
    int nextHookId_ = 1;

    Clock clock_;
    Random random_;
    Input input_;
    int screenWidth_ = 450;
    int screenHeight_ = 800;
    bool paused_ = false;
    bool pictureChanged_ = true;  // the first frame is always drawn
    bool inFrame_ = false;
    std::function<void(World&)> pendingScene_;
    World* previous_ = nullptr;
};

}  // namespace engine
