#include "game/board_controllers.h"

#include <utility>

#include "game/play/click_manager.h"
#include "game/tutorial/teach_manager.h"
#include "platform/core/world.h"

namespace CtrlManager {

namespace {
// The controller wakes only once its object is shown, so that it wakes with its host and its
// context already handed over.
template <class Controller>
engine::SceneObject* Make(engine::World& world, const char* name, std::shared_ptr<BoardHost> host,
                          const BoardContext& context) {
    engine::SceneObject* object = world.CreateObject(name);
    object->SetActiveFlag(false);
    auto* controller = object->Attach<Controller>();
    controller->host = std::move(host);
    controller->SetContext(context);
    object->SetActiveFlag(true);
    return object;
}
}  // namespace

ControllerFactory StandardControllers() {
    return [](engine::World& world, BoardController kind, std::shared_ptr<BoardHost> host,
              const BoardContext& context) {
        return kind == BoardController::Play
                   ? Make<ClickManager>(world, "CtrlManager", std::move(host), context)
                   : Make<TeachManager>(world, "TeachManager", std::move(host), context);
    };
}

}  // namespace CtrlManager
