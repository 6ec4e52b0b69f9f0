#pragma once
// Gives the game's board maker the level tools' fill solver.
namespace app {

void InstallMakerSolver();

}  // namespace app
