#pragma once
// Line play from the keys: the nodes a key can pick on the board in play, numbered as the keys
// number them, and a pick taken through the controller exactly as a touch on that node.
#include <vector>

namespace engine {
class GameObject;
}

namespace CtrlManager {

class ClickManager;

// The node objects the keys can pick now, first choice first (empty on a fill board, or while
// the board takes no touches).
std::vector<engine::GameObject*> LineKeyChoiceNodes(const ClickManager& controller);

// Picks the node: before the stroke starts, a touch going down on it (the stroke starts
// there); after, a finger moving onto it (the edge from the stroke's end is drawn). True when
// the board changed.
bool LineKeyPick(ClickManager& controller, engine::GameObject* node);

}  // namespace CtrlManager
