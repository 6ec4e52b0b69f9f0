/*
 * Feeds SDL mouse and finger events into the world's Input as touches. Handle scales each position
 * to drawable pixels, DrawableToTouch moves it into the viewport, and FingerId supplies the touch
 * id. The held-button flag and the finger list are remembered between events, so moves and
 * releases without a known press are dropped. CancelAll ends what is held and forgets it.
 */
#include "platform/sdl/sdl_input.h"

#include <algorithm>

#include "platform/core/world.h"

namespace engine {

// Flips y and is not clamped: with a viewport at y 100 and 600 high, drawable y 100 gives 600, 700
// gives 0 and 750 gives -50.
Vec2 DrawableToTouch(Vec2 drawable, const ScreenLayout& layout) {
    const PixelRect& vp = layout.viewport;
    return {drawable.x - static_cast<float>(vp.x), static_cast<float>(vp.y + vp.h) - drawable.y};
}

// A known finger keeps its id, and -1 tells the caller to ignore an unknown one. With ids 0 and 2
// in use, a new finger gets 1.
int SdlTouchInput::FingerId(SDL_FingerID finger, bool create) {
    for (const Finger& f : fingers_)
        if (f.sdlId == finger) return f.id;
    if (!create) return -1;
    int id = 0;
    auto taken = [&](int candidate) {
        if (candidate == 0 && mouseDown_) return true;
        return std::any_of(fingers_.begin(), fingers_.end(),
                           [&](const Finger& f) { return f.id == candidate; });
    };
    while (taken(id)) ++id;
    fingers_.push_back({finger, id});
    return id;
}

void SdlTouchInput::Release(SDL_FingerID finger) {
    std::erase_if(fingers_, [&](const Finger& f) { return f.sdlId == finger; });
}

bool SdlTouchInput::Handle(const SDL_Event& e, World& world, const ScreenLayout& layout,
                           int windowWidth, int windowHeight) {
    Input& input = world.input();
    // Mouse positions are in window coordinates; the drawable may be denser (high density).
    auto fromWindow = [&](int x, int y) {
        // A window size of zero falls back to a scale of 1 instead of dividing by it. An 800 wide
        // window on a 1600 wide drawable maps x 100 to 200.
        float sx = windowWidth > 0
                       ? static_cast<float>(layout.drawableWidth) / static_cast<float>(windowWidth)
                       : 1.0f;
        float sy = windowHeight > 0 ? static_cast<float>(layout.drawableHeight) /
                                          static_cast<float>(windowHeight)
                                    : 1.0f;
        return DrawableToTouch({static_cast<float>(x) * sx, static_cast<float>(y) * sy}, layout);
    };
    // Finger positions are normalised to the window.
    auto fromNormalised = [&](float x, float y) {
        return DrawableToTouch({x * static_cast<float>(layout.drawableWidth),
                                y * static_cast<float>(layout.drawableHeight)},
                               layout);
    };
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports fingers as a simulated mouse. Those events are swallowed, since the
            // finger events already carry the same touch.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return true;
            if (!mouseDown_) input.InjectDown(0, fromWindow(e.button.x, e.button.y));
            mouseDown_ = true;
            return true;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            if (mouseDown_) input.InjectMove(0, fromWindow(e.motion.x, e.motion.y));
            return true;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                return true;
            if (mouseDown_) {
                // InjectUp takes no position, so a last move brings the touch to where the button
                // was let go.
                input.InjectMove(0, fromWindow(e.button.x, e.button.y));
                input.InjectUp(0);
            }
            mouseDown_ = false;
            return true;
        case SDL_FINGERDOWN:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            input.InjectDown(FingerId(e.tfinger.fingerId, true),
                             fromNormalised(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            if (int id = FingerId(e.tfinger.fingerId, false); id >= 0)
                input.InjectMove(id, fromNormalised(e.tfinger.x, e.tfinger.y));
            return true;
        case SDL_FINGERUP:
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;
            // The id is looked up before Release frees it for the next finger.
            if (int id = FingerId(e.tfinger.fingerId, false); id >= 0) {
                input.InjectMove(id, fromNormalised(e.tfinger.x, e.tfinger.y));
                input.InjectUp(id);
                Release(e.tfinger.fingerId);
            }
            return true;
        default:
            return false;
    }
}

void SdlTouchInput::CancelAll(World& world) {
    if (mouseDown_) world.input().InjectCancel(0);
    mouseDown_ = false;
    // Once the list is empty, later motion or lifting of these fingers finds no id and does
    // nothing.
    for (const Finger& f : fingers_) world.input().InjectCancel(f.id);
    fingers_.clear();
}

}  // namespace engine
