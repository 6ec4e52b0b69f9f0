#include "game/board/animation_manager.h"

#include <string>
#include <utility>

#include "game/board/board_palette.h"
#include "game/level/const_data_parameter.h"
#include "game/level/person_utlity.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_rect.h"

namespace Tool {

using engine::GameObject;
using engine::SpriteRenderer;
namespace tweens = engine::tweens;

namespace {

engine::Color PackColour() {
    auto& data = DataManager::ConstData::ConstDataParameter::Instance();
    const int index = data.ColorHexIndex;
    if (index < 0 || index >= static_cast<int>(data.ColorsHexOfBg.size()))
        engine::log::Warn("AnimationManager: no pack colour {}, grey used", index);
    return CtrlManager::CurrentBoardPalette().pack;
}

void GiveInputBack() {
    DataManager::ConstData::ConstDataParameter::Instance().CanPress = true;
}

// Part k of a board object, or null (with a log line) when the object lacks it.
GameObject* Part(GameObject* object, int k) {
    if (!object) return nullptr;
    GameObject* part = object->GetChild(k);
    if (!part) engine::log::Warn("AnimationManager: {} has no part {}", object->name, k);
    return part;
}

SpriteRenderer* SpriteOf(GameObject* part) {
    return part ? part->GetComponent<SpriteRenderer>() : nullptr;
}

void SetScale(GameObject* part, float s) {
    if (part) part->SetLocalScale({s, s, s});
}

void SetAlpha(GameObject* part, float a) {
    if (SpriteRenderer* sprite = SpriteOf(part)) sprite->color.a = a;
}

void SetColour(GameObject* part, engine::Color c) {
    if (SpriteRenderer* sprite = SpriteOf(part)) sprite->color = c;
}

// The part's scale to `scale` together with its alpha to `alpha`, as one sequence.
std::shared_ptr<engine::Sequence> ScaleAndFade(GameObject* part, float scale, float alpha,
                                               float seconds) {
    auto seq = tweens::NewSequence(part->world());
    seq->Append(tweens::Scale(part, scale, seconds))
        .Join(tweens::Fade(SpriteOf(part), alpha, seconds));
    return seq;
}

}  // namespace

void AnimationManager::SkipAnimation(engine::Vec3 startPos, float targetX, GameObject* moveObject) {
    if (!moveObject) return;
    // An interface item is placed by its rect transform, a scene object by its local position.
    if (auto* rect = moveObject->GetComponent<engine::LayoutRect>()) {
        rect->anchorOffset = startPos.xy();
        tweens::AnchorPosX(rect, targetX, 0.25f);
        return;
    }
    moveObject->SetLocalPosition(startPos);
    tweens::LocalMoveX(moveObject, targetX, 0.25f);
}

void AnimationManager::FillStartAnimation(GameObject* startObject) {
    GameObject* face = Part(startObject, 1);
    GameObject* marker = Part(startObject, 2);
    if (!face || !marker) return;
    auto seq = tweens::NewSequence(startObject->world());
    seq->Append(tweens::Scale(face, 1.2f, 0.45f))
        .Join(tweens::Scale(marker, 1.6f, 0.5f))
        .Join(tweens::Fade(SpriteOf(marker), 0.2f, 0.5f));
    seq->SetLink(startObject);
    engine::Handle<GameObject> cell = startObject->GetHandle();
    seq->OnComplete([cell] { FillComplete(cell.Get()); });
}

void AnimationManager::FillComplete(GameObject* object) {
    if (!object) return;
    SetScale(Part(object, 0), 1);
    SetScale(Part(object, 1), 1.2f);
    if (GameObject* marker = Part(object, 2)) {
        marker->SetActive(false);
        SetScale(marker, 1.2f);
    }
    SetAlpha(Part(object, 1), 1);
}

void AnimationManager::LineStartAnimation(GameObject* nodeObject) {
    LineStartAnimation(nodeObject, PackColour());
}

void AnimationManager::LineStartAnimation(GameObject* nodeObject, engine::Color colour) {
    GameObject* circle = Part(nodeObject, 0);
    if (!circle) return;
    SetColour(circle, colour.WithAlpha(0));
    SetScale(circle, 0);
    ScaleAndFade(circle, 1, 1, 0.35f);
}

void AnimationManager::FillClickAnimation(GameObject* clickObject,
                                          OnFillClickComplete fillClickCallBack) {
    FillClickAnimation(clickObject, PackColour(), std::move(fillClickCallBack));
}

void AnimationManager::FillClickAnimation(GameObject* clickObject, engine::Color colour,
                                          OnFillClickComplete fillClickCallBack) {
    GameObject* circle = Part(clickObject, 0);
    if (!circle) return;
    SetColour(circle, colour);
    auto seq = ScaleAndFade(circle, 2, 0.2f, 0.4f);
    seq->SetLink(clickObject);
    if (fillClickCallBack) {
        engine::Handle<GameObject> copy = clickObject->GetHandle();
        seq->OnComplete([copy, fillClickCallBack] { fillClickCallBack(copy.Get()); });
    }
}

void AnimationManager::FillClickAnimationCallback(GameObject* clickObject,
                                                  OnFillClickComplete fillClickComplete) {
    GameObject* circle = Part(clickObject, 0);
    SetScale(circle, 1);
    SetAlpha(circle, 1);
    if (fillClickComplete) fillClickComplete(clickObject);
}

void AnimationManager::FillFinishAnimation(GameObject* fill,
                                           OnFillFinishComplete onFillFinishComplete) {
    if (GameObject* marker = Part(fill, 2)) {
        marker->SetActive(true);
        SetScale(marker, 1.2f);
        SetColour(marker, PackColour());
        ScaleAndFade(marker, 2.5f, 0, 0.7f);
    }
    // At once, as the burst starts, not when it ends.
    if (onFillFinishComplete) onFillFinishComplete();
}

void AnimationManager::LineClickAnimation(GameObject* clickObject,
                                          OnLineClickComplete lineClickComplete) {
    GameObject* circle = Part(clickObject, 0);
    if (!circle) return;
    auto seq = ScaleAndFade(circle, 3, 0.2f, 0.4f);
    seq->SetLink(clickObject);
    if (lineClickComplete) {
        engine::Handle<GameObject> object = clickObject->GetHandle();
        seq->OnComplete([object, lineClickComplete] { lineClickComplete(object.Get()); });
    }
}

void AnimationManager::LineClickComplete(GameObject* clickObject,
                                         OnLineClickComplete lineClickComplete) {
    GameObject* circle = Part(clickObject, 0);
    SetScale(circle, 1);
    SetAlpha(circle, 1);
    if (lineClickComplete) lineClickComplete(clickObject);
}

void AnimationManager::RepeatAnimation(GameObject* moveObject, GameObject* posObject) {
    if (!moveObject) return;
    engine::TweenManager& manager = engine::TweenManager::Of(moveObject->world());
    if (!moveObject->activeFlag()) moveObject->SetActive(true);
    if (manager.IsTweening(LoopId)) {
        manager.Play(LoopId);
        if (posObject) moveObject->SetPosition(posObject->position());
        return;
    }
    GameObject* circle = Part(moveObject, 0);
    if (!circle) return;
    // Made once, for this mark; it lives until it is killed or the mark is destroyed.
    auto seq = ScaleAndFade(circle, 2, 0.2f, 1);
    engine::Handle<GameObject> mark = moveObject->GetHandle();
    seq->SetLoops(-1).SetId(LoopId).SetLink(moveObject);
    seq->OnUpdate([mark] {
        if (GameObject* m = mark.Get(); m && !m->activeFlag()) m->SetActive(true);
    });
}

void AnimationManager::KillLoop() {
    if (engine::World* world = engine::World::Current()) KillLoop(*world);
}

void AnimationManager::KillLoop(engine::World& world) {
    engine::TweenManager* manager = engine::TweenManager::Find(world);
    if (manager && manager->IsTweening(LoopId, true)) manager->Pause(LoopId);
}

void AnimationManager::FillPromptAnimation(engine::LineRenderer* line, engine::Vec3 target,
                                           engine::Vec3 start, int index, int totalTweenCount) {
    if (!line || !line->gameObject()) return;
    engine::Handle<engine::LineRenderer> segment = line->HandleOf<engine::LineRenderer>();
    auto t = tweens::Value(line->gameObject()->world(), start, target, 0.2f,
                           [segment](engine::Vec3 v) { OnUpdate(segment.Get(), v); });
    t->SetDelay(static_cast<float>(index - 1) * 0.2f)
        .SetLink(line)
        .OnComplete([totalTweenCount, index] { OnComplete(totalTweenCount, index); });
}

void AnimationManager::OnUpdate(engine::LineRenderer* line, engine::Vec3 change) {
    if (line) line->SetPosition(1, change);
}

void AnimationManager::OnComplete(int tweenCount, int index) {
    if (index == tweenCount) GiveInputBack();
}

void AnimationManager::LinePromptAnimation(GameObject* poolObject, GameObject* realObject,
                                           float delay, int index,
                                           OnLinePromptComplete linePromptComplete) {
    GameObject* circle = Part(poolObject, 0);
    if (!circle) return;
    auto seq = ScaleAndFade(circle, 2, 0.5f, 0.5f);
    seq->SetDelay(delay).SetLink(poolObject);
    if (!linePromptComplete) return;
    seq->SetLink(realObject);
    engine::Handle<GameObject> copy = poolObject->GetHandle();
    engine::Handle<GameObject> real = realObject ? realObject->GetHandle() : nullptr;
    seq->OnComplete([copy, real, index, linePromptComplete] {
        linePromptComplete(copy.Get(), real.Get(), index);
    });
}

void AnimationManager::LinePormptCallback(GameObject* poolObject, GameObject* realObject, int index,
                                          OnLinePromptComplete linePromptComplete) {
    GameObject* circle = Part(poolObject, 0);
    SetScale(circle, 1);
    SetAlpha(circle, 1);
    if (linePromptComplete) linePromptComplete(poolObject, realObject, index);
}

void AnimationManager::PassAnimation(GameObject* starObject) {
    if (!starObject) return;
    auto seq = tweens::NewSequence(starObject->world());
    seq->Append(tweens::Fade(starObject->GetComponent<engine::Image>(), 1, 0.2f))
        .Join(tweens::Scale(starObject, 1, 0.2f)->SetEase(engine::Ease::Linear));
}

}  // namespace Tool
