#pragma once
// Library-wide switches: the debug switch (debug overlays and the frame-rate display) and
// the server's test switch "AdTest"; and the library's lookup of a scene object by name under a
// parent, hidden objects included.
#include <string>

namespace engine {
class SceneObject;
}

namespace VantorLib {

struct ServedSettings;

class Common {
  public:
    static Common& instance();

    bool logOpen = false;
    bool adTestOpen = false;

    // Takes the served test switch "AdTest".
    void ApplyServed(const ServedSettings& served);

    // The first object called `name` below the active object called `parentName` in the
    // current world (or below `parent`), searched depth first, hidden objects included; the
    // parent itself is not a match. Null when the parent or the object is not found.
    static engine::SceneObject* FindObject(const std::string& parentName, const std::string& name);
    static engine::SceneObject* FindObject(const engine::SceneObject* parent,
                                           const std::string& name);

  private:
    Common() = default;
};

}  // namespace VantorLib
