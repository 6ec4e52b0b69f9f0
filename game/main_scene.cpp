#include "game/main_scene.h"

#include "game/level/loading_manager.h"
#include "platform/core/world.h"

namespace strandix {

void LoadMainScene(engine::World& world) {
    world.CreateObject("LoadingManager")->AddComponent<LoadDataManager::LoadingManager>();
}

}  // namespace strandix
