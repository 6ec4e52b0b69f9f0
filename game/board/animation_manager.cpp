/*
 * Builds the board's short effects as tweens on child objects picked by index, and passes control
 * on through callbacks. An effect usually looks up its child with Part, sets the starting look,
 * and lets ScaleAndFade change scale and alpha together. Callbacks that run at the end of a tween
 * hold handles instead of pointers, so an object destroyed meanwhile reaches them as null. The
 * class keeps no state itself: the pulsing mark is found again by its tween id in the world's
 * TweenManager, and input is given back through the shared ConstDataParameter.
 */
#include "game/board/animation_manager.h"

#include <string>
#include <utility>

#include "game/board/board_palette.h"
#include "game/level/const_data_parameter.h"
#include "game/level/person_utlity.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/sprite_view.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"

namespace Tool {

using engine::SceneObject;
using engine::SpriteView;
namespace tweens = engine::tweens;

namespace {

// The index is checked for the log line only; the colour comes from the current board palette in
// both cases. With a table of nine, 0 to 8 pass quietly, while -1 and 9 are logged.
engine::Color PackColour() {
    auto& data = DataManager::ConstData::ConstDataParameter::Instance();
    const int index = data.ColorHexIndex;
    if (index < 0 || index >= static_cast<int>(data.ColorsHexOfBg.size()))
        engine::log::Warn("AnimationManager: no pack colour {}, grey used", index);
    return CtrlManager::CurrentBoardPalette().pack;
}

// Called from OnComplete alone, when the last hint segment has ended.
void GiveInputBack() {
    DataManager::ConstData::ConstDataParameter::Instance().CanPress = true;
}

// Part k of a board object, or null (with a log line) when the object lacks it.
SceneObject* Part(SceneObject* object, int k) {
    // A null object, such as one from a handle whose target is gone, returns quietly; only a
    // missing child is worth a log line.
    if (!object) return nullptr;
    SceneObject* part = object->GetChild(k);
    if (!part) engine::log::Warn("AnimationManager: {} has no part {}", object->name, k);
    return part;
}

// Null in, null out: this lets the setters below take the result of Part without a check of their
// own.
SpriteView* SpriteOf(SceneObject* part) {
    return part ? part->Get<SpriteView>() : nullptr;
}

void SetScale(SceneObject* part, float s) {
    if (part) part->SetScaleInParent({s, s, s});
}

void SetAlpha(SceneObject* part, float a) {
    if (SpriteView* sprite = SpriteOf(part)) sprite->color.a = a;
}

// Replaces the alpha along with the colour, unlike SetAlpha, which leaves red, green and blue
// alone.
void SetColour(SceneObject* part, engine::Color c) {
    if (SpriteView* sprite = SpriteOf(part)) sprite->color = c;
}

// The part's scale to `scale` together with its alpha to `alpha`, as one sequence.
std::shared_ptr<engine::Sequence> ScaleAndFade(SceneObject* part, float scale, float alpha,
                                               float seconds) {
    // The part must not be null here, as its world is read at once; callers test it first.
    auto seq = tweens::NewSequence(part->world());
    // Both tweens start together and last equally long, so the sequence ends as both reach their
    // targets.
    seq->Then(tweens::Scale(part, scale, seconds))
        .With(tweens::Fade(SpriteOf(part), alpha, seconds));
    return seq;
}

}  // namespace

void AnimationManager::SkipAnimation(engine::Vec3 startPos, float targetX,
                                     SceneObject* moveObject) {
    if (!moveObject) return;
    // An interface item is placed by its rect transform, a scene object by its local position.
    if (auto* rect = moveObject->Get<engine::LayoutRect>()) {
        // Only x and y of startPos apply to an interface item; the tween then changes x and leaves
        // y as set here.
        rect->anchorOffset = startPos.xy();
        tweens::AnchorPosX(rect, targetX, 0.25f);
        return;
    }
    moveObject->SetPositionInParent(startPos);
    tweens::LocalMoveX(moveObject, targetX, 0.25f);
}

void AnimationManager::FillStartAnimation(SceneObject* startObject) {
    SceneObject* face = Part(startObject, 1);
    SceneObject* marker = Part(startObject, 2);
    // Both parts are needed: if one is missing, no tween is made and FillComplete is not run from
    // here.
    if (!face || !marker) return;
    auto seq = tweens::NewSequence(startObject->world());
    // The face is done at 0.45 s and the marker at 0.5 s, so the sequence, and with it
    // FillComplete, waits for the marker.
    seq->Then(tweens::Scale(face, 1.2f, 0.45f))
        .With(tweens::Scale(marker, 1.6f, 0.5f))
        .With(tweens::Fade(SpriteOf(marker), 0.2f, 0.5f));
    seq->TieTo(startObject);
    engine::Handle<SceneObject> cell = startObject->GetHandle();
    seq->WhenDone([cell] { FillComplete(cell.Get()); });
}

void AnimationManager::FillComplete(SceneObject* object) {
    if (!object) return;
    SetScale(Part(object, 0), 1);
    SetScale(Part(object, 1), 1.2f);
    if (SceneObject* marker = Part(object, 2)) {
        // Hidden with the alpha the fade left, 0.2; FillFinishAnimation sets the colour anew
        // before the marker is used again.
        marker->SetActiveFlag(false);
        SetScale(marker, 1.2f);
    }
    SetAlpha(Part(object, 1), 1);
}

void AnimationManager::LineStartAnimation(SceneObject* nodeObject) {
    LineStartAnimation(nodeObject, PackColour());
}

void AnimationManager::LineStartAnimation(SceneObject* nodeObject, engine::Color colour) {
    SceneObject* circle = Part(nodeObject, 0);
    if (!circle) return;
    // Transparent and at scale 0 before the tween starts, so the circle does not flash at its old
    // look. The fade then moves alpha alone, which keeps the colour set here.
    SetColour(circle, colour.WithAlpha(0));
    SetScale(circle, 0);
    ScaleAndFade(circle, 1, 1, 0.35f);
}

void AnimationManager::FillClickAnimation(SceneObject* clickObject,
                                          OnFillClickComplete fillClickCallBack) {
    FillClickAnimation(clickObject, PackColour(), std::move(fillClickCallBack));
}

void AnimationManager::FillClickAnimation(SceneObject* clickObject, engine::Color colour,
                                          OnFillClickComplete fillClickCallBack) {
    SceneObject* circle = Part(clickObject, 0);
    if (!circle) return;
    // Setting the whole colour also renews the starting alpha, which an earlier run on the same
    // copy left at 0.2. The scale is not renewed here: that is the work of
    // FillClickAnimationCallback.
    SetColour(circle, colour);
    auto seq = ScaleAndFade(circle, 2, 0.2f, 0.4f);
    seq->TieTo(clickObject);
    if (fillClickCallBack) {
        engine::Handle<SceneObject> copy = clickObject->GetHandle();
        seq->WhenDone([copy, fillClickCallBack] { fillClickCallBack(copy.Get()); });
    }
}

void AnimationManager::FillClickAnimationCallback(SceneObject* clickObject,
                                                  OnFillClickComplete fillClickComplete) {
    SceneObject* circle = Part(clickObject, 0);
    SetScale(circle, 1);
    SetAlpha(circle, 1);
    if (fillClickComplete) fillClickComplete(clickObject);
}

void AnimationManager::FillFinishAnimation(SceneObject* fill,
                                           OnFillFinishComplete onFillFinishComplete) {
    // FillComplete switched the marker off, so it has to be made active before the burst can be
    // seen. A missing marker drops the burst but not the callback below.
    if (SceneObject* marker = Part(fill, 2)) {
        marker->SetActiveFlag(true);
        SetScale(marker, 1.2f);
        SetColour(marker, PackColour());
        ScaleAndFade(marker, 2.5f, 0, 0.7f);
    }
    // At once, as the burst starts, not when it ends.
    if (onFillFinishComplete) onFillFinishComplete();
}

void AnimationManager::LineClickAnimation(SceneObject* clickObject,
                                          OnLineClickComplete lineClickComplete) {
    SceneObject* circle = Part(clickObject, 0);
    if (!circle) return;
    // Starts from whatever scale and alpha the circle has. A copy still at 3 and 0.2 would show no
    // change, which is why LineClickComplete puts both back to 1.
    auto seq = ScaleAndFade(circle, 3, 0.2f, 0.4f);
    seq->TieTo(clickObject);
    if (lineClickComplete) {
        engine::Handle<SceneObject> object = clickObject->GetHandle();
        seq->WhenDone([object, lineClickComplete] { lineClickComplete(object.Get()); });
    }
}

void AnimationManager::LineClickComplete(SceneObject* clickObject,
                                         OnLineClickComplete lineClickComplete) {
    // If the copy is gone, Part gives null, both setters do nothing, and the callback still runs
    // with a null object.
    SceneObject* circle = Part(clickObject, 0);
    SetScale(circle, 1);
    SetAlpha(circle, 1);
    if (lineClickComplete) lineClickComplete(clickObject);
}

void AnimationManager::RepeatAnimation(SceneObject* moveObject, SceneObject* posObject) {
    if (!moveObject) return;
    engine::TweenManager& manager = engine::TweenManager::Of(moveObject->world());
    if (!moveObject->activeFlag()) moveObject->SetActiveFlag(true);
    // A paused pulse counts as existing too, so after KillLoop this path resumes it and no second
    // one is made under the same id.
    if (manager.IsTweening(LoopId)) {
        manager.Play(LoopId);
        // posObject matters only on this path; the call that first makes the pulse leaves the mark
        // where it stands.
        if (posObject) moveObject->SetPosition(posObject->position());
        return;
    }
    SceneObject* circle = Part(moveObject, 0);
    if (!circle) return;
    // Made once, for this mark; it lives until it is killed or the mark is destroyed.
    auto seq = ScaleAndFade(circle, 2, 0.2f, 1);
    engine::Handle<SceneObject> mark = moveObject->GetHandle();
    seq->Repeat(-1).Tag(LoopId).TieTo(moveObject);
    // While the pulse plays, a hidden mark is switched on again at the next update. To hide it for
    // good, pause the pulse with KillLoop first.
    seq->OnUpdate([mark] {
        if (SceneObject* m = mark.Get(); m && !m->activeFlag()) m->SetActiveFlag(true);
    });
}

void AnimationManager::KillLoop() {
    // With no current world this does nothing; callers outside a step use the overload that names
    // the world.
    if (engine::World* world = engine::World::Current()) KillLoop(*world);
}

void AnimationManager::KillLoop(engine::World& world) {
    engine::TweenManager* manager = engine::TweenManager::Find(world);
    // A world that has no tween manager has no pulse to pause.
    if (manager && manager->IsTweening(LoopId, true)) manager->Pause(LoopId);
}

void AnimationManager::FillPromptAnimation(engine::LineView* line, engine::Vec3 target,
                                           engine::Vec3 start, int index, int totalTweenCount) {
    if (!line || !line->sceneObject()) return;
    engine::Handle<engine::LineView> segment = line->HandleOf<engine::LineView>();
    auto t = tweens::Value(line->sceneObject()->world(), start, target, 0.2f,
                           [segment](engine::Vec3 v) { OnUpdate(segment.Get(), v); });
    // Indices count from 1: segment 1 starts at once, and segment 3 waits 0.4 s and ends at 0.6 s,
    // just as segment 4 begins. The strokes therefore grow one after another.
    t->StartAfter(static_cast<float>(index - 1) * 0.2f)
        .TieTo(line)
        .WhenDone([totalTweenCount, index] { OnComplete(totalTweenCount, index); });
}

void AnimationManager::OnUpdate(engine::LineView* line, engine::Vec3 change) {
    // Only the far end moves; point 0 must already lie at the segment's start.
    if (line) line->SetPosition(1, change);
}

void AnimationManager::OnComplete(int tweenCount, int index) {
    // With four segments, 1 to 3 pass without effect and 4 returns the input. Counting from 0
    // would never reach the total.
    if (index == tweenCount) GiveInputBack();
}

void AnimationManager::LinePromptAnimation(SceneObject* poolObject, SceneObject* realObject,
                                           float delay, int index,
                                           OnLinePromptComplete linePromptComplete) {
    SceneObject* circle = Part(poolObject, 0);
    if (!circle) return;
    auto seq = ScaleAndFade(circle, 2, 0.5f, 0.5f);
    seq->StartAfter(delay).TieTo(poolObject);
    if (!linePromptComplete) return;
    // The real node is of use only to the callback, so the sequence is tied to it only when there
    // is one.
    seq->TieTo(realObject);
    engine::Handle<SceneObject> copy = poolObject->GetHandle();
    engine::Handle<SceneObject> real = realObject ? realObject->GetHandle() : nullptr;
    seq->WhenDone([copy, real, index, linePromptComplete] {
        linePromptComplete(copy.Get(), real.Get(), index);
    });
}

void AnimationManager::LinePormptCallback(SceneObject* poolObject, SceneObject* realObject,
                                          int index, OnLinePromptComplete linePromptComplete) {
    // The copy's look is restored before the callback, which may then hand the copy on ready for
    // its next use.
    SceneObject* circle = Part(poolObject, 0);
    SetScale(circle, 1);
    SetAlpha(circle, 1);
    if (linePromptComplete) linePromptComplete(poolObject, realObject, index);
}

void AnimationManager::PassAnimation(SceneObject* starObject) {
    if (!starObject) return;
    // Only the end values are given: the star must already be larger than 1 and transparent for
    // the effect to show. The linear easing applies to the scale, while the fade keeps the
    // default.
    auto seq = tweens::NewSequence(starObject->world());
    seq->Then(tweens::Fade(starObject->Get<engine::Image>(), 1, 0.2f))
        .With(tweens::Scale(starObject, 1, 0.2f)->Easing(engine::Ease::Linear));
}

}  // namespace Tool
