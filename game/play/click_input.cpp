// The play controller's start, its touch input and the hit test.
#include <algorithm>
#include <cmath>

#include "game/board/board_hit.h"
#include "game/board/board_holders.h"
#include "game/board/draw_line.h"
#include "game/level/person_utlity.h"
#include "game/play/click_manager.h"
#include "game/play/if_click.h"
#include "platform/core/world.h"
#include "platform/render/line_view.h"
#include "platform/tween/tweens.h"

namespace CtrlManager {

using DataManager::ConstData::ConstDataParameter;

// Prepares the controller for the current mode. The view is attached before the holders are looked
// up through it, and in line mode the stroke's rules are built from the nodes and edges those
// holders list.
void ClickManager::Start() {
    engine::TweenManager::Of(world()).PlayAll();
    fill_.FillChangeSave = false;
    view_.Attach(world());
    if (!IsFillMode()) {
        engine::SceneObject* nodeHolder = view_.nodeHolder();
        engine::SceneObject* edgeHolder = view_.edgeHolder();
        auto* nodes = nodeHolder ? nodeHolder->Get<GameClass::TotalLineNode>() : nullptr;
        auto* edges = edgeHolder ? edgeHolder->Get<GameClass::TotalLineLine>() : nullptr;
        // Both holders are needed, since edges refer to nodes by index; without either, stroke_
        // stays as it was.
        if (nodes && edges) {
            std::vector<LineNodeRule> nodeRules;
            for (const auto& n : nodes->CurrentLevelNodes)
                nodeRules.push_back({n.LogicIndex(), n.IsSpecial()});
            std::vector<LineEdge> edgeRules;
            for (const auto& l : edges->CurrentLevelLines)
                edgeRules.push_back({l.StartIndex(), l.EndIndex(), l.HaveDir(), l.IsConnect()});
            stroke_ = LineStroke(std::move(nodeRules), std::move(edgeRules));
        }
        CreateZevAziz();
    }
    ConnectHost();
    if (!IsFillMode())
        CallRepeatedly("LineNodeAnimationShowTxt", 1.0f, 1.0f,
                       [this] { LineNodeAnimationShowTxt(); });
}

// Makes the rubber band if the view has none and returns it. Repeated calls give back the existing
// one.
engine::SceneObject* ClickManager::CreateZevAziz() {
    if (!view_.rubberBand()) view_.MakeStroke(world(), nullptr);
    return view_.rubberBand();
}

// Passes a touch on when input is allowed, the host does not claim it and exactly one finger is
// down. A finger resting still matches no case and does nothing.
void ClickManager::Update() {
    if (!ConstDataParameter::Instance().CanPress) return;
    if (host && host->HoldsBoardTouches()) return;
    const engine::Input& input = world().input();
    if (input.touchCount() != 1) return;
    switch (input.GetTouch(0).phase) {
        case engine::TouchPhase::Began:
            OnDown();
            break;
        case engine::TouchPhase::Moved:
            OnMove();
            break;
        case engine::TouchPhase::Ended:
            OnUp();
            break;
        default:
            break;
    }
}

void ClickManager::OnDown() {
    if (!Tool::IfClick::OnClickDown(world())) return;
    _touchState = TouchState::OnBegan;
    ForgetRefused();
    // Gives the first OnMove its starting point; otherwise the sampling would run from where the
    // previous touch ended.
    lastTouch_ = world().input().GetTouch(0).position;
    RayCast(lastTouch_, _touchState);
}

// Shakes an object the stroke cannot take. The object is remembered, so a finger staying on it
// gets one answer until ForgetRefused is called, as each accepted new touch does.
void ClickManager::AnswerRefused(engine::SceneObject* object) {
    if (!object || refused_.Get() == object) return;
    refused_ = object->GetHandle();
    // No second shake starts while one is running. Starting again on the same object would read a
    // displaced position as its base and leave it there.
    if (auto running = shake_.lock(); running && running->IsActive()) return;
    const engine::Vec3 base = object->positionInParent();
    const ObjectHandle handle = object->GetHandle();
    constexpr float kPi = 3.14159265f;
    // Three full swings in a quarter of a second that fade to nothing: at k = 1/12 the sine is 1
    // and the offset is about 0.11, at k = 1 it is 0.
    auto shake = engine::tweens::Value(world(), 0.0f, 1.0f, 0.25f, [handle, base](float k) {
        if (engine::SceneObject* o = handle.Get())
            o->SetPositionInParent(
                {base.x + std::sin(k * 6 * kPi) * 0.12f * (1 - k), base.y, base.z});
    });
    // Puts the object back exactly on its base, free of any rounding left from the last step.
    shake->OnComplete([handle, base] {
        if (engine::SceneObject* o = handle.Get()) o->SetPositionInParent(base);
    });
    shake->SetLink(object);
    shake_ = shake;
}

// Tests points along the finger's way since the last sample, so a fast swipe does not jump over
// cells between two frames.
void ClickManager::RayCastAlong(engine::Vec2 to) {
    // Samples a few pixels apart: far closer than a cell or a node is wide.
    constexpr float kStepPixels = 6.0f;
    const engine::Vec2 from = lastTouch_;
    lastTouch_ = to;
    const float dx = to.x - from.x, dy = to.y - from.y;
    // A move of 30 by 40 pixels is 50 long and gives 9 steps of about 5.6 pixels. The minimum of 1
    // avoids a division by zero and still tests the end point when the finger has not moved.
    const int steps =
        std::max(1, static_cast<int>(std::ceil(std::sqrt(dx * dx + dy * dy) / kStepPixels)));
    // Begins at 1 because the starting point was dealt with by the previous call or by OnDown.
    for (int k = 1; k <= steps; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(steps);
        RayCast(engine::Vec3{from.x + dx * t, from.y + dy * t, 0}, TouchState::OnMove);
        if (!ConstDataParameter::Instance().CanPress) return;  // the board was completed
    }
}

void ClickManager::OnMove() {
    if (Tool::IfClick::OnClickMove(world())) {
        _touchState = TouchState::OnMove;
        RayCastAlong(world().input().GetTouch(0).position);
        return;
    }
    // Kept up to date off the touch area too, so a finger coming back does not select everything
    // on the straight line from where it left.
    lastTouch_ = world().input().GetTouch(0).position;
    if (IsFillMode()) return;
    // A finger off the board's touch area pulls the rubber band back to the stroke's end.
    const DrawLine* stroke = drawLine();
    if (!stroke) return;
    // With a single point the band is cleared; otherwise its free end is laid on its fixed end,
    // which gives it no length.
    if (stroke->Points.size() == 1) {
        view_.SetRubberBand({}, {});
    } else if (engine::SceneObject* band = view_.rubberBand()) {
        if (auto* line = band->Get<engine::LineView>()) line->SetPosition(1, line->GetPosition(0));
    }
}

// Ends the touch: fill mode takes a snapshot of the path, line mode clears and hides the rubber
// band, which RayCast shows again on the next touch.
void ClickManager::OnUp() {
    if (host) host->HideHand();
    if (IsFillMode()) {
        fill_.TakeSnapshot();
    } else {
        view_.SetRubberBand({}, {});
        if (engine::SceneObject* band = view_.rubberBand()) band->SetActiveFlag(false);
    }
    fill_.FillChangeSave = false;
    if (Tool::IfClick::OnClickUp(world()) && !IsFillMode()) {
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

// Reads the point RayCast stored last, so _clickPos must be set before this is called.
bool ClickManager::IsClickInLineNodeArea() const {
    return InLineTouchArea(_clickPos);
}

// Turns a screen point into a board action. A miss changes nothing; in fill mode a hit cell goes
// to FillClick, while in line mode a hit node goes to OnTriggerNode and empty board stretches the
// rubber band to the finger.
void ClickManager::RayCast(engine::Vec3 clickPos, TouchState touchState) {
    const auto hit = HitTestBoard(world(), camera_, clickPos, "board");
    if (!hit) return;
    _clickPos = hit->worldPoint;
    engine::SceneObject* hitObject = hit->object;
    if (!IsFillMode()) {
        if (!IsClickInLineNodeArea()) return;
        engine::SceneObject* band = view_.rubberBand();
        // Counterpart of OnUp, which hides the band. A move does not show it again.
        if (touchState == TouchState::OnBegan && band && !band->activeFlag())
            band->SetActiveFlag(true);
        if (hitObject) {
            OnTriggerNode(hitObject, touchState);
            return;
        }
        const DrawLine* stroke = drawLine();
        // Without a first point the band has nothing to start from.
        if (!stroke || stroke->Points.empty() || !band) return;
        if (auto* line = band->Get<engine::LineView>())
            Help::PersonUtlity::SetLineColor(line, view_.drawnColour());
        const engine::Vec3 finger{_clickPos.x, _clickPos.y, 0};
        // A stroke of one point draws the band on a move but not on the initial touch; a longer
        // stroke draws it from its last point in both cases.
        if (stroke->Points.size() == 1) {
            if (touchState == TouchState::OnMove)
                view_.SetRubberBand(stroke->Points.front(), finger);
        } else {
            view_.SetRubberBand(stroke->Points.back(), finger);
        }
        return;
    }
    if (hitObject) FillClick(hitObject, touchState);
}

}  // namespace CtrlManager
