#pragma once
// The running app's start: the services library's objects (host pump, start-up monitor,
// preload clocks, remote requests when a server is set), the game's main scene, and the
// desktop host's cards where the desktop stands in for the phone. The command and the tests
// both start here.
namespace engine {
class World;
}

namespace strandix {

void StartApp(engine::World& world);

}  // namespace strandix
