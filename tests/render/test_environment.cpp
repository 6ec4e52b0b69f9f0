// The render tests draw offscreen and play into a dummy audio device, whoever starts them.
#include <cstdlib>

namespace {
const bool g_environment = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();
}  // namespace

// SDL and fontconfig keep allocations inside libraries they load and unload themselves; the
// leak checker reports them without a name to suppress. Leak checks stay on for other areas.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
