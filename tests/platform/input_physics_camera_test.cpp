// The touch model, the collider point query and the camera's conversions.
#include <gtest/gtest.h>

#include "platform/core/hit_area.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_element.h"
#include "platform/ui/ui_pointer.h"

using namespace engine;

TEST(TouchModel, PhasesFollowDownMoveStillAndUp) {
    World world;
    Input& in = world.input();
    // Injected events show up only at the next Step, so each phase below needs a Step before it is
    // read.
    in.InjectDown(0, {10, 10});
    world.Step();
    ASSERT_EQ(in.fingerCount(), 1);
    EXPECT_EQ(in.finger(0).phase, FingerStage::Down);
    world.Step();
    EXPECT_EQ(in.finger(0).phase, FingerStage::Still);
    in.InjectMove(0, {15, 12});
    world.Step();
    EXPECT_EQ(in.finger(0).phase, FingerStage::Moving);
    // Travel is the change since the previous frame: from (10, 10) to (15, 12) gives (5, 2).
    EXPECT_EQ(in.finger(0).travel, (Vec2{5, 2}));
    in.InjectUp(0);
    world.Step();
    EXPECT_EQ(in.finger(0).phase, FingerStage::Up);
    // A lifted finger stays listed for one frame with phase Up, so that it can be seen, and is
    // gone after the following Step.
    world.Step();
    EXPECT_EQ(in.fingerCount(), 0);
}

TEST(TouchModel, DownAndUpInOneFrameShowBeganThenEnded) {
    World world;
    world.input().InjectDown(0, {1, 1});
    // Both events are waiting before the first Step. The Up is held back to the second one, so
    // code that looks once a frame doesn't miss a quick tap.
    world.input().InjectUp(0);
    world.Step();
    ASSERT_EQ(world.input().fingerCount(), 1);
    EXPECT_EQ(world.input().finger(0).phase, FingerStage::Down);
    world.Step();
    EXPECT_EQ(world.input().finger(0).phase, FingerStage::Up);
}

TEST(TouchModel, EverySampleOfAFrameIsKeptInOrder) {
    World world;
    Input& in = world.input();
    // Returns a copy taken at the time of the call, so each use reads the samples of the latest
    // Step.
    const auto samples = [&] { return in.finger(0).samples; };
    // Down and two moves in one frame: where it went down first.
    in.InjectDown(0, {1, 1});
    in.InjectMove(0, {2, 1});
    in.InjectMove(0, {3, 2});
    world.Step();
    EXPECT_EQ(in.finger(0).phase, FingerStage::Down);
    EXPECT_EQ(samples(), (std::vector<Vec2>{{1, 1}, {2, 1}, {3, 2}}));
    // Three moves, one of them to where the finger already is: the two that moved, in order.
    in.InjectMove(0, {4, 2});
    in.InjectMove(0, {4, 2});
    in.InjectMove(0, {4, 5});
    world.Step();
    EXPECT_EQ(in.finger(0).phase, FingerStage::Moving);
    // The finger stood at (3, 2), so the first move counts, the repeat of (4, 2) adds nothing, and
    // (4, 5) counts again.
    EXPECT_EQ(samples(), (std::vector<Vec2>{{4, 2}, {4, 5}}));
    EXPECT_EQ(in.finger(0).position, (Vec2{4, 5}));
    world.Step();
    EXPECT_TRUE(samples().empty()) << "a still frame has none";
    in.InjectMove(0, {6, 6});
    // The move made in the same frame as the lift still leaves its sample.
    in.InjectUp(0);
    world.Step();
    EXPECT_EQ(samples(), (std::vector<Vec2>{{6, 6}}));
}

TEST(TouchModel, SeveralFingersAreCountedSeparately) {
    World world;
    world.input().InjectDown(0, {1, 1});
    world.Step();
    world.input().InjectDown(1, {5, 5});
    world.input().InjectMove(0, {2, 2});
    world.Step();
    ASSERT_EQ(world.input().fingerCount(), 2);
    EXPECT_EQ(world.input().finger(0).phase, FingerStage::Moving);
    EXPECT_EQ(world.input().finger(1).phase, FingerStage::Down);
    world.input().InjectUp(0);
    // The first Step shows finger 0 as Up and the second removes it. Finger 1 then moves to index
    // 0, which is why finger() must be given an index and the id read from fingerId.
    world.Step();
    world.Step();
    ASSERT_EQ(world.input().fingerCount(), 1);
    EXPECT_EQ(world.input().finger(0).fingerId, 1);
}

TEST(ColliderQuery, FindsTheBoxUnderThePointWithScaleAndSkipsInactiveOrDisabled) {
    World world;
    auto* a = world.CreateObject("a");
    a->SetPositionInParent({2, 0, 0});
    a->SetScaleInParent({0.5f, 0.5f, 1});
    auto* ca = a->Attach<BoxHitArea>();  // covers x in [1.75, 2.25]
    auto* b = world.CreateObject("b");
    auto* cb = b->Attach<BoxHitArea>();

    // Halving a unit box leaves 0.25 on each side of its centre, so x = 2.2 is inside a's box and
    // 2.3 is outside. The unscaled box of b reaches 0.5 each way, which takes in (0.4, -0.4).
    EXPECT_EQ(hit_test::AreaAt(world, {2.2f, 0.2f}), ca);
    EXPECT_EQ(hit_test::AreaAt(world, {2.3f, 0}), nullptr);
    EXPECT_EQ(hit_test::AreaAt(world, {0.4f, -0.4f}), cb);
    b->SetActiveFlag(false);
    // Both misses are probed at the centre of a box, so only the switched-off object or component
    // can explain them.
    EXPECT_EQ(hit_test::AreaAt(world, {0, 0}), nullptr);
    ca->SetEnabled(false);
    EXPECT_EQ(hit_test::AreaAt(world, {2, 0}), nullptr);
}

