/*
 * Plays the reward sequence in three stages: the start copies tokens that fly and destroy
 * themselves, one second later the finish hides the button and turns the particle on, and half a
 * second after that the particle goes off. The controller steers a token only through the target
 * position it writes into the copy. Delayed steps hold handles instead of pointers, so one that
 * fires after its object is gone does nothing.
 */
#include "servicelib/ads/presentation/reward_animation.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tween.h"
#include "servicelib/ads/timers/timer.h"

namespace VantorLib {

void RewardProgress::OnEnable() {
    engine::Vec3 p = sceneObject()->position();
    p.z = 0;
    sceneObject()->SetPosition(p);
}

void RewardProgress::Start() {
    const engine::Vec3 from = sceneObject()->position();
    engine::log::Info("pos ({}, {}, {}),target ({}, {}, {})", from.x, from.y, from.z,
                      targetPosition.x, targetPosition.y, targetPosition.z);
    const float seconds = world().random().Range(kMinFlightSeconds, kMaxFlightSeconds);
    engine::Handle<engine::SceneObject> self = sceneObject()->GetHandle();
    engine::tweens::Move(sceneObject(), targetPosition, seconds)
        ->Easing(engine::Ease::InOutQuart)
        .WhenDone([self] {
            if (engine::SceneObject* token = self.Get()) token->world().Destroy(token);
        });
}

void VideoReward::Wake() {
    // A negative rewardNum counts as 0; cast directly to std::size_t it would become a huge size.
    rewardObjects.assign(static_cast<std::size_t>(std::max(rewardNum, 0)), {});
}

void VideoReward::RewardStart() {
    if (RewardCallback* callback = rewardCallback.Get()) callback->RewardBegin();
    engine::SceneObject* spawn = rewardSpawnLocation.Get();
    engine::SceneObject* token = rewardTemplate.Get();
    if (spawn && !token) engine::log::Warn("--reward animation without a token template");
    if (spawn && token) {
        engine::SceneObject* target = rewardTarget.Get();
        // Without a target the tokens stay where they start.
        const engine::Vec3 to = target ? target->position() : spawn->position();
        // Sized again because rewardNum may have changed since Wake; the slots are then
        // overwritten with the tokens of this start.
        rewardObjects.resize(static_cast<std::size_t>(std::max(rewardNum, 0)));
        for (auto& slot : rewardObjects) {
            engine::SceneObject* copy = world().CopyObject(*token, spawn);
            copy->SetPositionInParent({0, 0, 0});
            if (auto* progress = copy->Get<RewardProgress>())
                progress->targetPosition = {to.x, to.y, 0};
            slot = copy->GetHandle();
        }
    }
    // Runs with or without tokens, so RewardEnd follows even when the spawn point or template is
    // missing. The 1 s wait is longer than the longest flight of 0.75 s, so tokens normally land
    // first.
    Timer* timer = Timer::createTimer(world(), "RewardFinisheddTimer");
    engine::Handle<VideoReward> self = HandleOf<VideoReward>();
    timer->startTiming(kFinishSeconds, [self] {
        if (VideoReward* reward = self.Get()) reward->RewardFinished();
    });
}

void VideoReward::RewardFinished() {
    if (RewardCallback* callback = rewardCallback.Get()) callback->RewardEnd();
    if (engine::SceneObject* button = videoButton.Get()) button->SetActiveFlag(false);
    if (engine::SceneObject* particle = rewardParticle.Get()) particle->SetActiveFlag(true);
    Timer* timer = Timer::createTimer(world(), "rewardParticleTimer");
    engine::Handle<VideoReward> self = HandleOf<VideoReward>();
    timer->startTiming(kParticleSeconds, [self] {
        if (VideoReward* reward = self.Get()) reward->RewardParticleReset();
    });
}

void VideoReward::RewardParticleReset() {
    if (engine::SceneObject* particle = rewardParticle.Get()) particle->SetActiveFlag(false);
}

}  // namespace VantorLib
