/*
 * Lets keys play a line board by turning nodes into spots, having LineKeyChoices rank them, and
 * mapping the chosen lattice indices back to scene objects. The caller finds the holders once with
 * FindLineBoardParts and passes them to the queries. A pick ends in ClickManager::Apply, so it
 * meets the same rules as a finger's move. The queries and the pick share one gate, TakesTouches,
 * and give an empty answer when it is closed.
 */
#include "game/play/line_key_picks.h"

#include "game/board/board_holders.h"
#include "game/board/board_parts.h"
#include "game/play/click_manager.h"
#include "platform/core/world.h"

namespace CtrlManager {

using DataManager::ConstData::ConstDataParameter;

namespace {

// False on a fill board, while CanPress is off, or while the host holds the touches. A controller
// without a host is not held.
bool TakesTouches(const ClickManager& controller) {
    if (controller.context().IsFill() || !ConstDataParameter::Instance().CanPress) return false;
    return !(controller.host && controller.host->HoldsBoardTouches());
}

}  // namespace

LineBoardParts FindLineBoardParts(const engine::World& world) {
    return {world.FindFirstComponent<GameClass::TotalLineNode>(),
            world.FindFirstComponent<GameClass::TotalLineLine>()};
}

// Fills two parallel lists: spots[k] describes objects[k]. Children without an AddLineNode are
// left out of both, so k is not the child's position among the children.
std::vector<NodeSpot> BoardNodeSpots(const GameClass::TotalLineNode& nodes,
                                     std::vector<engine::SceneObject*>& objects) {
    std::vector<NodeSpot> spots;
    objects.clear();
    for (engine::SceneObject* child : nodes.sceneObject()->children())
        if (const auto* node = child->Get<GameClass::AddLineNode>()) {
            const engine::Vec3 p = child->position();
            spots.push_back({node->Node.LogicIndex(), {p.x, p.y}});
            objects.push_back(child);
        }
    return spots;
}

std::vector<engine::SceneObject*> LineKeyChoiceNodes(const ClickManager& controller,
                                                     const LineBoardParts& board) {
    if (!board.nodes || !TakesTouches(controller)) return {};
    std::vector<engine::SceneObject*> objects;
    const std::vector<NodeSpot> spots = BoardNodeSpots(*board.nodes, objects);
    std::vector<engine::SceneObject*> out;
    // The choices drive the outer loop, so the result keeps their order and not the scene's.
    for (int index : LineKeyChoices(controller.stroke(), spots))
        for (std::size_t k = 0; k < spots.size(); ++k)
            if (spots[k].logicIndex == index) out.push_back(objects[k]);
    return out;
}

engine::SceneObject* LineKeyStrokeEnd(const ClickManager& controller, const LineBoardParts& board) {
    const std::vector<int>& stroke = controller.stroke().PointNodes;
    if (stroke.empty() || !board.nodes || !TakesTouches(controller)) return nullptr;
    std::vector<engine::SceneObject*> objects;
    const std::vector<NodeSpot> spots = BoardNodeSpots(*board.nodes, objects);
    for (std::size_t k = 0; k < spots.size(); ++k)
        if (spots[k].logicIndex == stroke.back()) return objects[k];
    return nullptr;
}

bool LineKeyPick(ClickManager& controller, engine::SceneObject* node) {
    if (!node || !TakesTouches(controller)) return false;
    const auto* lineNode = node->Get<GameClass::AddLineNode>();
    if (!lineNode) return false;
    // Before the stroke starts the pick goes down on the node; after, it moves onto it.
    const bool begins = controller.stroke().PointNodes.empty();
    // The answer comes from the rules: a node that no drawable edge reaches from the stroke's end
    // leaves the board unchanged and gives false.
    return controller.Apply({lineNode->Node.LogicIndex(), begins}).changed();
}

}  // namespace CtrlManager
