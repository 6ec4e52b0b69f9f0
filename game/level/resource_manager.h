#pragma once
// Assets of the built-in resources by path, with the failure logged.
#include <string>
#include <type_traits>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/io/resources.h"

namespace Help {

class ResourceManager {
  public:
    // A sprite, material or audio clip (shared), or a template object of the current world;
    // empty when it cannot be loaded.
    template <class T>
    static auto GetTFromResource(const std::string& path) {
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            engine::World* world = engine::World::Current();
            engine::SceneObject* found =
                world ? engine::Resources::LoadTemplate(*world, path) : nullptr;
            if (!found) LogFailure(path, world ? engine::Resources::LastError() : "no world");
            return found;
        } else {
            auto found = engine::Resources::Load<T>(path);
            if (!found) LogFailure(path, engine::Resources::LastError());
            return found;
        }
    }

  private:
    static void LogFailure(const std::string& path, const std::string& error) {
        engine::log::Info("can't load resources file : {},Error is :{}", path, error);
    }
};

}  // namespace Help
