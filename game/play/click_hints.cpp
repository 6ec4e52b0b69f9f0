// Hints: the fill hint grows the grey solution path by the next cells; the line hint numbers
// the nodes of the next edges.
#include <string>

#include "game/board/animation_manager.h"
#include "game/board/board_holders.h"
#include "game/board/board_parts.h"
#include "game/level/game_global.h"
#include "game/level/person_utlity.h"
#include "game/play/click_manager.h"
#include "platform/core/world.h"
#include "platform/render/line_view.h"

namespace CtrlManager {

using DataManager::ConstData::ConstDataParameter;
using DataManager::ConstData::GameGlobal;
using GameClass::PartSprite;
using GameClass::ShowPart;

void ClickManager::GetPrompt() {
    ConstDataParameter::Instance().CanPress = false;
    ++hintsShown_;
    if (IsFillMode())
        FillPrompt();
    else
        LinePrompt();
}

void ClickManager::FillPrompt() {
    Play(BoardSound::Tip);
    // The player's attempt goes; the undo snapshots stay.
    rules_.fill().TotalFillList.clear();
    MarkFillHead();  // no head now: its looping mark goes with the path
    view_.ClearSegments();
    view_.ShowAllUnvisited();

    const std::size_t before = fillHints_.promptCells().size();
    const FillHint hint = fillHints_.FillPrompt(view_.fillCells());
    const auto& cells = fillHints_.promptCells();
    for (std::size_t k = before; k < cells.size(); ++k)
        if (engine::SceneObject* cell = view_.Cell(cells[k])) {
            cell->Get<GameClass::AddFillNode>()->IsPrompt = true;
            _promptObjects.push_back(cell->GetHandle());
        }
    if (hint.promptOver) GameGlobal::instance().isPromptOver = true;

    const int total = static_cast<int>(hint.segments.size());
    const float width = view_.context().strokeWidth;
    int n = 0;
    for (const auto& [from, to] : hint.segments) {
        ++n;
        engine::SceneObject* prev = view_.Cell(from);
        engine::SceneObject* cur = view_.Cell(to);
        if (!prev || !cur) continue;
        engine::SceneObject* stroke = world().CreateObject(
            GameClass::SegmentName(prev->name, cur->name, "prompt Line"), sceneObject());
        stroke->layer = 9;
        auto* line = stroke->Attach<engine::LineView>();
        line->material = view_.context().resources.lineMat;
        Help::PersonUtlity::SetLine(line, prev->position(), prev->position(), view_.hintColour());
        line->startWidth = line->endWidth = width;
        line->sortingOrder = -6;  // under the player's own stroke
        Tool::AnimationManager::FillPromptAnimation(line, cur->position(), prev->position(), n,
                                                    total);
    }
    // Nothing to grow: touches come back at once.
    if (total == 0) ConstDataParameter::Instance().CanPress = true;
}

void ClickManager::LinePrompt() {
    // The hint replays the stored solution from the start, so it reads the edges as they were
    // laid out, before any reversing node turned them.
    LineStroke laidOut = rules_.stroke();
    laidOut.Clear();
    const LineHint hint = lineHints_.LinePrompt(laidOut.Edges);
    if (!hint.shown) {
        // Everything was revealed before: nothing changes, and touches come back.
        ConstDataParameter::Instance().CanPress = true;
        return;
    }
    // Clear the stroke first.
    rules_.stroke().Clear();
    SetLoopAnimation();
    view_.SetRubberBand({}, {});
    for (std::size_t k = 0; k < rules_.stroke().Edges.size(); ++k) {
        engine::SceneObject* edge = view_.Edge(static_cast<int>(k));
        view_.PaintEdgeUndrawn(edge);
        // Back to the depth the edge was laid out at.
        if (auto* line = edge ? edge->Get<engine::LineView>() : nullptr)
            for (int p = 0; p < 2; ++p) {
                engine::Vec3 v = line->GetPosition(p);
                v.z = 0;
                line->SetPosition(p, v);
            }
        GetReserveZ(static_cast<int>(k));
    }
    SyncStroke();

    const int releaseIndex = hint.releaseDelayIndex;
    engine::Handle<ClickManager> self = HandleOf<ClickManager>();
    for (const NodeNumber& number : hint.numbers) {
        engine::SceneObject* node = view_.Node(number.logicIndex);
        if (!node) continue;
        auto* addLineNode = node->Get<GameClass::AddLineNode>();
        addLineNode->ShowList.push_back(number.value);
        addLineNode->ShowText(number.value);
        Tool::PoolManager* pool = view_.pool();
        if (!pool) continue;
        engine::SceneObject* copy = pool->UseInstance(node->position());
        SetInstance(copy, node);
        Tool::AnimationManager::LinePromptAnimation(
            copy, node, static_cast<float>(number.delayIndex) * 0.8f, number.delayIndex,
            [self, releaseIndex](engine::SceneObject* pooled, engine::SceneObject* real,
                                 int index) {
                ClickManager* controller = self.Get();
                if (!controller) return;
                controller->Play(BoardSound::Tip);
                controller->LinePromptComplete(pooled, real, index, releaseIndex);
                Tool::AnimationManager::LinePormptCallback(pooled, real, index, nullptr);
            });
    }
    if (hint.promptOver) {
        GameGlobal::instance().isPromptOver = true;
        ConstDataParameter::Instance().CanPress = true;
    }
}

void ClickManager::LinePromptComplete(engine::SceneObject* poolObject,
                                      engine::SceneObject* realObject, int index,
                                      int releaseIndex) {
    if (auto* p0 = GameClass::Part(poolObject, 0)) p0->SetScaleInParent(engine::Vec3::One());
    if (auto* s0 = PartSprite(poolObject, 0)) s0->color = s0->color.WithAlpha(1);
    if (Tool::PoolManager* pool = view_.pool(); pool && poolObject) pool->RecycleObject(poolObject);
    if (realObject && !GameClass::PartShown(realObject, 3)) ShowPart(realObject, 3, true);
    if (index == releaseIndex) ConstDataParameter::Instance().CanPress = true;
}

void ClickManager::LineNodeAnimationShowTxt() {
    engine::SceneObject* holder = view_.nodeHolder();
    if (!holder) return;
    for (engine::SceneObject* child : holder->children()) {
        auto* node = child->Get<GameClass::AddLineNode>();
        if (!node || node->ShowList.empty()) continue;
        if (node->ShowList.size() == 1)
            node->ShowText(node->ShowList.front());
        else if (!node->ShownText().empty())
            node->CircleShowTxt();
    }
}

}  // namespace CtrlManager
