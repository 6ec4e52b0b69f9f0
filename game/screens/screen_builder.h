#pragma once
// Builds the screens of the start scene: the interface canvas with the eight panels and their
// night and day variants, the pop-ups, the scene background, and the screen controller whose
// fields point into them. Also the sound objects and the theme timer.
namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace UIManager {

class UserInterfaceManager;

// The screens, built into the world; the controller starts on the next frame.
UserInterfaceManager* BuildScreens(engine::World& world);

namespace build {
// The parts of BuildScreens, each filling the controller's fields of its panels.
void StartPanel(UserInterfaceManager& u, engine::GameObject* panel);
void SettingPanel(UserInterfaceManager& u, engine::GameObject* panel);
void SelectPanel(UserInterfaceManager& u, engine::GameObject* panel);
void GamePanel(UserInterfaceManager& u, engine::GameObject* panel);
void PromptPanel(UserInterfaceManager& u, engine::GameObject* panel);
void PausePanel(UserInterfaceManager& u, engine::GameObject* panel);
void OverPanel(UserInterfaceManager& u, engine::GameObject* panel);
void GetHintPanel(UserInterfaceManager& u, engine::GameObject* panel);
void TeachingPanel(UserInterfaceManager& u, engine::GameObject* canvas);
void TipPopup(UserInterfaceManager& u, engine::GameObject* canvas);
// Under the tip's "VantorUI": the ad-break screen "AdBreak" with "AdBreakText", the video's
// loading overlay "VideoLoading" with its progress image, and the debug text "LogShowText".
void LibraryScreens(UserInterfaceManager& u, engine::GameObject* canvas);
}  // namespace build

}  // namespace UIManager
