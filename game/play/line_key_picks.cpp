/*
 * Turns key play on a line board into the same node touches the controller already handles. The
 * node children of the board's holder are read into spots with a matching list of objects, the
 * choices worked out from the stroke and those spots are mapped back to objects, and a pick goes
 * to the controller's OnTriggerNode. Spots are rebuilt on each call, so only the holder lookup is
 * left for the caller to keep.
 */
#include "game/play/line_key_picks.h"

#include "game/board/board_holders.h"
#include "game/board/board_parts.h"
#include "game/play/click_manager.h"
#include "platform/core/world.h"

namespace CtrlManager {

using DataManager::ConstData::ConstDataParameter;

namespace {

// A controller without a host counts as not held, so the mode and CanPress alone decide.
bool TakesTouches(const ClickManager& controller) {
    const ConstDataParameter& c = ConstDataParameter::Instance();
    if (c.ModeChoose != ConstDataParameter::Mode::Line || !c.CanPress) return false;
    return !(controller.host && controller.host->HoldsBoardTouches());
}

}  // namespace

LineBoardParts FindLineBoardParts(const engine::World& world) {
    return {world.FindFirstComponent<GameClass::TotalLineNode>(),
            world.FindFirstComponent<GameClass::TotalLineLine>()};
}

std::vector<NodeSpot> BoardNodeSpots(const GameClass::TotalLineNode& nodes,
                                     std::vector<engine::GameObject*>& objects) {
    std::vector<NodeSpot> spots;
    // Emptied first so that objects[k] and spots[k] are the same node even when the caller reuses
    // a vector.
    objects.clear();
    for (engine::GameObject* child : nodes.gameObject()->children())
        if (const auto* node = child->GetComponent<GameClass::AddLineNode>()) {
            const engine::Vec3 p = child->position();
            spots.push_back({node->Node.LogicIndex(), {p.x, p.y}});
            objects.push_back(child);
        }
    return spots;
}

std::vector<engine::GameObject*> LineKeyChoiceNodes(const ClickManager& controller,
                                                    const LineBoardParts& board) {
    if (!board.nodes || !TakesTouches(controller)) return {};
    std::vector<engine::GameObject*> objects;
    const std::vector<NodeSpot> spots = BoardNodeSpots(*board.nodes, objects);
    std::vector<engine::GameObject*> out;
    // The outer loop runs over the choices to keep their order. With spots numbered 3, 7, 9, the
    // choices 9, 3 give objects[2], then objects[0].
    for (int index : LineKeyChoices(controller.stroke(), spots))
        for (std::size_t k = 0; k < spots.size(); ++k)
            if (spots[k].logicIndex == index) out.push_back(objects[k]);
    return out;
}

engine::GameObject* LineKeyStrokeEnd(const ClickManager& controller, const LineBoardParts& board) {
    const std::vector<int>& stroke = controller.stroke().PointNodes;
    if (stroke.empty() || !board.nodes || !TakesTouches(controller)) return nullptr;
    std::vector<engine::GameObject*> objects;
    const std::vector<NodeSpot> spots = BoardNodeSpots(*board.nodes, objects);
    for (std::size_t k = 0; k < spots.size(); ++k)
        if (spots[k].logicIndex == stroke.back()) return objects[k];
    return nullptr;
}

bool LineKeyPick(ClickManager& controller, engine::GameObject* node) {
    if (!node || !TakesTouches(controller)) return false;
    // A copy, because the comparison at the end needs the stroke as it was before the touch.
    const LineStroke before = controller.stroke();
    const bool started = !before.PointNodes.empty();
    controller.OnTriggerNode(
        node, started ? ClickManager::TouchState::OnMove : ClickManager::TouchState::OnBegan);
    const LineStroke& after = controller.stroke();
    // A start changes PointNodes alone and a drawn edge changes both lists; a refused touch leaves
    // both equal and gives false.
    return after.PointNodes != before.PointNodes || after.DrawLineIndex != before.DrawLineIndex;
}

}  // namespace CtrlManager
