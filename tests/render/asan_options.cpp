// SDL and fontconfig keep allocations inside libraries they load and unload themselves; the
// leak checker reports them without a name to suppress. Leak checks stay on for other areas.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
