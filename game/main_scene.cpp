#include "game/main_scene.h"

#include "game/board/templates.h"
#include "game/level/loading_manager.h"
#include "game/screens/builders/screen_builder.h"
#include "game/screens/library_services.h"
#include "platform/core/world.h"

namespace strandix {

void LoadMainScene(engine::World& world) {
    // The loader takes the board templates by path, so they are registered before it wakes.
    CtrlManager::RegisterBoardTemplates();
    world.CreateObject("LoadingManager")->Attach<LoadDataManager::LoadingManager>();
    // The screens start on the next frame, after the loader has set language and progress.
    UIManager::BuildScreens(world);
    UIManager::ConnectLibraryServices(world);
}

}  // namespace strandix