TEST(ColliderQuery, RotatedBoxIsTestedInItsOwnFrame) {
    World world;
    auto* o = world.CreateObject("o");
    o->SetRotationInParent(45);
    // The long axis points along the diagonal. (0.6, 0.6) lies about 0.85 along it, within the
    // half-length of 1, while (0.6, -0.6) lies 0.85 across it, far beyond the half-width of 0.1.
    // Without the rotation both points would miss, since 0.6 is more than 0.1.
    o->Attach<BoxHitArea>()->size = {2, 0.2f};
    EXPECT_NE(hit_test::AreaAt(world, {0.6f, 0.6f}), nullptr);
    EXPECT_EQ(hit_test::AreaAt(world, {0.6f, -0.6f}), nullptr);
}

TEST(CameraConversion, CornersAndCentreOfAPortraitScreen) {
    World world;
    world.SetScreenSize(450, 800);
    auto* cam = world.CreateObject("Main Camera")->Attach<Camera>();
    ASSERT_EQ(Camera::Main(world), cam);
    // The view is 10 units high each way from the centre, and the width follows from the screen's
    // shape: 10 * 450 / 800 = 5.625.
    const float halfWidth = 10.0f * 450.0f / 800.0f;
    struct Case {
        Vec3 screen;
        Vec3 world;
    } cases[] = {
        {{0, 0, 0}, {-halfWidth, -10, 0}},  {{450, 800, 0}, {halfWidth, 10, 0}},
        {{0, 800, 0}, {-halfWidth, 10, 0}}, {{450, 0, 0}, {halfWidth, -10, 0}},
        {{225, 400, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        Vec3 w = cam->ScreenToWorld(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4) << c.screen.x << "," << c.screen.y;
        EXPECT_NEAR(w.y, c.world.y, 1e-4) << c.screen.x << "," << c.screen.y;
        // Going back from the computed point checks that the two conversions undo each other. The
        // tolerance is wider because the result is in pixels, at 40 to a unit here.
        Vec3 back = cam->WorldToScreen(w);
        EXPECT_NEAR(back.x, c.screen.x, 1e-3);
        EXPECT_NEAR(back.y, c.screen.y, 1e-3);
    }
}

TEST(PointerOverInterface, OnlyFingersOverAnActiveElementCount) {
    World world;
    auto* panel = world.CreateObject("panel")->Attach<UiElement>();
    panel->screenRect = {0, 0, 100, 100};
    world.input().InjectDown(0, {50, 50});
    world.input().InjectDown(1, {150, 50});
    world.Step();
    EXPECT_TRUE(ui_pointer::IsPointerOverElement(world, 0));
    EXPECT_FALSE(ui_pointer::IsPointerOverElement(world, 1));
    // No finger 7 is down, and asking about it gives false.
    EXPECT_FALSE(ui_pointer::IsPointerOverElement(world, 7));
    panel->sceneObject()->SetActiveFlag(false);
    // The change counts at once, with no Step in between, although finger 0 is still down at the
    // same place.
    EXPECT_FALSE(ui_pointer::IsPointerOverElement(world, 0));
}

namespace {
class PauseWatcher : public ComponentOf<PauseWatcher> {
  public:
    std::vector<bool> seen;
    void OnAppPauseChanged(bool paused) override { seen.push_back(paused); }
};
}  // namespace

TEST(ApplicationPause, ComponentsHearPauseAndResumeOnce) {
    World world;
    auto* w = world.CreateObject("w")->Attach<PauseWatcher>();
    world.SetAppPaused(true);
    // Pausing while already paused must not be passed on, so three calls leave two entries.
    world.SetAppPaused(true);
    world.SetAppPaused(false);
    EXPECT_EQ(w->seen, (std::vector<bool>{true, false}));
}

TEST(CameraConversion, AMinimumHalfWidthWidensTheViewOnNarrowScreens) {
    World world;
    auto* cam = world.CreateObject("Main Camera")->Attach<Camera>();
    // The minimum applies only where the usual half-width falls short of it. At 450x800 that is
    // 5.625, so it becomes 6 and the half-height grows to about 10.67 to keep the shape; at
    // 390x845 it is about 4.62, and the half-height becomes 13. At 800x800 it is already 10 and
    // nothing changes.
    cam->minHalfWidth = 6.0f;
    struct Case {
        int width, height;
        float halfWidth, halfHeight;
    } cases[] = {
        {450, 800, 6.0f, 6.0f * 800 / 450},  // 9:16: widened
        {390, 845, 6.0f, 6.0f * 845 / 390},  // a tall phone: more so
        {800, 800, 10.0f, 10.0f},            // wide enough already: half-height 10
    };
    for (const auto& c : cases) {
        world.SetScreenSize(c.width, c.height);
        EXPECT_NEAR(cam->HalfWidth(), c.halfWidth, 1e-4) << c.width << "x" << c.height;
        EXPECT_NEAR(cam->ViewHalfHeight(), c.halfHeight, 1e-4) << c.width << "x" << c.height;
        // The bottom right pixel must land on the widened edges, so the conversion has to use the
        // same adjusted view as the two getters.
        Vec3 corner = cam->ScreenToWorld({static_cast<float>(c.width), 0, 0});
        EXPECT_NEAR(corner.x, c.halfWidth, 1e-3);
        EXPECT_NEAR(corner.y, -c.halfHeight, 1e-3);
    }
}
