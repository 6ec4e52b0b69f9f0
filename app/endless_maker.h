#pragma once
// Gives the game's packs that never end the level generator as their maker.
namespace app {

void InstallEndlessMaker();

}  // namespace app
