#include "game/board_controllers.h"

#include <utility>

#include "game/play/click_manager.h"
#include "game/tutorial/teach_manager.h"
#include "platform/core/world.h"

namespace CtrlManager {

namespace {
template <class Controller>
engine::GameObject* Make(engine::World& world, const char* name, std::shared_ptr<BoardHost> host) {
    engine::GameObject* object = world.CreateObject(name);
    object->AddComponent<Controller>()->host = std::move(host);
    return object;
}
}  // namespace

ControllerFactory StandardControllers() {
    return [](engine::World& world, BoardController kind, std::shared_ptr<BoardHost> host) {
        return kind == BoardController::Play
                   ? Make<ClickManager>(world, "CtrlManager", std::move(host))
                   : Make<TeachManager>(world, "TeachManager", std::move(host));
    };
}

}  // namespace CtrlManager
