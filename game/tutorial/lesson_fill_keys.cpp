/*
 * Turns an arrow key into one step of the fill lesson. The key's direction picks a neighbour of
 * the path's head, the step is tried on a copy of the path, and only an accepted one is passed to
 * TouchAcross, which acts as a finger would.
 */
#include "game/tutorial/lesson_fill_keys.h"

#include <cmath>
#include <map>

#include "game/board/board_holders.h"
#include "game/board/board_parts.h"
#include "game/tutorial/teach_manager.h"
#include "platform/core/world.h"

namespace CtrlManager {

using DataManager::ConstData::ConstDataParameter;

namespace {

// A lesson without a host is not held back by one; with a host, the host can refuse touches.
bool TakesTouches(const TeachManager& lesson) {
    const ConstDataParameter& c = ConstDataParameter::Instance();
    if (c.ModeChoose != ConstDataParameter::Mode::Fill || !c.CanPress || lesson.isPass())
        return false;
    return !(lesson.host && lesson.host->HoldsBoardTouches());
}

// The neighbour of `from` whose direction is closest to the key's, within about 45 degrees.
int NeighbourToward(const FillCellRule& from, const std::map<int, engine::SceneObject*>& objects,
                    engine::Vec2 direction) {
    // -1 means no step: the head has no object on the board, or no neighbour lies far enough in
    // the key's direction.
    const auto at = objects.find(from.CurrentIndex);
    if (at == objects.end()) return -1;
    int best = -1;
    // The dot product is the cosine of the angle when `direction` has length 1, and 0.7 is just
    // under cos 45°. An exact diagonal gives 0.707 and still counts; with equal scores the earlier
    // neighbour stays.
    float bestDot = 0.7f;
    for (int n : from.NeighborList) {
        const auto cell = objects.find(n);
        if (cell == objects.end()) continue;
        const engine::Vec3 d = cell->second->position() - at->second->position();
        const float length = std::hypot(d.x, d.y);
        if (length <= 0) continue;
        const float dot = (d.x * direction.x + d.y * direction.y) / length;
        if (dot > bestDot) bestDot = dot, best = n;
    }
    return best;
}

}  // namespace

bool LessonKeyStep(TeachManager& lesson, engine::Vec2 direction) {
    if (!TakesTouches(lesson)) return false;
    const auto* holder = lesson.world().FindFirstComponent<GameClass::TotalFillNode>();
    if (!holder) return false;
    std::map<int, engine::SceneObject*> objects;
    for (const auto& h : holder->FillObjects)
        if (engine::SceneObject* cell = h.Get())
            if (const auto* node = cell->Get<GameClass::AddFillNode>())
                objects[node->CurrentIndex] = cell;

    const FillCells& cells = lesson.fillCells();
    const std::vector<int>& path = lesson.clickList();
    // Before the path begins the start cell serves as its head, so the first key both starts the
    // path and takes a step.
    const FillCellRule* head = path.empty() ? cells.StartCell() : cells.Find(path.back());
    if (!head) return false;
    const int next = NeighbourToward(*head, objects, direction);
    if (next < 0) return false;
    // Tried on a copy first: a refused step must not stop the hand.
    TeachFillPath trial = lesson.fillPath();
    // An empty path must first accept a touch down on the start cell, as TouchAcross will send one
    // too.
    if (path.empty() && trial.Touch(cells, lesson.context().level, head->CurrentIndex, true) !=
                            TeachFillStep::Started)
        return false;
    if (trial.Touch(cells, lesson.context().level, next, false) != TeachFillStep::Added)
        return false;

    const std::size_t before = path.size();
    lesson.TouchAcross(head->CurrentIndex, next);
    // Growth is measured on the lesson itself, not assumed from the trial.
    return lesson.clickList().size() > before;
}

}  // namespace CtrlManager
