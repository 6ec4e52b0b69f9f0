#pragma once
// The templates of the board, built in code and registered by resource path:
//   "Sprites/Prefab/point"  a cell of the fill board and a node of the line board: a root with a
//                           box collider and four parts by child position: 0 the circle disc
//                           (step effect, node disc), 1 the face, 2 the start marker, 3 the
//                           number text of hints;
//   "Sprites/Prefab/Square" a hole of the fill board: one sprite;
//   "Sprites/Prefab/Finger" the tutorial hand, its fingertip at the object's position.
namespace CtrlManager {

inline constexpr const char* kPointTemplate = "Sprites/Prefab/point";
inline constexpr const char* kSquareTemplate = "Sprites/Prefab/Square";
inline constexpr const char* kFingerTemplate = "Sprites/Prefab/Finger";

// Registers the three templates with engine::Resources (again after a reset is harmless).
void RegisterBoardTemplates();

}  // namespace CtrlManager
