// The window's events through SDL's own queue: the mouse as finger 0 and SDL fingers as
// touches, in game-area pixels from the lower left; minimise and focus as application pause.
#include <SDL2/SDL.h>

#include "platform/core/component.h"
#include "platform/sdl/sdl_input.h"
#include "tests/render/render_fixture.h"

using namespace engine;
using render_test::RenderTest;

namespace {
// SDL_Event is a union, so only the member that belongs to the type may be filled in. Every move
// carries the left-button mask, even the one after the release, so what makes a touch there is an
// earlier press and not the mask.
void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    SDL_PushEvent(&e);
}

// SDL gives finger positions as fractions of the window from 0 to 1, with y counted from the top,
// unlike the mouse's whole window coordinates.
void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
}

void PushWindow(SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
}

// Keeps each call in order, so that a missing, repeated or swapped pause shows up in the
// comparison.
class PauseProbe : public ComponentOf<PauseProbe> {
  public:
    void OnAppPauseChanged(bool paused) override { calls.push_back(paused); }
    std::vector<bool> calls;
};

class WindowInputTest : public RenderTest {
  protected:
    // The attachment ties the backend to the world, so that world.Step() takes in what the tests
    // push. Opening the window can queue events of its own, such as focus changes; they are
    // dropped so that each test sees only its own.
    void SetUp() override {
        RenderTest::SetUp();
        attachment = std::make_unique<BackendAttachment>(world, *backend);
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // The attachment was made from a reference to the backend, which the base TearDown destroys,
    // so it has to go first.
    void TearDown() override {
        attachment.reset();
        RenderTest::TearDown();
    }
    std::unique_ptr<BackendAttachment> attachment;
};
}  // namespace

// SDL counts y from the top and touches count from the bottom: in a window 800 high, y 700 becomes
// 100 and y 650 becomes 150. The Up phase lasts one step, and the finger is gone after the next.
TEST_F(WindowInputTest, MouseDragBecomesOneTouchFromTheLowerLeft) {
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 700);
    world.Step();
    ASSERT_EQ(world.input().fingerCount(), 1);
    const Touch& t = world.input().finger(0);
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, FingerStage::Down);
    EXPECT_EQ(t.position, (Vec2{100, 100}));
    PushMouse(SDL_MOUSEMOTION, 150, 650);
    world.Step();
    EXPECT_EQ(world.input().finger(0).phase, FingerStage::Moving);
    EXPECT_EQ(world.input().finger(0).position, (Vec2{150, 150}));
    PushMouse(SDL_MOUSEBUTTONUP, 150, 650);
    world.Step();
    EXPECT_EQ(world.input().finger(0).phase, FingerStage::Up);
    world.Step();
    EXPECT_EQ(world.input().fingerCount(), 0);
    PushMouse(SDL_MOUSEMOTION, 10, 10);  // moving without a button is no touch
    world.Step();
    EXPECT_EQ(world.input().fingerCount(), 0);
}

// SDL's ids can be any number; touches get the lowest free one, so 9001 becomes 0 and 42 becomes
// 1. In the 450 x 800 view (0.5, 0.25) lands at 0.5 * 450 = 225 and 0.75 * 800 = 600.
TEST_F(WindowInputTest, FingersAreSeparateTouchesWithSmallIds) {
    PushFinger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 42, 0.0f, 1.0f);
    world.Step();
    world.Step();
    ASSERT_EQ(world.input().fingerCount(), 2);
    EXPECT_EQ(world.input().finger(0).fingerId, 0);
    EXPECT_EQ(world.input().finger(0).position, (Vec2{225, 600}));
    EXPECT_EQ(world.input().finger(1).fingerId, 1);
    EXPECT_EQ(world.input().finger(1).position, (Vec2{0, 0}));
    PushFinger(SDL_FINGERUP, 9001, 0.5f, 0.25f);
    // One step reports the finger as up and the second removes it, which frees id 0.
    world.StepFrames(2);
    PushFinger(SDL_FINGERDOWN, 7, 1.0f, 0.0f);  // takes the lowest free id again
    world.Step();
    ASSERT_EQ(world.input().fingerCount(), 2);
    // The list keeps the order of arrival, not of ids: the finger still down moves to the front
    // and the new one follows it with id 0.
    EXPECT_EQ(world.input().finger(0).fingerId, 1);
    EXPECT_EQ(world.input().finger(1).fingerId, 0);
    EXPECT_EQ(world.input().finger(1).position, (Vec2{450, 800}));
}

// The mouse goes down first so that there is a drag to cut off. Both pairs of events must give
// exactly one pause and one resume each, which the probe's four calls confirm.
TEST_F(WindowInputTest, MinimisingOrLosingFocusPausesAndRestoringResumes) {
    auto* probe = world.CreateObject("probe")->Attach<PauseProbe>();
    world.Step();
    PushMouse(SDL_MOUSEBUTTONDOWN, 100, 100);
    world.Step();
    PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    world.Step();
    EXPECT_TRUE(world.appPaused());
    EXPECT_EQ(world.input().finger(0).phase, FingerStage::Lost);  // a drag does not hang on
    PushWindow(SDL_WINDOWEVENT_RESTORED);
    world.Step();
    EXPECT_FALSE(world.appPaused());
    PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    world.Step();
    EXPECT_TRUE(world.appPaused());
    PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
    world.Step();
    EXPECT_FALSE(world.appPaused());
    EXPECT_EQ(probe->calls, (std::vector<bool>{true, false, true, false}));
}

// The request is noticed when a step takes the event from the queue, not when it is pushed.
TEST_F(WindowInputTest, QuitEventEndsTheLoop) {
    EXPECT_FALSE(backend->QuitRequested());
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    world.Step();
    EXPECT_TRUE(backend->QuitRequested());
}

// Mouse events come in window units, but touches are in drawable pixels of the game area. On the
// dense display 100 doubles to 200, and y 700 becomes 1400, which is 200 above the bottom of 1600.
// With bars, x is 400 - 331 = 69 and y is 600 - 100 = 500.
TEST(SdlTouchInput, DenseDisplaysAndLetterboxedWindowsMapToGameAreaPixels) {
    struct Case {
        const char* what;
        int drawableW, drawableH, windowW, windowH;
        int mouseX, mouseY;
        Vec2 touch;
    };
    const Case cases[] = {
        {"twice as dense", 900, 1600, 450, 800, 100, 700, {200, 200}},
        {"same density", 450, 800, 450, 800, 100, 700, {100, 100}},
        // 1000 x 600: the game area is 337 wide, from x 331.
        {"bars beside the game", 1000, 600, 1000, 600, 400, 100, {69, 500}},
    };
    // The input gets the event directly, without a window or the queue, and each case has its own
    // world so that no finger carries over.
    for (const Case& c : cases) {
        World world;
        SdlTouchInput input;
        ScreenLayout layout = ComputeScreenLayout(c.drawableW, c.drawableH);
        SDL_Event e{};
        e.type = SDL_MOUSEBUTTONDOWN;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = c.mouseX;
        e.button.y = c.mouseY;
        EXPECT_TRUE(input.Handle(e, world, layout, c.windowW, c.windowH));
        world.Step();
        ASSERT_EQ(world.input().fingerCount(), 1) << c.what;
        EXPECT_EQ(world.input().finger(0).position, c.touch) << c.what;
    }
}
