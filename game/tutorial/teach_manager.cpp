// The tutorial controller's set-up, its touch input and its demonstrating hand.
#include "game/tutorial/teach_manager.h"

#include "game/play/board_hit.h"

#include <algorithm>

#include "game/board/board_holders.h"
#include "game/board/board_palette.h"
#include "game/board/board_parts.h"
#include "game/board/templates.h"
#include "game/level/loading_manager.h"
#include "game/level/person_utlity.h"
#include "game/play/draw_line.h"
#include "platform/core/log.h"
#include "platform/core/physics2d.h"
#include "platform/core/world.h"
#include "platform/io/resources.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/tween/tweens.h"

namespace CtrlManager {

using DataManager::ConstData::ConstDataParameter;

namespace {
// The largest angle between the demonstrated edge and the rubber band that still stretches it.
constexpr float kBandAngle = 22.5f;
}  // namespace

bool TeachManager::IsFillMode() const {
    return ConstDataParameter::Instance().ModeChoose == ConstDataParameter::Mode::Fill;
}

DrawLine* TeachManager::drawLine() const {
    engine::GameObject* object = _drawLine.Get();
    return object ? object->GetComponent<DrawLine>() : nullptr;
}

void TeachManager::Awake() {
    ConstDataParameter& c = ConstDataParameter::Instance();
    level_ = c.CurrentLevel;
    resources_ = BoardResources::Current(world());

    engine::GameObject* fingerTemplate = nullptr;
    if (const auto* loader = LoadDataManager::LoadingManager::Instance)
        fingerTemplate = loader->Finger.Get();
    if (!fingerTemplate) fingerTemplate = engine::Resources::LoadTemplate(world(), kFingerTemplate);
    engine::GameObject* hand =
        fingerTemplate ? world().Instantiate(*fingerTemplate) : world().CreateObject("Finger");
    if (!fingerTemplate) engine::log::Warn("tutorial: no finger template, the hand is not drawn");
    hand->name = "Finger";
    hand->SetLocalScale({});
    _finger = hand->GetHandle();

    _timing = VantorLib::Timing(IsFillMode() ? 0.5f : 1.0f);
    FollowTheme();
    if (resources_.point) {
        _point = resources_.point;
        _poolManager = std::make_shared<Tool::PoolManager>(_point.Get(), 5, "PoolManager");
    }

    if (IsFillMode()) {
        if (auto* cells = world().FindFirstComponent<GameClass::TotalFillNode>()) {
            _totalFillNode = cells->gameObject()->GetHandle();
            fillCells_ = cells->ReadRules(cellByIndex_);
            _currFillCount = cells->Fills.size();
        }
        if (auto* lines = world().FindFirstComponent<GameClass::TotalFillLine>())
            _totalFillLine = lines->gameObject()->GetHandle();
    } else {
        if (auto* nodes = world().FindFirstComponent<GameClass::TotalLineNode>()) {
            _totalLineNode = nodes->gameObject()->GetHandle();
            for (engine::GameObject* child : nodes->gameObject()->children())
                if (auto* node = child->GetComponent<GameClass::AddLineNode>())
                    nodeByIndex_.emplace(node->Node.LogicIndex(), child->GetHandle());
        }
        if (auto* edges = world().FindFirstComponent<GameClass::TotalLineLine>())
            _totalLineLine = edges->gameObject()->GetHandle();
        engine::GameObject* band = world().CreateObject("zevAziz", gameObject());
        band->layer = 9;
        auto* line = band->AddComponent<engine::LineRenderer>();
        line->material = resources_.lineMat;
        line->startWidth = line->endWidth = 0.2f;
        Help::PersonUtlity::SetLineColor(line, _clickColor);
        line->SetPosition(0, {});
        line->SetPosition(1, {});
        _zevAziz = band->GetHandle();
        engine::GameObject* record = world().CreateObject("DrawLine");
        record->AddComponent<DrawLine>();
        _drawLine = record->GetHandle();
        _refVector = {};
    }
    c.CanPress = false;
}

void TeachManager::FollowTheme() {
    const CtrlManager::BoardPalette palette = CtrlManager::CurrentBoardPalette();
    _clickColor = palette.pack;
    _emptyColor = palette.unvisited;
}

void TeachManager::Start() {
    engine::TweenManager::Of(world()).PlayAll();
    if (host) {
        std::weak_ptr<BoardHost> weakHost = host;
        hostSubscription_ = Over.Subscribe([weakHost] {
            if (auto h = weakHost.lock()) h->OnGameOver();
        });
    }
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
    PlaceHandAtStart();
    if (engine::GameObject* hand = _finger.Get()) hand->SetLocalScale({0.3f, 0.3f, 0.3f});
    Invoke("SetDelay", _startDelayTime, [this] { SetDelay(); });
}

void TeachManager::OnDestroy() {
    if (hostSubscription_ != 0) Over.Unsubscribe(hostSubscription_);
    // Removed without DeleteTeachManager (the board's objects went by name): the hand and the
    // pool must not outlive the tutorial.
    if (engine::GameObject* hand = _finger.Get()) world().Destroy(hand);
    if (_poolManager) _poolManager->DeletePool();
    _poolManager.reset();
}

void TeachManager::Update() {
    _timing.UpdateTiming(world().clock().deltaTime());
    if (!ConstDataParameter::Instance().CanPress) return;
    const engine::Input& input = world().input();
    if (input.touchCount() != 1) return;
    const engine::Touch& touch = input.GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            FingerDown();
            RayCast(touch.position, TouchState::OnBegan);
            break;
        case engine::TouchPhase::Moved:
            RayCast(touch.position, TouchState::OnMove);
            break;
        case engine::TouchPhase::Ended:
            FingerUp();
            break;
        default:
            break;
    }
}

