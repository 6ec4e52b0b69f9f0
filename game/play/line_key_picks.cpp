#include "game/play/line_key_picks.h"

#include "game/board/board_holders.h"
#include "game/board/board_parts.h"
#include "game/play/click_manager.h"
#include "game/rules/line_key_choices.h"
#include "platform/core/world.h"

namespace CtrlManager {

using DataManager::ConstData::ConstDataParameter;

namespace {

bool TakesTouches(const ClickManager& controller) {
    const ConstDataParameter& c = ConstDataParameter::Instance();
    if (c.ModeChoose != ConstDataParameter::Mode::Line || !c.CanPress) return false;
    return !(controller.host && controller.host->HoldsBoardTouches());
}

}  // namespace

std::vector<engine::GameObject*> LineKeyChoiceNodes(const ClickManager& controller) {
    if (!TakesTouches(controller)) return {};
    const auto* holder = controller.world().FindFirstComponent<GameClass::TotalLineNode>();
    if (!holder) return {};
    std::vector<NodeSpot> spots;
    std::vector<engine::GameObject*> objects;
    for (engine::GameObject* child : holder->gameObject()->children())
        if (const auto* node = child->GetComponent<GameClass::AddLineNode>()) {
            const engine::Vec3 p = child->position();
            spots.push_back({node->Node.LogicIndex(), {p.x, p.y}});
            objects.push_back(child);
        }
    std::vector<engine::GameObject*> out;
    for (int index : LineKeyChoices(controller.stroke(), spots))
        for (std::size_t k = 0; k < spots.size(); ++k)
            if (spots[k].logicIndex == index) out.push_back(objects[k]);
    return out;
}

bool LineKeyPick(ClickManager& controller, engine::GameObject* node) {
    if (!node || !TakesTouches(controller)) return false;
    const LineStroke before = controller.stroke();
    const bool started = !before.PointNodes.empty();
    controller.OnTriggerNode(
        node, started ? ClickManager::TouchState::OnMove : ClickManager::TouchState::OnBegan);
    const LineStroke& after = controller.stroke();
    return after.PointNodes != before.PointNodes || after.DrawLineIndex != before.DrawLineIndex;
}

}  // namespace CtrlManager
