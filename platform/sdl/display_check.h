#pragma once
// Before a window opens: which video driver will show it, and whether its display answers.
#include <string>

namespace engine {

// Picks the video driver for a window: the one $SDL_VIDEODRIVER names (it must be one this SDL
// knows), else X11 when $DISPLAY is set, else Wayland when $WAYLAND_DISPLAY is set, and asks
// SDL for it alone, so that a display that does not answer is never replaced by an invisible
// offscreen window. Returns why no window can be shown (one line), or empty when it can.
std::string PrepareWindowDisplay();

}  // namespace engine
