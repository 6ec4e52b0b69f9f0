// The paged carousel: where a release snaps to, the page a level opens on, and taps against
// drags on a real interface.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/ui_layout.h"
#include "servicelib/promo/rect_move.h"
#include "servicelib/promo/role_scroll.h"

using VantorLib::RectMove;
using VantorLib::RoleScroll;

namespace {

// Checks the carousel at two levels. The RectMove tests feed drags straight into the position
// model, which counts in fractions of a pixel (One per pixel) and turns a release into a new x_aim
// that updates glide towards. The Carousel tests build a canvas with five pages and a button on
// each, inject touches, and read the selected page, the page offsets and the taps counted. Pages
// lie 810 pixels apart in both.
constexpr int kStep = 810;

// A carousel model at page `page` of 5 after a drag of `dragged` pixels to the left whose last
// step was `lastStep`.
RectMove Dragged(int page, int dragged, int lastStep, bool loop = false) {
    RectMove m;
    // Pages lie to the right, so the aim is negative: page 2 rests at -1620 pixels.
    m.x_aim = -page * kStep * RectMove::One;
    m.x_step = kStep;
    m.x_num_max = 5;
    m.loop = loop;
    m.XMoveInto();
    // The drag is split in two because a release looks at the last step as well as the whole way:
    // 120 with a last step of 2 becomes moves of 118 and 2.
    m.XMoveMove(dragged - lastStep);
    m.XMoveMove(lastStep);
    return m;
}

TEST(RectMove, AReleaseSnapsByDistanceOrSpeed) {
    struct Case {
        const char* what;
        int page, dragged, lastStep;
        int expectedPage;
    };
    // A seventh of 810 is about 115.7, so 120 turns the page and 110 does not. A last step of 12
    // turns it after just 20 pixels, where a step of 2 counts as slow. Without wrap the result is
    // held to pages 0 to 4.
    const Case cases[] = {
        {"120 px left passes a seventh of a page", 1, 120, 2, 2},
        {"110 px slowly falls back", 1, 110, 2, 1},
        {"20 px with a quick last step moves on", 1, 20, 12, 2},
        {"120 px right goes back a page", 1, -120, -2, 0},
        {"a flick right goes back", 2, -20, -12, 1},
        {"past the first page without wrap", 0, -300, -2, 0},
        {"past the last page without wrap", 4, 300, 2, 4},
    };
    for (const Case& c : cases) {
        RectMove m = Dragged(c.page, c.dragged, c.lastStep);
        m.XMoveUp();
        EXPECT_EQ(m.x_aim, -c.expectedPage * kStep * RectMove::One) << c.what;
        // No speed is left over to carry the page past its aim.
        EXPECT_EQ(m.x_v, 0) << c.what;
    }
}

TEST(RectMove, GlidingTakesAQuarterOfTheWayAndAtMostTheCap) {
    RectMove m;
    // XMoveSet puts x half a page short of the aim: 1620 - 405 = 1215 pixels. The first update
    // adds a quarter of the 405 still to go, about 101.
    m.XMoveSet(2, 5, kStep, false);
    EXPECT_EQ(m.x_aim, 2 * kStep * RectMove::One);
    EXPECT_EQ(m.x, m.x_aim - kStep * RectMove::One / 2);
    m.XMoveUpdate();
    EXPECT_EQ(m.x, 2 * kStep * RectMove::One - kStep * RectMove::One / 2 +
                       (kStep * RectMove::One / 2) / 4);
    RectMove far;
    // 4000 pixels is beyond the cap, so the step is a quarter of SELECT_MAX and not of the
    // distance.
    far.x_aim = 4000 * RectMove::One;
    far.XMoveUpdate();
    EXPECT_EQ(far.x, RectMove::SELECT_MAX * RectMove::One / 4);
    for (int i = 0; i < 200; ++i) m.XMoveUpdate();
    // The quarter steps shrink as x comes closer, so the glide may end a few raw units short of
    // the aim.
    EXPECT_NEAR(m.x, m.x_aim, 4);
}

TEST(RoleScroll, TheLevelPicksThePage) {
    struct Case {
        int level, page;
    };
    // Forty levels share a page, counted from level 1: 40 is the last of page 0 and 41 the first
    // of page 1. Level 0 stays on page 0, and 250 is held to the last page, 4.
    for (const Case c :
         {Case{41, 1}, Case{40, 0}, Case{0, 0}, Case{1, 0}, Case{200, 4}, Case{250, 4}})
        EXPECT_EQ(RoleScroll::PageOfLevel(c.level), c.page) << c.level;
}

// A tap target that counts its taps.
class Counter : public engine::ComponentOf<Counter>, public VantorLib::ScrollTapTarget {
  public:
    int taps = 0;
    void ButtonAct() override { ++taps; }
};

class Carousel : public ::testing::Test {
  protected:
    Carousel() {
        world.clock().SetFixedStep(1.0f / 60.0f);
        world.SetScreenSize(750, 1334);  // one pixel per canvas unit
        engine::SceneObject* canvas = world.CreateObject("Canvas");
        canvas->Attach<engine::Canvas>();
        canvas->Attach<engine::CanvasFit>();
        engine::SceneObject* area = world.CreateObject("Scroll", canvas);
        area->Attach<engine::LayoutRect>()->Stretch();
        area->Attach<engine::Image>()->color = engine::Color::Clear();
        // Kept inactive while it is put together, so that the pages, initialPage and tapSound are
        // in place when RoleScroll is first enabled.
        area->SetActiveFlag(false);
        scroll = area->Attach<RoleScroll>();
        for (int p = 0; p < 5; ++p) {
            engine::SceneObject* page = world.CreateObject("Page", area);
            page->Attach<engine::LayoutRect>()->Place({0.5f, 0.5f}, {810, 1098});
            engine::SceneObject* button = world.CreateObject("Button", page);
            button->Attach<engine::LayoutRect>()->Place({0.5f, 0.5f}, {100, 100});
            button->Attach<engine::Image>();
            counters.push_back(button->Attach<Counter>());
            scroll->roles.push_back(page->GetHandle());
        }
        scroll->initialPage = [] { return 1; };
        scroll->tapSound = [this] { ++sounds; };
        area->SetActiveFlag(true);
        // Subscribed after the activation; disabling the component empties this event.
        scroll->PageChanged.Subscribe([this](int page) { changes.push_back(page); });
        world.StepFrames(2);
    }
    // A press at the middle, a move of dx pixels in steps, a release.
    void Gesture(float dx, int steps = 4) {
        // The middle of the 750 x 1334 screen, where the button of the page in view lies.
        const engine::Vec2 start{375, 667};
        world.input().InjectDown(0, start);
        world.Step();
        // One move per frame, so dx / steps is the speed the release sees: -200 in 4 steps is 50
        // pixels a frame.
        for (int k = 1; k <= steps; ++k) {
            world.input().InjectMove(0, {start.x + dx * k / steps, start.y});
            world.Step();
        }
        world.input().InjectUp(0);
        // One second, enough for the glide to settle before the positions are read.
        world.StepFrames(60);
    }
    // The offset from the middle of the area: 0 for the page in view, 810 for the one to its
    // right.
    float PageX(int i) const {
        return scroll->roles[static_cast<std::size_t>(i)]
            .Get()
            ->Get<engine::LayoutRect>()
            ->anchorOffset.x;
    }

