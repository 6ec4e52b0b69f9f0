#include "game/tutorial/lesson_key_picks.h"

#include "game/board/board_holders.h"
#include "game/board/board_parts.h"
#include "game/play/draw_line.h"
#include "game/rules/line_key_choices.h"
#include "game/tutorial/teach_manager.h"
#include "platform/core/world.h"

namespace CtrlManager {

using DataManager::ConstData::ConstDataParameter;

namespace {

bool TakesTouches(const TeachManager& lesson) {
    const ConstDataParameter& c = ConstDataParameter::Instance();
    if (c.ModeChoose != ConstDataParameter::Mode::Line || !c.CanPress || lesson.isPass())
        return false;
    return !(lesson.host && lesson.host->HoldsBoardTouches()) && lesson.drawLine();
}

}  // namespace

std::vector<engine::GameObject*> LessonKeyChoiceNodes(const TeachManager& lesson) {
    if (!TakesTouches(lesson)) return {};
    engine::World& world = lesson.world();
    const auto* holder = world.FindFirstComponent<GameClass::TotalLineNode>();
    const auto* edges = world.FindFirstComponent<GameClass::TotalLineLine>();
    const int shown = lesson.currLine();
    if (!holder || !edges || shown < 0 ||
        static_cast<std::size_t>(shown) >= edges->CurrentLevelLines.size())
        return {};
    const auto& edge = edges->CurrentLevelLines[static_cast<std::size_t>(shown)];
    // The lesson draws a two-way edge only.
    if (edge.IsConnect() || edge.HaveDir() != 0) return {};

    std::vector<NodeSpot> spots;
    std::vector<engine::GameObject*> objects;
    std::vector<LineNodeRule> rules;
    LineStroke stroke;
    const std::vector<engine::Vec3>& points = lesson.drawLine()->Points;
    for (engine::GameObject* child : holder->gameObject()->children())
        if (const auto* node = child->GetComponent<GameClass::AddLineNode>()) {
            const engine::Vec3 p = child->position();
            spots.push_back({node->Node.LogicIndex(), {p.x, p.y}});
            objects.push_back(child);
            rules.push_back({node->Node.LogicIndex(), 0});
            if (!points.empty() && points.back() == p)
                stroke.PointNodes.assign(1, node->Node.LogicIndex());
        }
    // The lesson's one move as a board of that edge alone.
    stroke.Nodes = std::move(rules);
    stroke.Edges = {{edge.StartIndex(), edge.EndIndex(), 0, false}};
    std::vector<engine::GameObject*> out;
    for (int index : LineKeyChoices(stroke, spots))
        for (std::size_t k = 0; k < spots.size(); ++k)
            if (spots[k].logicIndex == index) out.push_back(objects[k]);
    return out;
}

bool LessonKeyPick(TeachManager& lesson, engine::GameObject* node) {
    if (!node || !TakesTouches(lesson)) return false;
    const DrawLine& stroke = *lesson.drawLine();
    const std::size_t points = stroke.Points.size(), drawn = stroke.DrawLineIndex.size();
    lesson.OnTriggerNode(
        node, points == 0 ? TeachManager::TouchState::OnBegan : TeachManager::TouchState::OnMove);
    const bool drewEdge = stroke.DrawLineIndex.size() > drawn;
    // As the finger lifting after the edge: the hand shows the next one.
    if (drewEdge && !lesson.isPass()) lesson.SetAnimation();
    return drewEdge || stroke.Points.size() != points;
}

}  // namespace CtrlManager
