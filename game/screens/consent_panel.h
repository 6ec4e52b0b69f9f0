#pragma once
// The privacy panel of the first start: may the ads be chosen for the player (personalised),
// and may the game measure how it is played? Two plain choices, "Allow" and "Don't allow", in
// the player's language and theme, reachable by the keys as every button is. It lies over
// every screen until answered; the answer is the library's (VantorLib::Consent), shown and
// changed again from the settings panel.
namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace UIManager {

// Puts the panel up when the player has not chosen yet (nothing otherwise); true when it is up.
bool PlaceConsentPanel(engine::World& world);
// Opens the panel again (from the settings), whatever was chosen.
void OpenConsentPanel(engine::World& world);
// The settings' entry: the choice in force, and a tap to change it.
void AddConsentSettingsEntry(engine::SceneObject* settingsPanel);

}  // namespace UIManager
