#pragma once
// The tween manager of a world: owns the tweens that play on their own (not placed in a
// sequence) and advances them once a frame in the world's Tweens phase, in scaled time unless
// a tween asks for real time. Tweens made during a frame first advance in the next one.
//
// Lookups by id act on those tweens only. The manager lives on a persistent scene object of
// its own, made the first time a world needs it.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/tween/tween.h"

namespace engine {

class World;

class TweenManager : public ComponentOf<TweenManager> {
  public:
    // The manager of this world, made on first use.
    static TweenManager& Of(World& world);
    // The manager of this world if it has one (for queries that should not make one).
    static TweenManager* Find(World& world);

    template <class T>
    std::shared_ptr<T> Add(std::shared_ptr<T> tween) {
        Register(tween);
        return tween;
    }

    // Each returns how many tweens it touched. Kill and Restart also reach finished tweens
    // kept for restarts (auto-kill off).
    int Pause(const std::string& id);
    int Play(const std::string& id);
    int Kill(const std::string& id, bool complete = false);
    int Restart(const std::string& id);
    int PauseAll();
    int PlayAll();
    int StopAll(bool complete = false);
    int RestartAll();

    // Whether a tween with this id is active (neither complete nor killed); with alsoPlaying,
    // it must also not be paused.
    bool IsTweening(const std::string& id, bool alsoPlaying = false) const;
    // Active tweens that play on their own.
    int ActiveCount() const;

    void Wake() override;
    void OnDestroy() override;

  private:
    void Register(const std::shared_ptr<Tween>& tween);
    void Step();
    template <class Fn>
    int ForEach(const std::string* id, bool alsoFinished, Fn&& fn);

    std::vector<std::shared_ptr<Tween>> tweens_;
    int hookId_ = 0;
};

}  // namespace engine
