// The reward animation: tokens fly from the spawn point to the target and remove themselves,
// then the offer's button goes away and the particle effect flashes for half a second.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/world.h"
#include "servicelib/ads/presentation/reward_animation.h"

using namespace VantorLib;

namespace {

// Writes begin and end into one list owned by the fixture, so a test checks their order as well as
// their number. The pointer has to be set before the animation starts, since both methods use it
// directly.
class RecordingCallback : public engine::ComponentOf<RecordingCallback, RewardCallback> {
  public:
    void RewardBegin() override { calls->push_back("begin"); }
    void RewardEnd() override { calls->push_back("end"); }
    std::vector<std::string>* calls = nullptr;
};

// Builds the scene by hand: the animation reaches spawn point, target, button and particle through
// handles, and an empty handle switches that part off.
class RewardAnimationTest : public ::testing::Test {
  public:
    void SetUp() override {
        world.clock().SetFixedStep(1.0f / 60.0f);
        // A fixed seed makes every random choice in the flight repeat from run to run.
        world.random().Seed(7);
        spawn = world.CreateObject("spawn");
        // Spawn and target differ in all three coordinates, so a mixed-up or dropped axis is
        // noticed.
        spawn->SetPosition({1, 2, 3});
        target = world.CreateObject("target");
        target->SetPosition({5, 6, 9});
        button = world.CreateObject("videoButton");
        particle = world.CreateObject("particle");
        // Hidden at first, so a later active flag can only come from the animation.
        particle->SetActiveFlag(false);
        engine::SceneObject* token = world.CreateTemplate("token");
        token->Attach<RewardProgress>();

        auto* holder = world.CreateObject("reward");
        callback = holder->Attach<RecordingCallback>();
        callback->calls = &calls;
        reward = holder->Attach<VideoReward>();
        reward->rewardSpawnLocation = spawn->GetHandle();
        reward->rewardTemplate = token->GetHandle();
        reward->rewardTarget = target->GetHandle();
        reward->videoButton = button->GetHandle();
        reward->rewardParticle = particle->GetHandle();
        reward->rewardCallback = callback->HandleOf<RewardCallback>();
        reward->rewardNum = 3;
        // Runs a frame after the wiring, before a test starts the animation.
        world.Step();
    }
    // Adding a half rounds to the nearest frame, so 0.55 s becomes 33 frames even if the float
    // product falls just short.
    void StepSeconds(float seconds) { world.StepFrames(static_cast<int>(seconds * 60 + 0.5f)); }

    engine::World world;
    engine::SceneObject *spawn = nullptr, *target = nullptr, *button = nullptr, *particle = nullptr;
    RecordingCallback* callback = nullptr;
    VideoReward* reward = nullptr;
    std::vector<std::string> calls;
};

}  // namespace

TEST_F(RewardAnimationTest, TokensFlyToTheTargetThenTheButtonGoesAndTheParticleFlashes) {
    reward->RewardStart();
    // The begin call comes from within RewardStart, before any frame is stepped.
    EXPECT_EQ(calls, std::vector<std::string>{"begin"});
    ASSERT_EQ(spawn->ChildCount(), 3);
    for (engine::SceneObject* token : spawn->children()) {
        EXPECT_EQ(token->positionInParent(), (engine::Vec3{0, 0, 0}));
        // Depth is dropped: the target stands at z 9 but the tokens aim at z 0.
        EXPECT_EQ(token->Get<RewardProgress>()->targetPosition, (engine::Vec3{5, 6, 0}))
            << "the tokens fly in the plane of the screen";
    }
    ASSERT_EQ(reward->rewardObjects.size(), 3u);

    world.Step();  // the tokens start their flight
    StepSeconds(0.8f);
    EXPECT_EQ(spawn->ChildCount(), 0) << "every token removes itself on arrival";
    // The list holds handles, which read as empty once their tokens are destroyed.
    for (const auto& token : reward->rewardObjects) EXPECT_TRUE(token.Empty());
    EXPECT_TRUE(button->activeFlag());

    // 1 + 48 + 15 = 64 frames, a little over a second, have now passed; the finish falls between
    // this point and the check above.
    StepSeconds(0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "end"}));
    EXPECT_FALSE(button->activeFlag());
    EXPECT_TRUE(particle->activeFlag());
    // The search covers inactive objects, so null means the timer object is gone and not merely
    // hidden. The name must match letter for letter, double d included.
    EXPECT_EQ(world.FindIncludingInactive("RewardFinisheddTimer"), nullptr);

    StepSeconds(0.55f);
    EXPECT_FALSE(particle->activeFlag());
    EXPECT_EQ(world.FindIncludingInactive("rewardParticleTimer"), nullptr);
}

TEST_F(RewardAnimationTest, WithoutASpawnPointOrParticleOnlyTheButtonIsHidden) {
    // Without a spawn point no tokens are made, yet begin, end and the hiding of the button still
    // follow their timing.
    reward->rewardSpawnLocation = {};
    reward->rewardParticle = {};
    reward->RewardStart();
    EXPECT_EQ(spawn->ChildCount(), 0);
    StepSeconds(1.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"begin", "end"}));
    EXPECT_FALSE(button->activeFlag());
    EXPECT_FALSE(particle->activeFlag());
}

TEST_F(RewardAnimationTest, ATokenIsOnItsWayMidFlightAndGoneOnArrival) {
    reward->rewardNum = 1;
    reward->RewardStart();
    engine::SceneObject* token = spawn->GetChild(0);
    world.Step();
    StepSeconds(0.3f);
    // The position is copied, because the token destroys itself on arrival and must not be read
    // after that.
    const engine::Vec3 midway = token->position();
    EXPECT_GT(midway.x, 1.0f);
    EXPECT_LT(midway.x, 5.0f);
    // The flight uses the target position stored at the start, so moving the target halfway
    // changes nothing.
    target->SetPosition({-5, -6, 0});
    StepSeconds(0.5f);
    EXPECT_TRUE(spawn->ChildCount() == 0) << "it arrived where the target was, and is gone";
}