    engine::World world;
    RoleScroll* scroll = nullptr;
    std::vector<Counter*> counters;
    std::vector<int> changes;
    int sounds = 0;
};

TEST_F(Carousel, OpensOnThePageOfTheLevelAndFollowsDrags) {
    EXPECT_EQ(scroll->SelectedRoleIndex(), 1);
    EXPECT_FLOAT_EQ(PageX(1), 0);
    EXPECT_FLOAT_EQ(PageX(2), 810);
    Gesture(-200);  // to the left: the next page
    EXPECT_EQ(scroll->SelectedRoleIndex(), 2);
    EXPECT_EQ(changes.back(), 2);
    Gesture(200);
    EXPECT_EQ(scroll->SelectedRoleIndex(), 1);
    // The first drag began on this very button.
    EXPECT_EQ(counters[1]->taps, 0);  // drags never tap
}

TEST_F(Carousel, ATapWithinThirtyPixelsActivatesTheButton) {
    Gesture(0, 1);
    EXPECT_EQ(counters[1]->taps, 1);
    EXPECT_EQ(sounds, 1);
    // 25 / 8 is about 3 pixels a frame, and still within the tap distance.
    Gesture(25, 8);  // slowly: no flick either
    EXPECT_EQ(counters[1]->taps, 2);
    // One pixel past the tap distance the press is a drag, but too short and too slow to turn the
    // page.
    Gesture(31, 8);
    EXPECT_EQ(counters[1]->taps, 2);
    EXPECT_EQ(scroll->SelectedRoleIndex(), 1);
}

TEST_F(Carousel, DisablingDropsThePageSubscribers) {
    scroll->sceneObject()->SetActiveFlag(false);
    EXPECT_EQ(scroll->PageChanged.size(), 0u);
}

}  // namespace
