#include "game/board/board_view.h"

#include "game/board/animation_manager.h"
#include "game/board/board_holders.h"
#include "game/board/board_parts.h"
#include "game/board/draw_line.h"
#include "game/level/person_utlity.h"
#include "platform/core/world.h"
#include "platform/render/line_renderer.h"

namespace CtrlManager {

using GameClass::PartSprite;
using GameClass::ShowPart;

namespace {
constexpr int kBandLayer = 9;
constexpr float kBandWidth = 0.2f;
constexpr float kDrawnEdgeDepth = 10;

engine::LineRenderer* LineOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::LineRenderer>() : nullptr;
}
}  // namespace

void BoardView::Attach(engine::World& world) {
    world_ = &world;
    if (context_.IsFill()) {
        if (auto* cells = world.FindFirstComponent<GameClass::TotalFillNode>()) {
            cells_ = cells->gameObject()->GetHandle();
            fillCells_ = cells->ReadRules(cellByIndex_);
        }
        if (auto* lines = world.FindFirstComponent<GameClass::TotalFillLine>())
            segments_ = lines->gameObject()->GetHandle();
    } else {
        if (auto* nodes = world.FindFirstComponent<GameClass::TotalLineNode>()) {
            nodes_ = nodes->gameObject()->GetHandle();
            for (engine::GameObject* child : nodes->gameObject()->children())
                if (auto* node = child->GetComponent<GameClass::AddLineNode>())
                    nodeByIndex_.emplace(node->Node.LogicIndex(), child->GetHandle());
        }
        if (auto* edges = world.FindFirstComponent<GameClass::TotalLineLine>())
            edges_ = edges->gameObject()->GetHandle();
    }
    if (engine::GameObject* point = context_.resources.point.Get())
        pool_ = std::make_shared<Tool::PoolManager>(point, 5, "PoolManager");
}

void BoardView::MakeStroke(engine::World& world, engine::GameObject* bandParent) {
    engine::GameObject* record = world.CreateObject("DrawLine");
    record->AddComponent<DrawLine>();
    stroke_ = record->GetHandle();
    engine::GameObject* band = world.CreateObject("zevAziz", bandParent ? bandParent : record);
    band->layer = kBandLayer;
    auto* line = band->AddComponent<engine::LineRenderer>();
    line->material = context_.resources.lineMat;
    line->startWidth = line->endWidth = kBandWidth;
    Help::PersonUtlity::SetLineColor(line, drawnColour());
    line->SetPosition(0, {});
    line->SetPosition(1, {});
    band_ = band->GetHandle();
}

GameClass::TotalFillLine* BoardView::segments() const {
    engine::GameObject* holder = segments_.Get();
    return holder ? holder->GetComponent<GameClass::TotalFillLine>() : nullptr;
}

std::vector<DataManager::RuntimeData::Line>* BoardView::Lines() const {
    engine::GameObject* holder = edges_.Get();
    auto* edges = holder ? holder->GetComponent<GameClass::TotalLineLine>() : nullptr;
    return edges ? &edges->CurrentLevelLines : nullptr;
}

std::size_t BoardView::cellCount() const {
    engine::GameObject* holder = cells_.Get();
    const auto* cells = holder ? holder->GetComponent<GameClass::TotalFillNode>() : nullptr;
    return cells ? cells->Fills.size() : 0;
}

DrawLine* BoardView::stroke() const {
    engine::GameObject* object = stroke_.Get();
    return object ? object->GetComponent<DrawLine>() : nullptr;
}

engine::GameObject* BoardView::Cell(int index) const {
    const auto it = cellByIndex_.find(index);
    return it == cellByIndex_.end() ? nullptr : it->second.Get();
}

engine::GameObject* BoardView::CellInOrder(int k) const {
    engine::GameObject* holder = cells_.Get();
    const auto* cells = holder ? holder->GetComponent<GameClass::TotalFillNode>() : nullptr;
    if (!cells || k < 0 || static_cast<std::size_t>(k) >= cells->FillObjects.size()) return nullptr;
    return cells->FillObjects[static_cast<std::size_t>(k)].Get();
}

engine::GameObject* BoardView::Node(int logicIndex) const {
    const auto it = nodeByIndex_.find(logicIndex);
    return it == nodeByIndex_.end() ? nullptr : it->second.Get();
}

engine::GameObject* BoardView::Edge(int edge) const {
    engine::GameObject* holder = edges_.Get();
    return holder && edge >= 0 && edge < holder->ChildCount() ? holder->GetChild(edge) : nullptr;
}

engine::GameObject* BoardView::NodeAt(engine::Vec3 position) const {
    engine::GameObject* holder = nodes_.Get();
    if (!holder) return nullptr;
    for (engine::GameObject* child : holder->children())
        if (child->position() == position) return child;
    return nullptr;
}

// A cell shows its face (part 1) in the drawn or the empty colour; its disc (part 0) stays
// hidden, but by night it carries the pack's or the grey disc sprite and white, which the
// effect copies take over.
void BoardView::ShowVisited(engine::GameObject* cell) const {
    ShowPart(cell, 0, false);
    ShowPart(cell, 1, true);
    if (context_.night)
        if (auto* s0 = PartSprite(cell, 0)) {
            s0->color = engine::Color::White();
            s0->sprite = context_.VisitedDisc();
        }
    if (auto* s1 = PartSprite(cell, 1)) s1->color = drawnColour();
}

