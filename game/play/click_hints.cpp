// Hints that start from where the player is. A hint finds a way to finish the board from the
// current path or stroke (the stored solution when the player is on its track, the solver
// otherwise) and shows its next moves: the fill hint as a grey stroke along the next cells,
// the line hint as running numbers on the next nodes. Asked again while the player keeps to
// that way, it shows the moves after those. When the path cannot be finished the hint says
// so, marks the first step that went wrong and offers to take the path back there; the
// player's work is never wiped.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/board/animation_manager.h"
#include "game/board/board_holders.h"
#include "game/board/board_parts.h"
#include "game/board/board_view.h"
#include "game/level/game_global.h"
#include "game/level/person_utlity.h"
#include "game/play/click_manager.h"
#include "game/rules/board_solver.h"
#include "game/rules/solution_replay.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/line_view.h"
#include "platform/tween/tweens.h"

namespace CtrlManager {

using DataManager::ConstData::ConstDataParameter;
using DataManager::ConstData::GameGlobal;
using GameClass::PartSprite;
using GameClass::ShowPart;

namespace {
bool IsPrefix(const std::vector<int>& prefix, const std::vector<int>& of) {
    return prefix.size() <= of.size() && std::equal(prefix.begin(), prefix.end(), of.begin());
}
}  // namespace

std::vector<int> ClickManager::StoredSolution() const {
    if (IsFillMode()) {
        std::vector<int> indices, orders;
        for (const FillCellRule& c : view_.fillCells().all()) {
            indices.push_back(c.CurrentIndex);
            orders.push_back(c.OrderValue);
        }
        return FillSolutionOrder(indices, orders);
    }
    // The edges as they were laid out, before any reversing node turned them; a stored order
    // the rules would not accept is no help.
    LineStroke laidOut = rules_.stroke();
    laidOut.Clear();
    std::vector<int> nodes = LineSolutionNodes(laidOut.Edges);
    BoardRules trial = BoardRules::Line(laidOut);
    for (std::size_t k = 0; k < nodes.size(); ++k) trial.Apply({nodes[k], k == 0});
    if (!trial.over()) nodes.clear();
    return nodes;
}

BoardMoves ClickManager::HintedMoves() const {
    BoardMoves moves;
    const std::vector<int> path = rules_.Path();
    if (!IsPrefix(path, hintRoute_)) return moves;
    for (std::size_t k = path.size(); k < revealedTo_ && k < hintRoute_.size(); ++k)
        moves.push_back({hintRoute_[k], k == 0});
    return moves;
}

void ClickManager::GetPrompt() {
    ConstDataParameter::Instance().CanPress = false;
    if (OffersTakeBack()) {
        // Taking the offer up is no hint of its own.
        TakeBack();
        ConstDataParameter::Instance().CanPress = true;
        return;
    }
    ++hintsShown_;
    Play(BoardSound::Tip);
    const std::vector<int> path = rules_.Path();
    if (hintRoute_.empty() || !IsPrefix(path, hintRoute_)) {
        // The player has left the way the last hint showed (or there was none): find one
        // from here.
        const FinishResult finish = FinishBoard(rules_, StoredSolution());
        if (finish.answer != Finish::Solved) {
            OfferTakeBack(finish.answer == Finish::Stuck);
            ConstDataParameter::Instance().CanPress = true;
            return;
        }
        hintRoute_ = path;
        for (const BoardMove& m : finish.moves) hintRoute_.push_back(m.index);
        revealedTo_ = path.size();
    }
    // The player's own cells or nodes count as shown; the start is shown with the first move.
    const std::size_t head = std::max<std::size_t>(path.size(), 1);
    const bool first = revealedTo_ <= head;
    revealedTo_ = std::max(revealedTo_, head);
    const std::size_t before = revealedTo_;
    const std::size_t more = IsFillMode() ? 5 : (first ? 2 : 3);
    revealedTo_ = std::min(hintRoute_.size(), revealedTo_ + more);
    if (revealedTo_ >= hintRoute_.size()) GameGlobal::instance().isPromptOver = true;
    if (IsFillMode())
        FillPrompt(head - 1, before);
    else
        LinePrompt(head - 1, before);
}

void ClickManager::FillPrompt(std::size_t from, std::size_t before) {
    // The strokes of an earlier hint go: this one draws the way from the path's head.
    for (const ObjectHandle& stroke : hintStrokes_)
        if (engine::SceneObject* o = stroke.Get()) world().Destroy(o);
    hintStrokes_.clear();
    for (const ObjectHandle& cell : _promptObjects)
        if (engine::SceneObject* o = cell.Get()) o->Get<GameClass::AddFillNode>()->IsPrompt = false;
    _promptObjects.clear();
    for (std::size_t k = from; k < revealedTo_; ++k)
        if (engine::SceneObject* cell = view_.Cell(hintRoute_[k])) {
            cell->Get<GameClass::AddFillNode>()->IsPrompt = true;
            _promptObjects.push_back(cell->GetHandle());
        }

    // What earlier hints showed of this way is drawn at once; the new strokes grow in turn.
    const std::size_t fresh = std::max(before, from + 1);
    const int total = static_cast<int>(revealedTo_ - std::min(revealedTo_, fresh));
    const float width = view_.context().strokeWidth;
    int n = 0;
    for (std::size_t k = from + 1; k < revealedTo_; ++k) {
        if (k >= fresh) ++n;
        engine::SceneObject* prev = view_.Cell(hintRoute_[k - 1]);
        engine::SceneObject* cur = view_.Cell(hintRoute_[k]);
        if (!prev || !cur) continue;
        engine::SceneObject* stroke = world().CreateObject(
            GameClass::SegmentName(prev->name, cur->name, "prompt Line"), sceneObject());
        stroke->layer = 9;
        auto* line = stroke->Attach<engine::LineView>();
        line->material = view_.context().resources.lineMat;
        Help::PersonUtlity::SetLine(line, prev->position(), prev->position(), view_.hintColour());
        line->startWidth = line->endWidth = width;
        line->sortingOrder = 6;  // over the cells: one unbroken stroke, whatever their size
        CtrlManager::AddHintCasing(stroke, view_.context().palette.hintCasing);
        if (k < fresh)
            line->SetPosition(1, cur->position());
        else
            Tool::AnimationManager::FillPromptAnimation(line, cur->position(), prev->position(), n,
                                                        total);
        hintStrokes_.push_back(stroke->GetHandle());
    }
    // Nothing to grow: touches come back at once.
    if (total <= 0) ConstDataParameter::Instance().CanPress = true;
}

void ClickManager::LinePrompt(std::size_t from, std::size_t before) {
    // The numbers of an earlier hint go: this one numbers the way from the stroke's end.
    if (engine::SceneObject* holder = view_.nodeHolder())
        for (engine::SceneObject* child : holder->children())
            if (auto* node = child->Get<GameClass::AddLineNode>()) {
                node->ShowList.clear();
                node->ClearTxt();
            }
    // What earlier hints numbered of this way shows at once; the new numbers come in turn.
    std::vector<NodeNumber> numbers;
    int value = 1;
    for (std::size_t k = from; k < revealedTo_; ++k, ++value) {
        engine::SceneObject* node = view_.Node(hintRoute_[k]);
        auto* addLineNode = node ? node->Get<GameClass::AddLineNode>() : nullptr;
        if (!addLineNode) continue;
        addLineNode->ShowList.push_back(value);
        addLineNode->ShowText(value);
        if (k < before && before > from + 1)
            ShowPart(node, 3, true);
        else
            numbers.push_back({hintRoute_[k], value, static_cast<int>(numbers.size())});
    }
    const int releaseIndex = std::min(2, static_cast<int>(numbers.size()) - 1);
    if (releaseIndex < 0) {
        ConstDataParameter::Instance().CanPress = true;
        return;
    }
    engine::Handle<ClickManager> self = HandleOf<ClickManager>();
    for (const NodeNumber& number : numbers) {
        engine::SceneObject* node = view_.Node(number.logicIndex);
        Tool::PoolManager* pool = view_.pool();
        if (!node || !pool) continue;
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
    if (!view_.pool()) ConstDataParameter::Instance().CanPress = true;
}

void ClickManager::OfferTakeBack(bool stuck) {
    if (!stuck) {
        // The search could not tell within its bounds: nothing is claimed.
        engine::log::Warn("hint: no way to finish the board found from here in time");
        if (host)
            host->ShowNotice("No hint from here: try another step.",
                             "这里给不出提示：换一步试试。");
        return;
    }
    const std::vector<int> path = rules_.Path();
    takeBackTo_ = FinishablePrefix(rules_, StoredSolution());
    takeBackPath_ = path;
    if (host)
        host->ShowNotice("Can't finish this way. Hint again to go back.",
                         "这样走不完。再按提示可退回。");
    // The first step that went wrong pulses until the path changes.
    if (*takeBackTo_ < path.size()) {
        const int wrong = path[*takeBackTo_];
        engine::SceneObject* object = IsFillMode() ? view_.Cell(wrong) : view_.Node(wrong);
        if (!object) return;
        wrongMark_ = object->GetHandle();
        const engine::Vec3 base = object->scaleInParent();
        const ObjectHandle handle = object->GetHandle();
        auto pulse = engine::tweens::Value(world(), 0.0f, 1.0f, 0.6f, [handle, base](float k) {
            if (engine::SceneObject* o = handle.Get()) {
                const float s = 1.0f + 0.25f * std::sin(k * 3.14159265f);
                o->SetScaleInParent({base.x * s, base.y * s, base.z});
            }
        });
        pulse->Repeat(4);
        pulse->WhenDone([handle, base] {
            if (engine::SceneObject* o = handle.Get()) o->SetScaleInParent(base);
        });
        pulse->TieTo(object);
    }
}

bool ClickManager::OffersTakeBack() const {
    return takeBackTo_.has_value() && rules_.Path() == takeBackPath_;
}

void ClickManager::TakeBack() {
    if (!OffersTakeBack()) return;
    const std::size_t keep = *takeBackTo_;
    takeBackTo_.reset();
    takeBackPath_.clear();
    if (IsFillMode()) {
        const std::vector<int>& path = rules_.fill().TotalFillList;
        if (keep == 0 || keep >= path.size()) return;
        // A touch back onto the last good cell: the steps after it go, as one undo step.
        Apply({path[keep - 1], false});
        rules_.EndStroke();
        return;
    }
    // The edges after the last good node are taken back one by one, newest first.
    while (rules_.stroke().PointNodes.size() > keep && rules_.stroke().PointNodes.size() > 1 &&
           !rules_.stroke().DrawLineIndex.empty())
        GoBack();
    if (keep == 0) Clear();
}

// Ends one number's animation. Part 0 of the copy goes back to full size and opaque before
// recycling, so the pool's next user does not inherit the animation's last state.
void ClickManager::LinePromptComplete(engine::SceneObject* poolObject,
                                      engine::SceneObject* realObject, int index,
                                      int releaseIndex) {
    if (auto* p0 = GameClass::Part(poolObject, 0)) p0->SetScaleInParent(engine::Vec3::One());
    if (auto* s0 = PartSprite(poolObject, 0)) s0->color = s0->color.WithAlpha(1);
    if (Tool::PoolManager* pool = view_.pool(); pool && poolObject) pool->RecycleObject(poolObject);
    // Part 3 of the real node stays hidden until its own animation is over, and is left alone if
    // an earlier hint already showed it.
    if (realObject && !GameClass::PartShown(realObject, 3)) ShowPart(realObject, 3, true);
    if (index == releaseIndex) ConstDataParameter::Instance().CanPress = true;
}

// Runs once a second in line mode, started by Start. A node with one number gets it written again;
// one with several moves on through CircleShowTxt, but not while its text is empty.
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
