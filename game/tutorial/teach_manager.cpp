// The tutorial controller's set-up, its touch input and its demonstrating hand.
#include "game/tutorial/teach_manager.h"

#include <algorithm>

#include "game/board/board_hit.h"
#include "game/board/board_parts.h"
#include "game/board/draw_line.h"
#include "game/board/templates.h"
#include "game/level/loading_manager.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/io/resources.h"
#include "platform/tween/tweens.h"

namespace CtrlManager {

using DataManager::ConstData::ConstDataParameter;

namespace {
// The largest angle between the demonstrated edge and the rubber band that still stretches it.
constexpr float kBandAngle = 22.5f;
}  // namespace

// Prepares the hand, the timer and the board view, but starts nothing; Start does that. The finger
// template comes from the loading manager if there is one, otherwise from the resources, and
// without either an empty object keeps the later code working.
void TeachManager::Wake() {
    engine::SceneObject* fingerTemplate = nullptr;
    if (const auto* loader = LoadDataManager::LoadingManager::Instance)
        fingerTemplate = loader->Finger.Get();
    if (!fingerTemplate) fingerTemplate = engine::Resources::LoadTemplate(world(), kFingerTemplate);
    engine::SceneObject* hand =
        fingerTemplate ? world().CopyObject(*fingerTemplate) : world().CreateObject("Finger");
    if (!fingerTemplate) engine::log::Warn("tutorial: no finger template, the hand is not drawn");
    hand->name = "Finger";
    // Scale zero keeps the hand invisible until Start has put it on its first node or cell.
    hand->SetScaleInParent({});
    _finger = hand->GetHandle();

    // The idle time before the hand repeats its move: 0.5 s in fill mode, 1 s in line mode.
    _timing = VantorLib::Timing(IsFillMode() ? 0.5f : 1.0f);
    view_.Attach(world());
    if (IsFillMode()) {
        _currFillCount = view_.cellCount();
    } else {
        view_.MakeStroke(world(), sceneObject());
        _refVector = {};
    }
    // Input stays shut until the first demonstration opens it, in LineMoveAnimation or
    // FillMoveAnimation.
    ConstDataParameter::Instance().CanPress = false;
}

// Connects the timer to the demonstration of the current mode, then shows the hand and schedules
// the first run. From then on the two feed each other: the move ends, MoveCallBack starts the
// timer, and the timer starts the next move.
void TeachManager::Start() {
    engine::TweenManager::Of(world()).PlayAll();
    ConnectHost();
    engine::Handle<TeachManager> self = HandleOf<TeachManager>();
    if (IsFillMode()) {
        _timing.AddTimingHandler([self] {
            if (TeachManager* t = self.Get()) t->FillMoveAnimation();
        });
    } else {
        _timing.AddTimingHandler([self] {
            if (TeachManager* t = self.Get()) t->SetAnimation();
        });
    }
    // The hand is placed before it gets its scale, so it does not flash up at its old position.
    PlaceHandAtStart();
    if (engine::SceneObject* hand = _finger.Get()) hand->SetScaleInParent({0.3f, 0.3f, 0.3f});
    CallLater("SetDelay", _startDelayTime, [this] { SetDelay(); });
}

void TeachManager::OnDestroy() {
    BoardControllerBase::OnDestroy();
    // Removed without DeleteTeachManager (the board's objects went by name): the hand and the
    // pool must not outlive the tutorial.
    if (engine::SceneObject* hand = _finger.Get()) world().Destroy(hand);
    view_.DeletePool();
}

// The timer advances even while input is shut, so the hand can go on. Touches are handled only
// when exactly one finger is down; a second one makes the frame's input be ignored.
void TeachManager::Update() {
    _timing.UpdateTiming(world().clock().frameSeconds());
    RaiseQueuedOver();  // a move between frames (a key) solved the board
    if (!ConstDataParameter::Instance().CanPress) return;
    const std::vector<engine::Touch>& touches = world().input().touches();
    if (touches.size() != 1) return;
    const engine::Touch& touch = touches.front();
    // Every sample of the frame, in order (the first is where a new touch went down).
    const auto each = [&](std::size_t from) {
        // The pass flag is tested before each sample, so samples after the solving one no longer
        // reach the board.
        for (std::size_t k = from; k < touch.samples.size() && !_isPass; ++k)
            RayCast({touch.samples[k].x, touch.samples[k].y, 0}, TouchState::OnMove);
    };
    switch (touch.phase) {
        case engine::FingerStage::Down: {
            FingerDown();
            // Without samples the touch position stands in for the first one, and each(1) then has
            // nothing to do.
            const engine::Vec2 down = touch.samples.empty() ? touch.position : touch.samples[0];
            RayCast({down.x, down.y, 0}, TouchState::OnBegan);
            each(1);
            break;
        }
        case engine::FingerStage::Moving:
            // A move without samples still counts once, at the touch position; each(0) then adds
            // nothing.
            if (touch.samples.empty()) RayCast(touch.position, TouchState::OnMove);
            each(0);
            break;
        case engine::FingerStage::Up:
            FingerUp();
            break;
        default:
            break;
    }
    // Raised after the whole touch is handled, so the end of the level does not come in the middle
    // of the sample loop.
    RaiseQueuedOver();
}

void TeachManager::RaiseQueuedOver() {
    if (!overQueued_) return;
    // Cleared before the call, so a nested call finds nothing queued and the end is raised once.
    overQueued_ = false;
    RaiseOver();
}

// Stops the timer as well as the running move; with only the move killed, the timer could bring
// the hand back under the finger.
void TeachManager::FingerDown() {
    _timing.PauseTiming();
    engine::TweenManager::Of(world()).Kill(MoveId);
    ShowHand(false);
}

// After a pass nothing is restarted. In line mode the hand returns at once and the rubber band is
// emptied; in fill mode it waits for the timer.
void TeachManager::FingerUp() {
    if (_isPass) return;
    if (IsFillMode()) {
        _timing.RestartTiming();  // the hand returns after the idle period
    } else {
        ShowHand(true);
        SetAnimation();
        view_.SetRubberBand({}, {});
    }
}

// Plays a whole touch in one call: down on one cell, onto another, and up. The hand and the timer
// therefore behave as after a real finger. Does nothing in line mode or while input is shut.
void TeachManager::TouchAcross(int down, int onto) {
    if (!IsFillMode() || !ConstDataParameter::Instance().CanPress) return;
    FingerDown();
    Apply({down, true});
    Apply({onto, false});
    FingerUp();
}

void TeachManager::SetDelay() {
    if (IsFillMode())
        FillMoveAnimation();
    else
        LineMoveAnimation();
}

void TeachManager::LineMoveAnimation() {
    ConstDataParameter::Instance().CanPress = true;
    SetAnimation();
}

void TeachManager::MoveCallBack() {
    _timing.BeginTiming();
}

// Moves the hand along the legs for the current level, from the last visited cell or, before the
// path begins, from the first cell. The timer is stopped and reset first, so it cannot fire during
// the move; MoveCallBack starts it again.
void TeachManager::FillMoveAnimation() {
    _timing.PauseTiming();
    _timing.ResetTiming();
    if (_isPass) return;
    engine::SceneObject* hand = _finger.Get();
    const std::vector<int>& visited = fill_.visited();
    engine::SceneObject* from = visited.empty() ? view_.CellInOrder(0) : view_.Cell(visited.back());
    if (!hand || !from) return;
    hand->SetPosition(from->position());
    ShowHand(true);
    const std::vector<HandLeg> legs =
        FillHandLegs(context().level, visited.empty() ? -1 : visited.back());
    // With no legs the hand rests on the head of the path. The timer stays paused too, until the
    // next finger lift restarts it.
    if (legs.empty()) return;
    // Opens the input once a demonstration is really about to run. On levels other than 1 with a
    // path already begun, CanPress is left as it is.
    if (context().level == 1 || visited.empty()) ConstDataParameter::Instance().CanPress = true;

    auto sequence = engine::tweens::NewSequence(world());
    for (const HandLeg& leg : legs) {
        engine::SceneObject* to = view_.CellInOrder(leg.child);
        // A leg whose cell is missing is skipped and the following legs still run.
        if (!to) continue;
        if (leg.axis == HandLeg::Axis::X)
            sequence->Then(engine::tweens::MoveX(hand, to->position().x, leg.duration));
        else
            sequence->Then(engine::tweens::MoveY(hand, to->position().y, leg.duration));
    }
    engine::Handle<TeachManager> self = HandleOf<TeachManager>();
    sequence->TieTo(hand);
    sequence->Tag(MoveId).WhenDone([self] {
        if (TeachManager* t = self.Get()) t->MoveCallBack();
    });
}

// Moves the hand along the first edge not yet drawn and records that edge in currLine_ and
// _refVector, which the key picks and the rubber band depend on. When all edges are drawn the
// timer stays paused and the hand is not moved.
void TeachManager::SetAnimation() {
    _timing.PauseTiming();
    _timing.ResetTiming();
    std::vector<DataManager::RuntimeData::Line>* lines = view_.Lines();
    const int k = lines ? FirstUndrawnEdge(*lines) : -1;
    if (k < 0) return;
    currLine_ = k;
    const DataManager::RuntimeData::Line& line = (*lines)[static_cast<std::size_t>(k)];
    engine::SceneObject* start = view_.Node(line.StartIndex());
    engine::SceneObject* end = view_.Node(line.EndIndex());
    engine::SceneObject* hand = _finger.Get();
    if (!start || !end || !hand) return;
    // A key pick comes here without FingerDown, so an earlier move may still be running; two moves
    // would pull the hand in different directions.
    engine::TweenManager::Of(world()).Kill(MoveId);
    hand->SetPosition(start->position());
    engine::Handle<TeachManager> self = HandleOf<TeachManager>();
    engine::tweens::Move(hand, end->position(), 1.0f)->Tag(MoveId).WhenDone([self] {
        if (TeachManager* t = self.Get()) t->MoveCallBack();
    });
    // GetAngle measures the finger against this vector, so it has to change together with the
    // demonstrated edge.
    _refVector = end->position() - start->position();
    _refVector.z = 0;
}

bool TeachManager::IsClickOnLineNodeArea() const {
    return InLineTouchArea(clickPos_);
}

float TeachManager::GetAngle(engine::Vec3 drawVector) const {
    return AngleBetween(_refVector.x, _refVector.y, drawVector.x, drawVector.y);
}

// Converts a screen point into a board action. In fill mode a hit cell goes to Fill; in line mode
// a hit node goes to OnTriggerNode, and a point on empty board within the touch area can only
// stretch the rubber band.
void TeachManager::RayCast(engine::Vec3 clickPos, TouchState touchState) {
    const auto hit = HitTestBoard(world(), camera_, clickPos, "tutorial");
    if (!hit) return;
    clickPos_ = hit->worldPoint;
    engine::SceneObject* hitObject = hit->object;
    if (IsFillMode()) {
        if (hitObject) Fill(hitObject, touchState);
        return;
    }
    if (!IsClickOnLineNodeArea()) return;
    if (hitObject) {
        OnTriggerNode(hitObject, touchState);
        return;
    }
    const DrawLine* stroke = drawLine();
    if (!stroke || stroke->Points.empty()) return;
    // While the stroke has just its first point, only a moving finger stretches the band, not the
    // touch down.
    if (stroke->Points.size() == 1 && touchState != TouchState::OnMove) return;
    const engine::Vec3 finger{clickPos_.x, clickPos_.y, 0};
    const engine::Vec3 last = stroke->Points.back();
    // The band follows the finger only within 22.5° of the demonstrated edge. Outside that it
    // keeps its last shape instead of vanishing.
    if (GetAngle(finger - last) <= kBandAngle) view_.SetRubberBand(last, finger);
}

void TeachManager::ShowHand(bool shown) const {
    if (engine::SceneObject* hand = _finger.Get()) hand->SetActiveFlag(shown);
}

// Fill mode starts on the first cell, line mode on the node whose order value is 1. If either
// object is missing the hand stays put.
void TeachManager::PlaceHandAtStart() const {
    engine::SceneObject* hand = _finger.Get();
    engine::SceneObject* at = IsFillMode() ? view_.CellInOrder(0) : GetCurrObjectPosition(1);
    if (hand && at) hand->SetPosition(at->position());
}

engine::SceneObject* TeachManager::GetCurrObjectPosition(int orderValue) const {
    engine::SceneObject* holder = view_.nodeHolder();
    if (!holder) return nullptr;
    for (engine::SceneObject* child : holder->children())
        if (auto* node = child->Get<GameClass::AddLineNode>())
            if (node->Node.OrderValue() == orderValue) return child;
    return nullptr;
}

// Needs exact equality, so it works for positions taken from a node, not for a point under the
// finger. A child at that place without a line node is passed over; -1 when none fits.
int TeachManager::FromPostionToGetIndex(engine::Vec3 pos) const {
    engine::SceneObject* holder = view_.nodeHolder();
    if (!holder) return -1;
    for (engine::SceneObject* child : holder->children())
        if (child->position() == pos)
            if (auto* node = child->Get<GameClass::AddLineNode>()) return node->Node.LogicIndex();
    return -1;
}

}  // namespace CtrlManager
