#pragma once
// A small reward animation for a video offer: tokens copied from a template fly from a spawn
// point to a target, then the offer's button is hidden and an optional particle effect flashes
// for half a second. A game reacts to the start and the end through a RewardCallback.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/scene_object.h"

namespace VantorLib {

// Derive from it to hear when the reward animation begins and ends; both do nothing here.
class RewardCallback : public engine::Component {
  public:
    virtual void RewardBegin() {}
    virtual void RewardEnd() {}
};

// One token: flies to targetPosition in world space and removes itself on arrival.
class RewardProgress : public engine::ComponentOf<RewardProgress> {
  public:
    static constexpr float kMinFlightSeconds = 0.5f;
    static constexpr float kMaxFlightSeconds = 0.75f;

    engine::Vec3 targetPosition;

    void OnEnable() override;
    void Start() override;
};

class VideoReward : public engine::ComponentOf<VideoReward> {
  public:
    static constexpr float kFinishSeconds = 1.0f;
    static constexpr float kParticleSeconds = 0.5f;

    // Scene data.
    engine::Handle<engine::SceneObject> rewardSpawnLocation;
    engine::Handle<engine::SceneObject> rewardTemplate;  // carries a RewardProgress
    engine::Handle<engine::SceneObject> rewardTarget;
    engine::Handle<engine::SceneObject> videoButton;
    engine::Handle<engine::SceneObject> rewardParticle;  // optional
    engine::Handle<RewardCallback> rewardCallback;
    int rewardNum = 0;
    // The tokens of the last start; sized rewardNum when the component wakes.
    std::vector<engine::Handle<engine::SceneObject>> rewardObjects;

    void Wake() override;

    // For a button or an animation to call: sends the tokens on their way.
    void RewardStart();
    // The two timers' completions.
    void RewardFinished();
    void RewardParticleReset();
};

}  // namespace VantorLib
