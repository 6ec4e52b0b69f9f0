/*
 * Lets keys play a line lesson. LessonKeyChoiceNodes describes the demonstrated edge as a board
 * with a single edge and has the shared key rules choose its nodes; LessonKeyPick then applies the
 * chosen node as a touch and restarts the hand when an edge was drawn. All three entry points
 * first ask TakesTouches, which also guarantees that drawLine() is not null for the code after it.
 */
#include "game/tutorial/lesson_key_picks.h"

#include "game/board/board_holders.h"
#include "game/board/board_parts.h"
#include "game/board/draw_line.h"
#include "game/tutorial/teach_manager.h"

namespace CtrlManager {

using DataManager::ConstData::ConstDataParameter;

namespace {

bool TakesTouches(const TeachManager& lesson) {
    if (lesson.context().IsFill() || !ConstDataParameter::Instance().CanPress || lesson.isPass())
        return false;
    return !(lesson.host && lesson.host->HoldsBoardTouches()) && lesson.drawLine();
}

// The object of the node at the stroke's end, and its place in `objects`; -1 before the
// stroke starts.
int StrokeEndAt(const TeachManager& lesson, const std::vector<engine::SceneObject*>& objects) {
    // Positions are compared exactly, so this relies on the stroke's points being the nodes' own
    // positions. -1 also comes back when no node matches the last point.
    const std::vector<engine::Vec3>& points = lesson.drawLine()->Points;
    if (points.empty()) return -1;
    for (std::size_t k = 0; k < objects.size(); ++k)
        if (objects[k]->position() == points.back()) return static_cast<int>(k);
    return -1;
}

}  // namespace

std::vector<engine::SceneObject*> LessonKeyChoiceNodes(const TeachManager& lesson,
                                                       const LineBoardParts& board) {
    if (!board.nodes || !board.lines || !TakesTouches(lesson)) return {};
    const auto& lines = board.lines->CurrentLevelLines;
    const int shown = lesson.currLine();
    // currLine() is checked against the list because it may name no edge of this board.
    if (shown < 0 || static_cast<std::size_t>(shown) >= lines.size()) return {};
    const auto& edge = lines[static_cast<std::size_t>(shown)];
    // The lesson draws a two-way edge only.
    if (edge.IsConnect() || edge.HaveDir() != 0) return {};

    std::vector<engine::SceneObject*> objects;
    const std::vector<NodeSpot> spots = BoardNodeSpots(*board.nodes, objects);
    // The lesson's one move as a board of that edge alone.
    LineStroke stroke;
    // `spots` and `objects` run in parallel: entry k of both is the same node. The lookups below
    // depend on that.
    for (const NodeSpot& s : spots) stroke.Nodes.push_back({s.logicIndex, 0});
    stroke.Edges = {{edge.StartIndex(), edge.EndIndex(), 0, false}};
    // A stroke that has begun but ends on no known node yields no choices. Otherwise it would look
    // unstarted and both ends of the edge would be offered.
    const bool started = !lesson.drawLine()->Points.empty();
    if (const int end = StrokeEndAt(lesson, objects); end >= 0)
        stroke.PointNodes.assign(1, spots[static_cast<std::size_t>(end)].logicIndex);
    else if (started)
        return {};
    std::vector<engine::SceneObject*> out;
    // Turns logic indices back into objects in the order LineKeyChoices gave them, which keeps the
    // first choice first.
    for (int index : LineKeyChoices(stroke, spots))
        for (std::size_t k = 0; k < spots.size(); ++k)
            if (spots[k].logicIndex == index) out.push_back(objects[k]);
    return out;
}

engine::SceneObject* LessonKeyStrokeEnd(const TeachManager& lesson, const LineBoardParts& board) {
    if (!board.nodes || !TakesTouches(lesson)) return nullptr;
    std::vector<engine::SceneObject*> objects;
    BoardNodeSpots(*board.nodes, objects);
    const int end = StrokeEndAt(lesson, objects);
    return end < 0 ? nullptr : objects[static_cast<std::size_t>(end)];
}

bool LessonKeyPick(TeachManager& lesson, engine::SceneObject* node) {
    if (!node || !TakesTouches(lesson)) return false;
    const DrawLine& stroke = *lesson.drawLine();
    // The counts are copied before Apply because `stroke` refers to the live line, which Apply may
    // change.
    const std::size_t points = stroke.Points.size(), drawn = stroke.DrawLineIndex.size();
    const auto* lineNode = node->Get<GameClass::AddLineNode>();
    if (!lineNode) return false;
    // The second value is true only for the first point, as for a finger going down; later picks
    // count as the finger moving onto the node.
    lesson.Apply({lineNode->Node.LogicIndex(), points == 0});
    const bool drewEdge = stroke.DrawLineIndex.size() > drawn;
    // As the finger lifting after the edge: the hand shows the next one.
    if (drewEdge && !lesson.isPass()) lesson.SetAnimation();
    // The first pick adds a point but draws no edge, and still counts as a change.
    return drewEdge || stroke.Points.size() != points;
}

}  // namespace CtrlManager
