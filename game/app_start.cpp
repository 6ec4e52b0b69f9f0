#include "game/app_start.h"

#include "game/main_scene.h"
#include "servicelib/ads/host_pump.h"
#include "servicelib/services/vantor_dont_destroy.h"

namespace strandix {

void StartApp(engine::World& world) {
    // The host's callbacks reach the main thread once a frame, and the library's persistent
    // objects start the ads and watch the app; the screens then connect to them.
    VantorLib::HostPump::Ensure(world);
    VantorLib::CreateLibraryObjects(world);
    LoadMainScene(world);
}

}  // namespace strandix