void TeachManager::FingerDown() {
    _timing.PauseTiming();
    engine::TweenManager::Of(world()).Kill(MoveId);
    ShowHand(false);
}

void TeachManager::FingerUp() {
    if (_isPass) return;
    if (IsFillMode()) {
        _timing.RestartTiming();  // the hand returns after the idle period
    } else {
        ShowHand(true);
        SetAnimation();
        SetRubberBand({}, {});
    }
}

void TeachManager::TouchAcross(engine::GameObject* down, engine::GameObject* onto) {
    if (!IsFillMode() || !ConstDataParameter::Instance().CanPress) return;
    FingerDown();
    Fill(down, TouchState::OnBegan);
    Fill(onto, TouchState::OnMove);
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

void TeachManager::FillMoveAnimation() {
    _timing.PauseTiming();
    _timing.ResetTiming();
    if (_isPass) return;
    engine::GameObject* hand = _finger.Get();
    const std::vector<int>& visited = fill_.visited();
    engine::GameObject* from = visited.empty() ? CellChild(0) : CellObject(visited.back());
    if (!hand || !from) return;
    hand->SetPosition(from->position());
    ShowHand(true);
    const std::vector<HandLeg> legs = FillHandLegs(level_, visited.empty() ? -1 : visited.back());
    if (legs.empty()) return;
    if (level_ == 1 || visited.empty()) ConstDataParameter::Instance().CanPress = true;

    auto sequence = engine::tweens::NewSequence(world());
    for (const HandLeg& leg : legs) {
        engine::GameObject* to = CellChild(leg.child);
        if (!to) continue;
        if (leg.axis == HandLeg::Axis::X)
            sequence->Append(engine::tweens::MoveX(hand, to->position().x, leg.duration));
        else
            sequence->Append(engine::tweens::MoveY(hand, to->position().y, leg.duration));
    }
    engine::Handle<TeachManager> self = HandleOf<TeachManager>();
    sequence->SetLink(hand);
    sequence->SetId(MoveId).OnComplete([self] {
        if (TeachManager* t = self.Get()) t->MoveCallBack();
    });
}

void TeachManager::SetAnimation() {
    _timing.PauseTiming();
    _timing.ResetTiming();
    std::vector<DataManager::RuntimeData::Line>* lines = Lines();
    const int k = lines ? FirstUndrawnEdge(*lines) : -1;
    if (k < 0) return;
    currLine_ = k;
    const DataManager::RuntimeData::Line& line = (*lines)[static_cast<std::size_t>(k)];
    engine::GameObject* start = NodeObject(line.StartIndex());
    engine::GameObject* end = NodeObject(line.EndIndex());
    engine::GameObject* hand = _finger.Get();
    if (!start || !end || !hand) return;
    engine::TweenManager::Of(world()).Kill(MoveId);
    hand->SetPosition(start->position());
    engine::Handle<TeachManager> self = HandleOf<TeachManager>();
    engine::tweens::Move(hand, end->position(), 1.0f)->SetId(MoveId).OnComplete([self] {
        if (TeachManager* t = self.Get()) t->MoveCallBack();
    });
    _refVector = end->position() - start->position();
    _refVector.z = 0;
}

bool TeachManager::IsClickOnLineNodeArea() const {
    return clickPos_.y > -5.4f && clickPos_.y < 8.0f;
}

float TeachManager::GetAngle(engine::Vec3 drawVector) const {
    return AngleBetween(_refVector.x, _refVector.y, drawVector.x, drawVector.y);
}

void TeachManager::RayCast(engine::Vec3 clickPos, TouchState touchState) {
    const auto hit = HitTestBoard(world(), camera_, clickPos, "tutorial");
    if (!hit) return;
    clickPos_ = hit->worldPoint;
    engine::GameObject* hitObject = hit->object;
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
    if (stroke->Points.size() == 1 && touchState != TouchState::OnMove) return;
    const engine::Vec3 finger{clickPos_.x, clickPos_.y, 0};
    const engine::Vec3 last = stroke->Points.back();
    if (GetAngle(finger - last) <= kBandAngle) SetRubberBand(last, finger);
}

void TeachManager::ShowHand(bool shown) const {
    if (engine::GameObject* hand = _finger.Get()) hand->SetActive(shown);
}

void TeachManager::PlaceHandAtStart() const {
    engine::GameObject* hand = _finger.Get();
    engine::GameObject* at = IsFillMode() ? CellChild(0) : GetCurrObjectPosition(1);
    if (hand && at) hand->SetPosition(at->position());
}

void TeachManager::SetRubberBand(engine::Vec3 a, engine::Vec3 b) const {
    engine::GameObject* band = _zevAziz.Get();
    if (auto* line = band ? band->GetComponent<engine::LineRenderer>() : nullptr)
        Help::PersonUtlity::SetLinePostion(line, a, b);
}

engine::GameObject* TeachManager::CellObject(int index) const {
    const auto it = cellByIndex_.find(index);
    return it == cellByIndex_.end() ? nullptr : it->second.Get();
}

engine::GameObject* TeachManager::CellChild(int child) const {
    engine::GameObject* holder = _totalFillNode.Get();
    auto* cells = holder ? holder->GetComponent<GameClass::TotalFillNode>() : nullptr;
    if (!cells || child < 0 || static_cast<std::size_t>(child) >= cells->FillObjects.size())
        return nullptr;
    return cells->FillObjects[static_cast<std::size_t>(child)].Get();
}

engine::GameObject* TeachManager::NodeObject(int logicIndex) const {
    const auto it = nodeByIndex_.find(logicIndex);
    return it == nodeByIndex_.end() ? nullptr : it->second.Get();
}

engine::GameObject* TeachManager::EdgeObject(int edge) const {
    engine::GameObject* holder = _totalLineLine.Get();
    return holder && edge >= 0 && edge < holder->ChildCount() ? holder->GetChild(edge) : nullptr;
}

engine::GameObject* TeachManager::GetCurrObjectPosition(int orderValue) const {
    engine::GameObject* holder = _totalLineNode.Get();
    if (!holder) return nullptr;
    for (engine::GameObject* child : holder->children())
        if (auto* node = child->GetComponent<GameClass::AddLineNode>())
            if (node->Node.OrderValue() == orderValue) return child;
    return nullptr;
}

int TeachManager::FromPostionToGetIndex(engine::Vec3 pos) const {
    engine::GameObject* holder = _totalLineNode.Get();
    if (!holder) return -1;
    for (engine::GameObject* child : holder->children())
        if (child->position() == pos)
            if (auto* node = child->GetComponent<GameClass::AddLineNode>())
                return node->Node.LogicIndex();
    return -1;
}

std::vector<DataManager::RuntimeData::Line>* TeachManager::Lines() const {
    engine::GameObject* holder = _totalLineLine.Get();
    auto* edges = holder ? holder->GetComponent<GameClass::TotalLineLine>() : nullptr;
    return edges ? &edges->CurrentLevelLines : nullptr;
}

void TeachManager::RaiseOver() {
    ConstDataParameter::Instance().CanPress = false;
    Over.Raise();
}

void TeachManager::Play(BoardSound sound) const {
    if (host) host->PlaySound(sound);
}

}  // namespace CtrlManager
