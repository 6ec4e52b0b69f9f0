#pragma once
// Line play from the keys: the nodes a key can pick on the board in play, numbered as the keys
// number them, and a pick taken through the controller exactly as a touch on that node.
#include <vector>

#include "game/rules/line_key_choices.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace GameClass {
class TotalLineNode;
class TotalLineLine;
}  // namespace GameClass

namespace CtrlManager {

class ClickManager;

// The holders of a line board's nodes and edges, looked up once for a board (a lookup walks
// the scene).
struct LineBoardParts {
    GameClass::TotalLineNode* nodes = nullptr;
    GameClass::TotalLineLine* lines = nullptr;
};
LineBoardParts FindLineBoardParts(const engine::World& world);

// The board's nodes where they are, and their objects in the same order.
std::vector<NodeSpot> BoardNodeSpots(const GameClass::TotalLineNode& nodes,
                                     std::vector<engine::GameObject*>& objects);

// The node objects the keys can pick now, first choice first (empty on a fill board, or while
// the board takes no touches).
std::vector<engine::GameObject*> LineKeyChoiceNodes(const ClickManager& controller,
                                                    const LineBoardParts& board);

// The node the stroke ends on (its start, before an edge is drawn), or nullptr before it starts
// or while the board takes no touches.
engine::GameObject* LineKeyStrokeEnd(const ClickManager& controller, const LineBoardParts& board);

// Picks the node: before the stroke starts, a touch going down on it (the stroke starts
// there); after, a finger moving onto it (the edge from the stroke's end is drawn). True when
// the board changed.
bool LineKeyPick(ClickManager& controller, engine::GameObject* node);

}  // namespace CtrlManager
