// The play controller's start, its touch input and the hit test: the touch read once a frame,
// every sample of it walked in order, each cell or node crossed made a move.
#include <algorithm>
#include <cmath>

#include "game/board/board_hit.h"
#include "game/board/board_holders.h"
#include "game/board/draw_line.h"
#include "game/level/person_utlity.h"
#include "game/play/click_manager.h"
#include "game/play/if_click.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/line_view.h"
#include "platform/tween/tweens.h"

namespace CtrlManager {

using DataManager::ConstData::ConstDataParameter;

// Builds the rules as a fill board first, then swaps them for line rules when the mode is not fill
// and both holders carry their node and edge lists. If either list is absent, the rules made from
// the fill cells stay in place. The view must be attached before this, because the cells and both
// holders are read from it.
void ClickManager::Start() {
    engine::TweenManager::Of(world()).PlayAll();
    view_.Attach(world());
    rules_ = BoardRules::Fill(view_.fillCells());
    if (!IsFillMode()) {
        engine::SceneObject* nodeHolder = view_.nodeHolder();
        engine::SceneObject* edgeHolder = view_.edgeHolder();
        auto* nodes = nodeHolder ? nodeHolder->Get<GameClass::TotalLineNode>() : nullptr;
        auto* edges = edgeHolder ? edgeHolder->Get<GameClass::TotalLineLine>() : nullptr;
        if (nodes && edges) {
            std::vector<LineNodeRule> nodeRules;
            for (const auto& n : nodes->CurrentLevelNodes)
                nodeRules.push_back({n.LogicIndex(), n.IsSpecial()});
            // The edges keep the order of CurrentLevelLines. SyncStroke later writes the rules'
            // edges back to the lines by position, so sorting or skipping entries here would pair
            // the wrong ones.
            std::vector<LineEdge> edgeRules;
            for (const auto& l : edges->CurrentLevelLines)
                edgeRules.push_back({l.StartIndex(), l.EndIndex(), l.HaveDir(), l.IsConnect()});
            rules_ = BoardRules::Line(LineStroke(std::move(nodeRules), std::move(edgeRules)));
        }
        CreateZevAziz();
    }
    ConnectHost();
    if (!IsFillMode())
        CallRepeatedly("LineNodeAnimationShowTxt", 1.0f, 1.0f,
                       [this] { LineNodeAnimationShowTxt(); });
}

engine::SceneObject* ClickManager::CreateZevAziz() {
    if (!view_.rubberBand()) view_.MakeStroke(world(), nullptr);
    return view_.rubberBand();
}

void ClickManager::Update() {
    RaiseQueuedOver();  // a move between frames (a key) completed the board
    if (!ConstDataParameter::Instance().CanPress) return;
    if (host && host->HoldsBoardTouches()) return;
    // The touch is read once: its phase, its samples and whether it lies over the board.
    const std::vector<engine::Touch>& touches = world().input().touches();
    // With no finger, or with two or more, the frame's touch input is ignored. A completion queued
    // earlier has already been raised at the top of Update.
    if (touches.size() != 1) return;
    const engine::Touch& touch = touches.front();
    switch (touch.phase) {
        case engine::FingerStage::Down:
            OnDown(touch, Tool::IfClick::OverBoard(world(), touch));
            break;
        case engine::FingerStage::Moving:
            OnMove(touch, Tool::IfClick::OverBoard(world(), touch));
            break;
        case engine::FingerStage::Up:
            OnUp(Tool::IfClick::OverBoard(world(), touch));
            break;
        default:
            break;
    }
    // A board completed by this frame's touch is raised here, in the same frame, after the handler
    // has finished with the rules and the rubber band.
    RaiseQueuedOver();
}

void ClickManager::OnDown(const engine::Touch& touch, bool overBoard) {
    if (!overBoard) return;
    _touchState = TouchState::OnBegan;
    // A new press clears the remembered refusal, so the same cell or node can shake again.
    ForgetRefused();
    // A finger that moved on in the frame it went down lists where it went down first.
    const engine::Vec2 down = touch.samples.empty() ? touch.position : touch.samples.front();
    // Set before any walk, because RayCastAlong starts from lastTouch_ and the loop below
    // continues from the press point.
    lastTouch_ = down;
    RayCast({down.x, down.y, 0}, _touchState);
    if (touch.samples.size() < 2) return;
    _touchState = TouchState::OnMove;
    // Sample 0 was the press itself, so the walk begins at 1. It stops as soon as the rules report
    // the board over.
    for (std::size_t k = 1; k < touch.samples.size() && !rules_.over(); ++k)
        RayCastAlong(touch.samples[k]);
}

void ClickManager::OnMove(const engine::Touch& touch, bool overBoard) {
    if (overBoard) {
        _touchState = TouchState::OnMove;
        // Every sample of the frame, in order: a fast finger that turned within the frame
        // draws what it crossed.
        if (touch.samples.empty()) RayCastAlong(touch.position);
        for (std::size_t k = 0; k < touch.samples.size() && !rules_.over(); ++k)
            RayCastAlong(touch.samples[k]);
        return;
    }
    // The finger is still followed while off the board, so a return walks from its latest position
    // and not from where it left.
    lastTouch_ = touch.position;
    if (IsFillMode()) return;
    // A finger off the board's touch area pulls the rubber band back to the stroke's end.
    const DrawLine* stroke = drawLine();
    if (!stroke) return;
    if (stroke->Points.size() == 1) {
        view_.SetRubberBand({}, {});
    } else if (engine::SceneObject* band = view_.rubberBand()) {
        if (auto* line = band->Get<engine::LineView>()) line->SetPosition(1, line->GetPosition(0));
    }
}

void ClickManager::OnUp(bool overBoard) {
    if (host) host->HideHand();
    if (!IsFillMode()) {
        view_.SetRubberBand({}, {});
        if (engine::SceneObject* band = view_.rubberBand()) band->SetActiveFlag(false);
    }
    // Closes the stroke wherever the finger was lifted, over the board or not. The keys end each
    // step with the same call, which is what makes a stroke one undo step.
    rules_.EndStroke();
    if (overBoard && !IsFillMode()) {
        const DrawLine* stroke = drawLine();
        engine::SceneObject* band = view_.rubberBand();
        auto* line = band ? band->Get<engine::LineView>() : nullptr;
        if (stroke && line) {
            if (stroke->Points.size() == 1)
                view_.SetRubberBand({}, {});
            else
                line->SetPosition(1, line->GetPosition(0));
        }
    }
}

// Shakes a refused object once. Samples that keep landing on it return at the first line, until
// ForgetRefused clears the handle or another object is refused.
void ClickManager::AnswerRefused(engine::SceneObject* object) {
    if (!object || refused_.Get() == object) return;
    // Recorded before the check for a running shake, so a refusal that arrives during one counts
    // as answered and does not shake later while the finger rests there.
    refused_ = object->GetHandle();
    if (auto running = shake_.lock(); running && running->IsActive()) return;
    const engine::Vec3 base = object->positionInParent();
    // The callbacks hold a handle, not the pointer, and look the object up on each call, since it
    // may be gone before the quarter second ends.
    const ObjectHandle handle = object->GetHandle();
    constexpr float kPi = 3.14159265f;
    // The sine makes three full swings as k goes from 0 to 1, while (1 - k) fades them out. At k =
    // 1/12 the sine is 1 and the offset is 0.12 * 11/12 = 0.11; at k = 1 it is 0.
    auto shake = engine::tweens::Value(world(), 0.0f, 1.0f, 0.25f, [handle, base](float k) {
        if (engine::SceneObject* o = handle.Get())
            o->SetPositionInParent(
                {base.x + std::sin(k * 6 * kPi) * 0.12f * (1 - k), base.y, base.z});
    });
    shake->WhenDone([handle, base] {
        if (engine::SceneObject* o = handle.Get()) o->SetPositionInParent(base);
    });
    shake->TieTo(object);
    shake_ = shake;
}

void ClickManager::RayCastAlong(engine::Vec2 to) {
    // Samples a few pixels apart: far closer than a cell or a node is wide.
    constexpr float kStepPixels = 6.0f;
    const engine::Vec2 from = lastTouch_;
    // Moved on before the walk, so the next segment starts at this sample even when the loop below
    // leaves early on a miss or a finished board.
    lastTouch_ = to;
    const float dx = to.x - from.x, dy = to.y - from.y;
    // A move of 20 pixels gives ceil(20 / 6) = 4 steps of 5 pixels. A finger that did not move
    // still gets one step, which also keeps the division by steps valid.
    const int steps =
        std::max(1, static_cast<int>(std::ceil(std::sqrt(dx * dx + dy * dy) / kStepPixels)));
    for (int k = 1; k <= steps && !rules_.over(); ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(steps);
        const auto hit =
            HitTestBoard(world(), camera_, {from.x + dx * t, from.y + dy * t, 0}, "board");
        if (!hit) return;
        // A jump from the stroke's end onto a diagonal neighbour goes through the corner.
        const std::vector<int> path = rules_.Path();
        // The corner is looked for only when the rules refuse the direct step and the hit is not
        // the stroke's own end. The path is read again at each step because the moves made here
        // change it.
        if (hit->index >= 0 && !path.empty() && hit->index != path.back() &&
            !rules_.Steps({hit->index, false}))
            if (const int elbow = ElbowBetween(path.back(), hit->index, from, to); elbow >= 0)
                Apply({elbow, false});
        OnHit(*hit, TouchState::OnMove);
    }
}

// Finds the two corners of the square spanned by head and target, keeps those the stroke can pass
// through, and picks between them by the finger's line. Returns -1 when either object or the
// camera is missing, the two are not diagonal, or no corner is open.
int ClickManager::ElbowBetween(int head, int target, engine::Vec2 from, engine::Vec2 to) const {
    const bool fill = IsFillMode();
    const engine::SceneObject* a = fill ? view_.Cell(head) : view_.Node(head);
    const engine::SceneObject* b = fill ? view_.Cell(target) : view_.Node(target);
    const engine::Camera* cam = camera_.Get();
    if (!a || !b || !cam) return -1;
    const engine::Vec3 p = a->position(), q = b->position();
    const float dx = std::abs(q.x - p.x), dy = std::abs(q.y - p.y);
    // Diagonal neighbours: as far across as up or down (a cell or a lattice step each way).
    const float tolerance = 0.05f * dx;
    // With the head at (0, 0), a target at (1, 1) passes and gives the corners (1, 0) and (0, 1).
    // A target at (2, 1) differs by 1 against a tolerance of 0.1 and is turned down, as is one
    // straight above, where dx is 0.
    if (dx <= 0 || std::abs(dx - dy) > tolerance) return -1;
    const engine::Vec3 corners[2] = {{q.x, p.y, p.z}, {p.x, q.y, p.z}};
    const auto indexAt = [&](engine::Vec3 c) {
        const auto near = [&](const engine::SceneObject* o) {
            return o && std::abs(o->position().x - c.x) <= tolerance &&
                   std::abs(o->position().y - c.y) <= tolerance;
        };
        if (fill) {
            for (const FillCellRule& cell : view_.fillCells().all())
                if (near(view_.Cell(cell.CurrentIndex))) return cell.CurrentIndex;
            return -1;
        }
        for (const LineNodeRule& node : rules_.stroke().Nodes)
            if (near(view_.Node(node.LogicIndex))) return node.LogicIndex;
        return -1;
    };
    int found[2] = {-1, -1};
    for (int k = 0; k < 2; ++k) {
        const int index = indexAt(corners[k]);
        // A corner the stroke can step onto, and go on from to the target.
        if (index < 0 || !rules_.Steps({index, false})) continue;
        // The corner is tried on a copy of the rules, so nothing is painted or queued until
        // RayCastAlong applies the chosen one.
        BoardRules after = rules_;
        after.Apply({index, false});
        if (after.Steps({target, false})) found[k] = index;
    }
    if (found[0] < 0 || found[1] < 0) return found[0] >= 0 ? found[0] : found[1];
    // Both open: the one nearer the finger's line, in screen pixels.
    const float lx = to.x - from.x, ly = to.y - from.y;
    const float length = std::sqrt(lx * lx + ly * ly);
    // Perpendicular distance from the corner to the finger's line. For a line from (0, 0) to (10,
    // 4), a corner at (10, 0) is 40 / 10.77 = 3.7 away and one at (0, 10) is 9.3, so the first
    // wins. A line of no length falls back to the distance to the point itself.
    const auto distance = [&](engine::Vec3 c) {
        const engine::Vec2 s = cam->WorldToScreen(c).xy();
        if (length <= 0) return std::hypot(s.x - to.x, s.y - to.y);
        return std::abs((s.x - from.x) * ly - (s.y - from.y) * lx) / length;
    };
    return distance(corners[0]) <= distance(corners[1]) ? found[0] : found[1];
}

bool ClickManager::IsClickInLineNodeArea() const {
    return InLineTouchArea(_clickPos);
}

void ClickManager::RayCast(engine::Vec3 clickPos, TouchState touchState) {
    if (const auto hit = HitTestBoard(world(), camera_, clickPos, "board")) OnHit(*hit, touchState);
}

// Stores the hit point first, because IsClickInLineNodeArea reads _clickPos. In fill mode only a
// hit with an index matters; in line mode a hit on no object stretches the rubber band instead.
void ClickManager::OnHit(const BoardHit& hit, TouchState touchState) {
    _clickPos = hit.worldPoint;
    if (IsFillMode()) {
        if (hit.index >= 0) MoveOnto(hit.index, hit.object, touchState);
        return;
    }
    if (!IsClickInLineNodeArea()) return;
    engine::SceneObject* band = view_.rubberBand();
    // OnUp switches the band off, so each new press inside the line area has to switch it on
    // again.
    if (touchState == TouchState::OnBegan && band && !band->activeFlag()) band->SetActiveFlag(true);
    if (hit.object) {
        if (hit.index >= 0) MoveOnto(hit.index, hit.object, touchState);
        return;
    }
    const DrawLine* stroke = drawLine();
    if (!stroke || stroke->Points.empty() || !band) return;
    if (auto* line = band->Get<engine::LineView>())
        Help::PersonUtlity::SetLineColor(line, view_.drawnColour());
    const engine::Vec3 finger{_clickPos.x, _clickPos.y, 0};
    // With a single point the band follows only a moving finger, so a press alone draws nothing. A
    // longer stroke pulls it on a press too.
    if (stroke->Points.size() == 1) {
        if (touchState == TouchState::OnMove) view_.SetRubberBand(stroke->Points.front(), finger);
    } else {
        view_.SetRubberBand(stroke->Points.back(), finger);
    }
}

void ClickManager::MoveOnto(int index, engine::SceneObject* object, TouchState touchState) {
    const bool began = touchState == TouchState::OnBegan;
    // Any accepted move clears the refusal, so an object refused before can answer again from the
    // new end.
    if (Apply({index, began}).changed()) {
        ForgetRefused();
        return;
    }
    // A move onto a cell or node the stroke cannot take from its end.
    const std::vector<int> path = rules_.Path();
    // A press never shakes. Nor does the stroke's own end, which a slow finger hits many times in
    // a row without asking for a step.
    if (!began && !path.empty() && path.back() != index) AnswerRefused(object);
}

}  // namespace CtrlManager
