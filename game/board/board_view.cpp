/*
 * Links the controllers to a laid-out board through handles that are resolved anew at each use, so
 * a missing object or component comes back as nullptr. The context has to be set before Attach,
 * because its IsFill() picks which holders are looked up, and Remove asks the same question to
 * pick what it destroys. Attach also makes the effect pool that step effects, left copies and the
 * end marker are taken from; without a pool those calls return at once. Colours are read from the
 * context's palette at the moment of painting, so a theme change shows only on what is painted
 * afterwards.
 */
#include "game/board/board_view.h"

#include <algorithm>

#include "game/board/animation_manager.h"
#include "game/board/board_holders.h"
#include "game/board/board_parts.h"
#include "game/board/draw_line.h"
#include "game/level/person_utlity.h"
#include "platform/core/world.h"
#include "platform/render/line_view.h"

namespace CtrlManager {

using GameClass::PartSprite;
using GameClass::ShowPart;

namespace {
constexpr int kBandLayer = 9;
constexpr float kBandWidth = 0.2f;
constexpr float kDrawnEdgeDepth = 10;
// Compared with a strict "less than", so a line of exactly 0.15 still gets its core. There the
// core is 0.09 wide: 0.7 of the width would be 0.105, but a border of 0.03 on each side leaves
// only 0.09.
constexpr float kThinnestCored = 0.15f;

// Gives nullptr both for a null object and for one without a line, so callers need a single check.
engine::LineView* LineOf(engine::SceneObject* object) {
    return object ? object->Get<engine::LineView>() : nullptr;
}
}  // namespace

// A holder that isn't found leaves its handle empty, and the lookups that depend on it then return
// nullptr or 0.
void BoardView::Attach(engine::World& world) {
    world_ = &world;
    if (context_.IsFill()) {
        if (auto* cells = world.FindFirstComponent<GameClass::TotalFillNode>()) {
            cells_ = cells->sceneObject()->GetHandle();
            // The index map is handed over here because nothing else in the view fills it; Cell()
            // depends on this call.
            fillCells_ = cells->ReadRules(cellByIndex_);
        }
        if (auto* lines = world.FindFirstComponent<GameClass::TotalFillLine>())
            segments_ = lines->sceneObject()->GetHandle();
    } else {
        if (auto* nodes = world.FindFirstComponent<GameClass::TotalLineNode>()) {
            nodes_ = nodes->sceneObject()->GetHandle();
            // emplace keeps the entry already there, so if two nodes share a logic index the first
            // child wins. Children without an AddLineNode are passed over.
            for (engine::SceneObject* child : nodes->sceneObject()->children())
                if (auto* node = child->Get<GameClass::AddLineNode>())
                    nodeByIndex_.emplace(node->Node.LogicIndex(), child->GetHandle());
        }
        if (auto* edges = world.FindFirstComponent<GameClass::TotalLineLine>())
            edges_ = edges->sceneObject()->GetHandle();
    }
    // When the point template doesn't resolve, pool_ stays null and the board plays without
    // effects or an end marker.
    if (engine::SceneObject* point = context_.resources.point.Get())
        pool_ = std::make_shared<Tool::PoolManager>(point, 5, "PoolManager");
}

// The band takes the drawn colour once, here; FollowTheme changes the context but doesn't repaint
// it.
void BoardView::MakeStroke(engine::World& world, engine::SceneObject* bandParent) {
    engine::SceneObject* record = world.CreateObject("DrawLine");
    record->Attach<DrawLine>();
    stroke_ = record->GetHandle();
    engine::SceneObject* band = world.CreateObject("zevAziz", bandParent ? bandParent : record);
    band->layer = kBandLayer;
    auto* line = band->Attach<engine::LineView>();
    line->material = context_.resources.lineMat;
    line->startWidth = line->endWidth = kBandWidth;
    Help::PersonUtlity::SetLineColor(line, drawnColour());
    // Both ends are set at once, so the line has its two points before the first SetRubberBand.
    line->SetPosition(0, {});
    line->SetPosition(1, {});
    band_ = band->GetHandle();
}

GameClass::TotalFillLine* BoardView::segments() const {
    engine::SceneObject* holder = segments_.Get();
    return holder ? holder->Get<GameClass::TotalFillLine>() : nullptr;
}

// Points into the component on the edge holder, so the result must not be kept past the holder's
// life.
std::vector<DataManager::RuntimeData::Line>* BoardView::Lines() const {
    engine::SceneObject* holder = edges_.Get();
    auto* edges = holder ? holder->Get<GameClass::TotalLineLine>() : nullptr;
    return edges ? &edges->CurrentLevelLines : nullptr;
}

// Counts Fills, while CellInOrder is bounded by FillObjects, so a loop up to this count must still
// expect nullptr from it.
std::size_t BoardView::cellCount() const {
    engine::SceneObject* holder = cells_.Get();
    const auto* cells = holder ? holder->Get<GameClass::TotalFillNode>() : nullptr;
    return cells ? cells->Fills.size() : 0;
}

DrawLine* BoardView::stroke() const {
    engine::SceneObject* object = stroke_.Get();
    return object ? object->Get<DrawLine>() : nullptr;
}

engine::SceneObject* BoardView::Cell(int index) const {
    const auto it = cellByIndex_.find(index);
    return it == cellByIndex_.end() ? nullptr : it->second.Get();
}

// k is a position counted from 0, not the index that Cell() takes: with 30 cell objects, 0 to 29
// are valid and 30 gives nullptr.
engine::SceneObject* BoardView::CellInOrder(int k) const {
    engine::SceneObject* holder = cells_.Get();
    const auto* cells = holder ? holder->Get<GameClass::TotalFillNode>() : nullptr;
    if (!cells || k < 0 || static_cast<std::size_t>(k) >= cells->FillObjects.size()) return nullptr;
    return cells->FillObjects[static_cast<std::size_t>(k)].Get();
}

engine::SceneObject* BoardView::Node(int logicIndex) const {
    const auto it = nodeByIndex_.find(logicIndex);
    return it == nodeByIndex_.end() ? nullptr : it->second.Get();
}

// The edge number is the child's position under the holder, so adding, removing or reordering
// children there would shift what each number means.
engine::SceneObject* BoardView::Edge(int edge) const {
    engine::SceneObject* holder = edges_.Get();
    return holder && edge >= 0 && edge < holder->ChildCount() ? holder->GetChild(edge) : nullptr;
}

// Walks the children and returns the first whose position compares equal, so pass a node's own
// position rather than a raw touch point.
engine::SceneObject* BoardView::NodeAt(engine::Vec3 position) const {
    engine::SceneObject* holder = nodes_.Get();
    if (!holder) return nullptr;
    for (engine::SceneObject* child : holder->children())
        if (child->position() == position) return child;
    return nullptr;
}

// A cell shows its face (part 1) in the drawn or the empty colour; its disc (part 0) stays
// hidden, but by night it carries the pack's or the grey disc sprite and white, which the
// effect copies take over.
void PaintCellOutline(engine::SceneObject* cell, engine::Color colour) {
    engine::SceneObject* face = GameClass::Part(cell, 1);
    engine::SceneObject* ring = face ? face->FindChild(kCellOutline) : nullptr;
    if (auto* sprite = ring ? ring->Get<engine::SpriteView>() : nullptr) sprite->color = colour;
}

// Takes everything from the parent's line afresh, so whoever moves or resizes the leader needn't
// know of the follower. It handles exactly two points.
void LineFollower::AfterUpdate() {
    const engine::SceneObject* parent = sceneObject()->parent();
    const auto* leader = parent ? parent->Get<engine::LineView>() : nullptr;
    auto* line = sceneObject()->Get<engine::LineView>();
    if (!leader || !line) return;
    for (int p = 0; p < 2; ++p)
        if (line->GetPosition(p) != leader->GetPosition(p))
            line->SetPosition(p, leader->GetPosition(p));
    // With a scale of 0.7 and a border of 0.03, a leader 0.3 wide gives min(0.21, 0.24) = 0.21,
    // and one 0.15 wide gives min(0.105, 0.09) = 0.09. At 0.05 the border would push the width to
    // -0.01, so the floor of a fifth of the leader applies: 0.01.
    const auto width = [this](float of) {
        const float scaled = of * widthScale;
        if (leastBorder <= 0) return scaled;
        return std::max(std::min(scaled, of - 2 * leastBorder), of * 0.2f);
    };
    line->startWidth = width(leader->startWidth);
    line->endWidth = width(leader->endWidth);
    line->sortingLayer = leader->sortingLayer;
    line->sortingOrder = leader->sortingOrder + orderOffset;
}

// The name is the key: a second call with the same name reuses the child and changes only its
// colour. The scale and order offset passed then are ignored, as are later changes to the leader's
// layer or material.
engine::SceneObject* FollowLine(engine::SceneObject* line, const char* name, engine::Color colour,
                                float widthScale, int orderOffset) {
    auto* leader = LineOf(line);
    if (!leader) return nullptr;
    engine::SceneObject* child = line->FindChild(name);
    if (!child) {
        child = line->world().CreateObject(name, line);
        child->layer = line->layer;
        child->Attach<engine::LineView>()->material = leader->material;
        auto* follower = child->Attach<LineFollower>();
        follower->widthScale = widthScale;
        follower->orderOffset = orderOffset;
    }
    if (auto* own = child->Get<engine::LineView>()) Help::PersonUtlity::SetLineColor(own, colour);
    // Run at once so that the child already has the leader's ends and width, instead of waiting
    // for its next update.
    if (auto* follower = child->Get<LineFollower>()) follower->AfterUpdate();
    return child;
}

void PaintEdgeCore(engine::SceneObject* edge, engine::Color colour, bool shown) {
    // A line too thin to hold a core (one of three or more copies of an edge, fanned out
    // narrowly) is told by its shape alone; the two copies of an edge drawn twice are wide
    // enough, each with its own outline and core.
    const auto* line = LineOf(edge);
    if (line && line->startWidth < kThinnestCored) shown = false;
    engine::SceneObject* core = edge ? edge->FindChild(kEdgeCore) : nullptr;
    // Avoids making a core only to hide it.
    if (!core && !shown) return;
    core = FollowLine(edge, kEdgeCore, colour, 0.7f, 1);
    if (auto* follower = core ? core->Get<LineFollower>() : nullptr) {
        // FollowLine has already sized the core without this border, hence the second update;
        // without it the core would keep the plain 0.7 share until the next one.
        follower->leastBorder = 0.03f;  // about two pixels on a phone
        follower->AfterUpdate();
    }
    if (core && core->activeFlag() != shown) core->SetActiveFlag(shown);
}

// No least border is set, so the width is the plain share: a stroke 0.2 wide gets a casing of
// 0.36, which shows 0.08 on each side. The offset of -1 puts it beneath the stroke.
void AddHintCasing(engine::SceneObject* stroke, engine::Color casing) {
    FollowLine(stroke, "Casing", casing, 1.8f, -1);
}

void BoardView::ShowVisited(engine::SceneObject* cell) const {
    ShowPart(cell, 0, false);
    ShowPart(cell, 1, true);
    PaintCellOutline(cell, drawnColour());
    // By day the disc's sprite and colour are left as they are.
    if (context_.night)
        if (auto* s0 = PartSprite(cell, 0)) {
            s0->color = engine::Color::White();
            s0->sprite = context_.VisitedDisc();
        }
    if (auto* s1 = PartSprite(cell, 1)) s1->color = drawnColour();
}

void BoardView::ShowUnvisited(engine::SceneObject* cell) const {
    ShowPart(cell, 0, false);
    ShowPart(cell, 1, true);
    PaintCellOutline(cell, context_.palette.unvisitedEdge);
    if (context_.night)
        if (auto* s0 = PartSprite(cell, 0)) {
            s0->color = engine::Color::White();
            s0->sprite = context_.EmptyDisc();
        }
    if (auto* s1 = PartSprite(cell, 1)) s1->color = emptyColour();
}

// An OrderValue of 1 marks the start cell, which keeps its own look. Rules whose cell object can't
// be found are skipped.
void BoardView::ShowAllUnvisited() const {
    for (const FillCellRule& rule : fillCells_.all())
        if (rule.OrderValue != 1)
            if (engine::SceneObject* cell = Cell(rule.CurrentIndex)) ShowUnvisited(cell);
}

// Touches only the disc's colour, not its sprite, and does so by night too, where it replaces the
// white set by ShowUnvisited; the later of the two calls decides.
void BoardView::EmptyDiscs() const {
    for (const FillCellRule& rule : fillCells_.all())
        if (rule.OrderValue != 1)
            if (auto* s0 = PartSprite(Cell(rule.CurrentIndex), 0)) s0->color = emptyColour();
}

// Does nothing on a line board, where Attach leaves the segment holder empty.
void BoardView::AddSegment(int from, int to) const {
    if (auto* holder = segments())
        holder->CreateLine(Cell(from), Cell(to), drawnColour(), GameClass::SegmentName(from, to),
                           false);
}

void BoardView::ClearSegments() const {
    if (auto* holder = segments()) holder->RemoveAll();
}

void BoardView::PaintEdgeDrawn(engine::SceneObject* edge) const {
    auto* line = LineOf(edge);
    if (!line) return;
    Help::PersonUtlity::SetLineColor(line, drawnColour());
    for (int p = 0; p < 2; ++p) {
        engine::Vec3 v = line->GetPosition(p);
        v.z = kDrawnEdgeDepth;
        line->SetPosition(p, v);
    }
    // Comes after the ends are moved, because it also updates a core that already exists, which
    // then takes the new depth along with the edge.
    PaintEdgeCore(edge, emptyColour(), false);  // a drawn edge is solid
}

void BoardView::PaintEdgeUndrawn(engine::SceneObject* edge) const {
    if (auto* line = LineOf(edge))
        Help::PersonUtlity::SetLineColor(line, context_.palette.unvisitedEdge);
    // Asks for the core to show, but PaintEdgeCore overrules this for a thin line, which is then
    // solid in the outline colour.
    PaintEdgeCore(edge, emptyColour(), true);
}

void BoardView::SetRubberBand(engine::Vec3 a, engine::Vec3 b) const {
    if (auto* line = LineOf(band_.Get())) Help::PersonUtlity::SetLinePostion(line, a, b);
}

void BoardView::PlayStepEffect(engine::SceneObject* cell) const {
    if (!pool_ || !cell) return;
    engine::SceneObject* copy = pool_->UseInstance(cell->position());
    if (!copy) return;
    GameClass::DressAsEffectOf(copy, cell);
    // The animation may finish after DeletePool, so the callback holds the pool weakly: it neither
    // keeps the pool alive nor recycles into one that is gone. The animation's own callback runs
    // in either case.
    std::weak_ptr<Tool::PoolManager> pool = pool_;
    Tool::AnimationManager::FillClickAnimation(
        copy, drawnColour(), [pool](engine::SceneObject* done) {
            if (auto p = pool.lock(); p && done) p->RecycleObject(done);
            Tool::AnimationManager::FillClickAnimationCallback(done, nullptr);
        });
}

// No handle to the copy is kept, unlike the end marker, so the view can't move or recycle it
// singly afterwards.
void BoardView::LeaveCopyOn(engine::SceneObject* object) const {
    if (pool_ && object) GameClass::DressAsEffectOf(pool_->UseInstance(object->position()), object);
}

void BoardView::MarkEnd(engine::SceneObject* object) {
    if (!pool_ || !object) return;
    // The marker is dressed only when it is taken from the pool; later calls reuse it with the
    // look of the first object and just restart the pulse on the new one.
    if (!endMark_) {
        engine::SceneObject* mark = pool_->UseInstance(object->position());
        if (!mark) return;
        GameClass::DressAsEffectOf(mark, object);
        endMark_ = mark->GetHandle();
    }
    Tool::AnimationManager::RepeatAnimation(endMark_.Get(), object);
}

void BoardView::MoveEndMark(engine::SceneObject* object) const {
    if (engine::SceneObject* mark = endMark_.Get())
        Tool::AnimationManager::RepeatAnimation(mark, object);
}

// The loop is stopped through the world, not through the marker, so this works even when no marker
// has been taken. world_ is a raw pointer, so the world must outlive these calls; before Attach it
// is null and nothing happens.
void BoardView::StopPulse() const {
    if (world_) Tool::AnimationManager::KillLoop(*world_);
}

void BoardView::HideEndMark() const {
    StopPulse();
    if (engine::SceneObject* mark = endMark_.Get())
        if (mark->activeFlag()) mark->SetActiveFlag(false);
}

void BoardView::DropEndMark() {
    StopPulse();
    // MarkEnd takes a new copy only when endMark_ is empty, so it relies on RecycleShown clearing
    // the handle given to it.
    if (pool_) pool_->RecycleShown(endMark_);
}

// The context must still be of the same kind as at Attach, or the branch taken would miss the
// holders that were found.
void BoardView::Remove(engine::World& world) {
    if (context_.IsFill()) {
        if (engine::SceneObject* holes = world.FindIncludingInactive("TotalSquareManager")) {
            // Pending timed calls are cancelled before the object that would receive them is
            // destroyed.
            if (auto* squares = holes->Get<GameClass::TotalFillSquare>())
                squares->CancelInvokeMethod();
            world.Destroy(holes);
        }
        if (engine::SceneObject* holder = segments_.Get()) world.Destroy(holder);
        if (engine::SceneObject* holder = cells_.Get()) world.Destroy(holder);
    } else {
        if (engine::SceneObject* holder = nodes_.Get()) {
            for (engine::SceneObject* child : holder->children())
                if (auto* node = child->Get<GameClass::AddLineNode>()) node->Hide();
            world.Destroy(holder);
        }
        if (engine::SceneObject* holder = edges_.Get()) world.Destroy(holder);
        // Destroyed by its own handle because MakeStroke may have put the band under another
        // parent, where destroying the record wouldn't reach it.
        if (engine::SceneObject* band = band_.Get()) world.Destroy(band);
        if (engine::SceneObject* record = stroke_.Get()) world.Destroy(record);
        Tool::AnimationManager::KillLoop(world);
    }
    DeletePool();
}

// Dropping the view's pointer, the one lasting owner, makes the weak references in running step
// effects expire. A second call finds no pool and does nothing.
void BoardView::DeletePool() {
    if (pool_) pool_->DeletePool();
    pool_.reset();
}

}  // namespace CtrlManager
