/*
 * Keeps the scene objects of a board in step with the plain values the rules work on. On a fill
 * board it reads cells into rules, adds and removes stroke segments by cell index, and turns one
 * square at a time. On a line board CheckSameLine finds the pairs of same lines and SetSameLines
 * then adjusts the drawn edges from those stored pairs, so the check has to come first and again
 * once the lines change.
 */
#include "game/board/board_holders.h"

#include "game/board/board_parts.h"
#include "game/level/person_utlity.h"
#include "game/rules/line_lattice.h"
#include "platform/core/world.h"
#include "platform/render/line_view.h"
#include "platform/tween/tweens.h"

namespace GameClass {

// Handles that are gone or lack an AddFillNode are skipped. If two cells had the same index, both
// would enter the rules but cellByIndex would keep the first object.
CtrlManager::FillCells TotalFillNode::ReadRules(std::map<int, ObjectHandle>& cellByIndex) const {
    std::vector<CtrlManager::FillCellRule> rules;
    for (const ObjectHandle& h : FillObjects) {
        engine::SceneObject* cell = h.Get();
        const auto* node = cell ? cell->Get<AddFillNode>() : nullptr;
        if (!node) continue;
        rules.push_back({node->CurrentIndex, node->OrderValue, node->NeighborList});
        cellByIndex.emplace(node->CurrentIndex, h);
    }
    return CtrlManager::FillCells(std::move(rules));
}

namespace {
constexpr int kStrokeLayer = 9;
constexpr int kStrokeSortingOrder = -5;
}  // namespace

engine::SceneObject* TotalFillLine::CreateLine(engine::SceneObject* start, engine::SceneObject* end,
                                               engine::Color color, const std::string& lineName,
                                               bool /*isPrompt*/) {
    if (!start || !end) return nullptr;
    engine::SceneObject* object = world().CreateObject(lineName, sceneObject());
    object->layer = kStrokeLayer;
    auto* line = object->Attach<engine::LineView>();
    line->material = lineMaterial;
    line->startWidth = line->endWidth = _lineWidth;
    const auto port =
        Help::PersonUtlity::SetPortPostion({start->position(), end->position()}, _lineWidth);
    Help::PersonUtlity::SetLine(line, port.OnePort, port.TwoPort, color);
    line->sortingOrder = kStrokeSortingOrder;
    auto* ends = object->Attach<AddLine>();
    // Both ends must be cells with an AddFillNode. The order matters: a segment from cell 4 to
    // cell 5 stores {4, 5}, and DeleteLine finds it by 5, not by 4.
    ends->TwoPortList = {start->Get<AddFillNode>()->CurrentIndex,
                         end->Get<AddFillNode>()->CurrentIndex};
    RendererList.push_back(object->GetHandle());
    return object;
}

void TotalFillLine::DeleteLine(engine::SceneObject* deleteObject) {
    const auto* cell = deleteObject ? deleteObject->Get<AddFillNode>() : nullptr;
    if (!cell) return;
    std::erase_if(RendererList, [&](const ObjectHandle& h) {
        engine::SceneObject* segment = h.Get();
        // A segment already marked is passed over, so it isn't destroyed twice; its entry stays in
        // the list.
        if (!segment || segment->IsMarkedForDestroy()) return false;
        const auto* ends = segment->Get<AddLine>();
        if (!ends || ends->TwoPortList.size() < 2 || ends->TwoPortList[1] != cell->CurrentIndex)
            return false;
        world().Destroy(segment);
        return true;
    });
}

void TotalFillLine::RemoveAll() {
    // Goes by the holder's children, not RendererList, so a child that was never listed goes too.
    for (engine::SceneObject* child : sceneObject()->children()) world().Destroy(child);
    RendererList.clear();
}

void TotalFillSquare::Wake() {
    CallRepeatedly("RotateOneSquare", 3.0f, 3.0f, [this] { RotateOneSquare(); });
}

void TotalFillSquare::RotateOneSquare() {
    if (Squares.empty()) return;
    const int pick = world().random().Range(0, static_cast<int>(Squares.size()));
    engine::SceneObject* square = Squares[static_cast<std::size_t>(pick)].Get();
    if (!square) return;
    // The tween holds a handle, not the pointer, so a step that runs after the square is gone does
    // nothing. Angles are cut to whole degrees: 123.7 turns the square to 123.
    engine::Handle<engine::SceneObject> h = square->GetHandle();
    auto t = engine::tweens::Value(world(), 0.0f, 360.0f, 1.0f, [h](float angle) {
        if (engine::SceneObject* s = h.Get())
            s->SetRotationInParent(static_cast<float>(static_cast<int>(angle)));
    });
    t->TieTo(square);
    t->Tag(sceneObject()->name);
}

// Stops the repeating call by the name Wake gave it, and a turn in progress by its tag, the
// holder's object name; that name must not change in between.
void TotalFillSquare::CancelInvokeMethod() {
    CancelCalls("RotateOneSquare");
    engine::TweenManager::Of(world()).Kill(sceneObject()->name);
}

void TotalLineLine::CheckSameLine() {
    std::vector<CtrlManager::EdgeEnds> ends;
    for (const auto& l : CurrentLevelLines) ends.push_back({l.StartIndex(), l.EndIndex()});
    samePositions_ = CtrlManager::FindSameLines(ends);
    SameLines.clear();
    // Each pair holds positions in CurrentLevelLines: (0, 2) copies entries 0 and 2 into
    // SameLines, and later changes to the lines don't reach those copies.
    for (const auto& [i, j] : samePositions_)
        SameLines.push_back({CurrentLevelLines[static_cast<std::size_t>(i)],
                             CurrentLevelLines[static_cast<std::size_t>(j)]});
}

void TotalLineLine::SetSameLines() {
    std::vector<CtrlManager::EdgeEnds> ends;
    for (const auto& l : CurrentLevelLines) ends.push_back({l.StartIndex(), l.EndIndex()});
    std::vector<CtrlManager::EdgeStroke> strokes;
    std::vector<engine::LineView*> lines;
    for (const ObjectHandle& h : LineObjects) {
        engine::SceneObject* edge = h.Get();
        auto* line = edge ? edge->Get<engine::LineView>() : nullptr;
        const auto* two = edge ? edge->Get<AddLine>() : nullptr;
        // Skipped edges leave no gap: with LineObjects[1] gone, LineObjects[2] fills lines[1] and
        // strokes[1]. The two vectors grow together, so entry k of both is the same edge when the
        // results are written back.
        if (!line || !two || two->TwoPortList.size() < 2) continue;
        lines.push_back(line);
        strokes.push_back({{two->TwoPortList[0], two->TwoPortList[1]},
                           line->GetPosition(0),
                           line->GetPosition(1),
                           line->startWidth});
    }
    CtrlManager::SetSameLines(ends, samePositions_, strokes);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        lines[k]->SetPosition(0, strokes[k].p0);
        lines[k]->SetPosition(1, strokes[k].p1);
        lines[k]->startWidth = lines[k]->endWidth = strokes[k].width;
    }
}

}  // namespace GameClass
