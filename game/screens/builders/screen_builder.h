#pragma once
// Builds the screens of the start scene: the interface canvas with the eight panels and their
// night and day variants, the pop-ups, the scene background, and the screen controller whose
// fields point into them. Also the sound objects and the theme timer.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace UIManager {

class UserInterfaceManager;

// The screens, built into the world; the controller starts on the next frame.
UserInterfaceManager* BuildScreens(engine::World& world);

namespace build {
// The parts of BuildScreens, each filling the controller's fields of its panels.
void StartPanel(UserInterfaceManager& u, engine::SceneObject* panel);
void SettingPanel(UserInterfaceManager& u, engine::SceneObject* panel);
void SelectPanel(UserInterfaceManager& u, engine::SceneObject* panel);
void GamePanel(UserInterfaceManager& u, engine::SceneObject* panel);
void PromptPanel(UserInterfaceManager& u, engine::SceneObject* panel);
void PausePanel(UserInterfaceManager& u, engine::SceneObject* panel);
void OverPanel(UserInterfaceManager& u, engine::SceneObject* panel);
void GetHintPanel(UserInterfaceManager& u, engine::SceneObject* panel);
void TeachingPanel(UserInterfaceManager& u, engine::SceneObject* canvas);
void TipPopup(UserInterfaceManager& u, engine::SceneObject* canvas);
// "CodePanel": where a puzzle code is typed or pasted and opened.
void CodePopup(UserInterfaceManager& u, engine::SceneObject* canvas);
// "BoardMaker": the board maker over the start panel.
void MakerPopup(UserInterfaceManager& u, engine::SceneObject* canvas);
// Under the tip's "VantorUI": the ad-break screen "AdBreak" with "AdBreakText", the video's
// loading overlay "VideoLoading" with its progress image, and the debug text "LogShowText".
void LibraryScreens(UserInterfaceManager& u, engine::SceneObject* canvas);
}  // namespace build

}  // namespace UIManager
