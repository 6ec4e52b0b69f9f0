#pragma once
// The build's version and the moment it was built, for the debug display. The version follows
// the common four-part scheme where the build number counts days since 1 January 2000 and the
// revision counts two-second steps since midnight, so the moment can be read back from it.
#include <chrono>
#include <string>

#include "platform/core/component.h"

namespace VantorLib {

struct BuildVersion {
    int major = 0;
    int minor = 0;
    int build = 0;     // days since 2000-01-01
    int revision = 0;  // seconds since midnight / 2
};

class BuildDate : public engine::ComponentOf<BuildDate> {
  public:
    static inline BuildDate* instance = nullptr;

    // "g": month/day/year and hours:minutes with AM or PM; "G" adds the seconds; any other
    // text is a strftime pattern.
    std::string format = "g";

    void Wake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

    static BuildVersion Version();
    // The build moment in the builder's local time.
    static std::chrono::local_seconds Date();
    static std::chrono::local_seconds DateOf(const BuildVersion& version);
    std::string ToString() const { return ToString(format); }
    static std::string ToString(const std::string& pattern);
    static std::string Format(std::chrono::local_seconds moment, const std::string& pattern);

    // Hooks of the debug switch for showing or hiding the date; nothing is shown yet.
    void OnShow() {}
    void NotShow() {}
};

}  // namespace VantorLib
