#pragma once
// The start scene of the game.
namespace engine {
class World;
}

namespace strandix {

// Creates the start scene's objects: the loader first, which reads the language, the progress
// files, the level files and the shared resources.
void LoadMainScene(engine::World& world);

}  // namespace strandix