void BoardView::ShowUnvisited(engine::GameObject* cell) const {
    ShowPart(cell, 0, false);
    ShowPart(cell, 1, true);
    if (context_.night)
        if (auto* s0 = PartSprite(cell, 0)) {
            s0->color = engine::Color::White();
            s0->sprite = context_.EmptyDisc();
        }
    if (auto* s1 = PartSprite(cell, 1)) s1->color = emptyColour();
}

void BoardView::ShowAllUnvisited() const {
    for (const FillCellRule& rule : fillCells_.all())
        if (rule.OrderValue != 1)
            if (engine::GameObject* cell = Cell(rule.CurrentIndex)) ShowUnvisited(cell);
}

void BoardView::EmptyDiscs() const {
    for (const FillCellRule& rule : fillCells_.all())
        if (rule.OrderValue != 1)
            if (auto* s0 = PartSprite(Cell(rule.CurrentIndex), 0)) s0->color = emptyColour();
}

void BoardView::AddSegment(int from, int to) const {
    if (auto* holder = segments())
        holder->CreateLine(Cell(from), Cell(to), drawnColour(), GameClass::SegmentName(from, to),
                           false);
}

void BoardView::ClearSegments() const {
    if (auto* holder = segments()) holder->DeleteAll();
}

void BoardView::PaintEdgeDrawn(engine::GameObject* edge) const {
    auto* line = LineOf(edge);
    if (!line) return;
    Help::PersonUtlity::SetLineColor(line, drawnColour());
    for (int p = 0; p < 2; ++p) {
        engine::Vec3 v = line->GetPosition(p);
        v.z = kDrawnEdgeDepth;
        line->SetPosition(p, v);
    }
}

void BoardView::PaintEdgeUndrawn(engine::GameObject* edge) const {
    if (auto* line = LineOf(edge)) Help::PersonUtlity::SetLineColor(line, emptyColour());
}

void BoardView::SetRubberBand(engine::Vec3 a, engine::Vec3 b) const {
    if (auto* line = LineOf(band_.Get())) Help::PersonUtlity::SetLinePostion(line, a, b);
}

void BoardView::PlayStepEffect(engine::GameObject* cell) const {
    if (!pool_ || !cell) return;
    engine::GameObject* copy = pool_->UseInstance(cell->position());
    if (!copy) return;
    GameClass::DressAsEffectOf(copy, cell);
    std::weak_ptr<Tool::PoolManager> pool = pool_;
    Tool::AnimationManager::FillClickAnimation(
        copy, drawnColour(), [pool](engine::GameObject* done) {
            if (auto p = pool.lock(); p && done) p->RecycleObject(done);
            Tool::AnimationManager::FillClickAnimationCallback(done, nullptr);
        });
}

void BoardView::LeaveCopyOn(engine::GameObject* object) const {
    if (pool_ && object) GameClass::DressAsEffectOf(pool_->UseInstance(object->position()), object);
}

void BoardView::MarkEnd(engine::GameObject* object) {
    if (!pool_ || !object) return;
    if (!endMark_) {
        engine::GameObject* mark = pool_->UseInstance(object->position());
        if (!mark) return;
        GameClass::DressAsEffectOf(mark, object);
        endMark_ = mark->GetHandle();
    }
    Tool::AnimationManager::RepeatAnimation(endMark_.Get(), object);
}

void BoardView::MoveEndMark(engine::GameObject* object) const {
    if (engine::GameObject* mark = endMark_.Get())
        Tool::AnimationManager::RepeatAnimation(mark, object);
}

void BoardView::StopPulse() const {
    if (world_) Tool::AnimationManager::KillLoop(*world_);
}

void BoardView::HideEndMark() const {
    StopPulse();
    if (engine::GameObject* mark = endMark_.Get())
        if (mark->activeFlag()) mark->SetActive(false);
}

void BoardView::DropEndMark() {
    StopPulse();
    if (pool_) pool_->RecycleShown(endMark_);
}

void BoardView::Remove(engine::World& world) {
    if (context_.IsFill()) {
        if (engine::GameObject* holes = world.FindIncludingInactive("TotalSquareManager")) {
            if (auto* squares = holes->GetComponent<GameClass::TotalFillSquare>())
                squares->CancelInvokeMethod();
            world.Destroy(holes);
        }
        if (engine::GameObject* holder = segments_.Get()) world.Destroy(holder);
        if (engine::GameObject* holder = cells_.Get()) world.Destroy(holder);
    } else {
        if (engine::GameObject* holder = nodes_.Get()) {
            for (engine::GameObject* child : holder->children())
                if (auto* node = child->GetComponent<GameClass::AddLineNode>()) node->Hide();
            world.Destroy(holder);
        }
        if (engine::GameObject* holder = edges_.Get()) world.Destroy(holder);
        if (engine::GameObject* band = band_.Get()) world.Destroy(band);
        if (engine::GameObject* record = stroke_.Get()) world.Destroy(record);
        Tool::AnimationManager::KillLoop(world);
    }
    DeletePool();
}

void BoardView::DeletePool() {
    if (pool_) pool_->DeletePool();
    pool_.reset();
}

}  // namespace CtrlManager
