#pragma once
// Turns SDL's mouse and touch events into touches of the touch model: the left mouse button is
// one finger (id 0), each SDL finger gets the lowest free id. Positions become pixels of the
// game area with the origin at its lower left, as the touch model counts them.
#include <SDL2/SDL.h>

#include <vector>

#include "platform/core/math.h"
#include "platform/render/screen_layout.h"

namespace engine {

class World;

// A point of the drawable area (pixels from the top left) as a touch position.
Vec2 DrawableToTouch(Vec2 drawable, const ScreenLayout& layout);

class SdlTouchInput {
  public:
    // Feeds the world's touch model; true when the event was a pointer event. Window sizes are
    // in SDL's window coordinates (mouse positions), the layout in drawable pixels.
    bool Handle(const SDL_Event& event, World& world, const ScreenLayout& layout, int windowWidth,
                int windowHeight);
    // Lifts every finger (the window lost focus in the middle of a drag).
    void CancelAll(World& world);

  private:
    int FingerId(SDL_FingerID finger, bool create);
    void Release(SDL_FingerID finger);

    struct Finger {
        SDL_FingerID sdlId;
        int id;
    };
    std::vector<Finger> fingers_;
    bool mouseDown_ = false;
};

}  // namespace engine
