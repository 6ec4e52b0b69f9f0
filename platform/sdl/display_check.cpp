/*
 * Chooses one SDL video driver and tries it out before a window is opened. The environment gives
 * the driver and, for X11 and Wayland, the display to name in messages; SDL's video part is then
 * started with that driver and stopped again. The driver hint stays set after a success, so a
 * later start of SDL video uses the driver tested here.
 */
#include "platform/sdl/display_check.h"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace engine {

namespace {
// An unset variable and an empty one give the same result, so callers test only for empty.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string KnownDrivers() {
    std::string names;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        if (!names.empty()) names += ", ";
        names += SDL_GetVideoDriver(i);
    }
    return names;
}
}  // namespace

std::string PrepareWindowDisplay() {
    std::string driver = Env("SDL_VIDEODRIVER");
    std::string display;
    if (!driver.empty()) {
        bool known = false;
        // Names are compared without regard to case, so "X11" finds "x11".
        for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i)
            known = known || SDL_strcasecmp(SDL_GetVideoDriver(i), driver.c_str()) == 0;
        if (!known)
            return "unknown video driver \"" + driver + "\" in SDL_VIDEODRIVER (this SDL has " +
                   KnownDrivers() + ")";
    } else if (!Env("DISPLAY").empty()) {  // X11 first where both are set, as SDL2 itself
        driver = "x11";
        display = "DISPLAY=" + Env("DISPLAY");
    } else if (!Env("WAYLAND_DISPLAY").empty()) {
        driver = "wayland";
        display = "WAYLAND_DISPLAY=" + Env("WAYLAND_DISPLAY");
    } else {
        return "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    }
    // Reached with a driver from SDL_VIDEODRIVER. One that is neither x11 nor wayland needs no
    // display variable here; `display` stays empty and a failure is reported by driver name.
    if (display.empty()) {
        if (SDL_strcasecmp(driver.c_str(), "x11") == 0) {
            if (Env("DISPLAY").empty())
                return "no display to open a window on (DISPLAY is not set)";
            display = "DISPLAY=" + Env("DISPLAY");
        } else if (SDL_strcasecmp(driver.c_str(), "wayland") == 0) {
            if (Env("WAYLAND_DISPLAY").empty())
                return "no display to open a window on (WAYLAND_DISPLAY is not set)";
            display = "WAYLAND_DISPLAY=" + Env("WAYLAND_DISPLAY");
        }
    }
    // The driver alone: SDL would otherwise try the next one, down to offscreen.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // Copied before SDL_Quit, since the message lives in SDL's own buffer.
        std::string why = SDL_GetError();
        SDL_Quit();  // what the failed start opened goes too
        if (display.empty()) return "the " + driver + " video driver does not start (" + why + ")";
        return "the display " + display + " does not answer (" + why + ")";
    }
    // This was only a trial, so the video part is closed again, which balances the start above.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return {};
}

}  // namespace engine
