// Minimal effects with the timings and callbacks of the play animations (see board_effects.h).
#include "game/play/board_effects.h"

#include "game/level/const_data_parameter.h"
#include "platform/core/world.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tweens.h"

namespace CtrlManager::BoardEffects {

namespace {
using DataManager::ConstData::ConstDataParameter;

// Gives nullptr for a null object or an index past the last child, so callers need no check of
// their own before asking. The index must not be negative.
engine::GameObject* PartOf(engine::GameObject* object, int part) {
    return object && part < object->ChildCount() ? object->GetChild(part) : nullptr;
}

// Keeps the sprite's red, green and blue. A null part, or one without a sprite renderer, is left
// alone.
void SetAlpha(engine::GameObject* part, float alpha) {
    if (!part) return;
    if (auto* s = part->GetComponent<engine::SpriteRenderer>())
        s->color = s->color.WithAlpha(alpha);
}

// Runs `fn` after `seconds` unless the object is gone by then.
void After(engine::GameObject* object, float seconds, std::function<void()> fn) {
    // The tween has no update function and serves purely as a timer; its link to the object is
    // what ends it early.
    auto t = engine::tweens::Value(object->world(), 0.0f, 1.0f, seconds, nullptr);
    t->SetLink(object);
    t->OnComplete(std::move(fn));
}
}  // namespace

// Sets the end state in one go after half a second: part 0 at normal size, part 1 opaque at 1.2,
// part 2 hidden. Part 2 is scaled as well, so it has the right size if it is shown later.
void FillStartAnimation(engine::GameObject* cell) {
    if (!cell) return;
    // The callback holds a handle, not the raw pointer, because the cell may be destroyed during
    // the wait.
    engine::Handle<engine::GameObject> h = cell->GetHandle();
    After(cell, 0.5f, [h] {
        engine::GameObject* c = h.Get();
        if (!c) return;
        if (auto* p0 = PartOf(c, 0)) p0->SetLocalScale(engine::Vec3::One());
        if (auto* p1 = PartOf(c, 1)) {
            p1->SetLocalScale(engine::Vec3::One() * 1.2f);
            SetAlpha(p1, 1.0f);
        }
        if (auto* p2 = PartOf(c, 2)) {
            p2->SetActive(false);
            p2->SetLocalScale(engine::Vec3::One() * 1.2f);
        }
    });
}

// Takes effect at once, without a timer. A null node is accepted because PartOf passes it on as a
// missing part.
void LineStartAnimation(engine::GameObject* node) {
    if (auto* p0 = PartOf(node, 0)) {
        p0->SetLocalScale(engine::Vec3::One());
        SetAlpha(p0, 1.0f);
    }
}

void FillClickAnimation(engine::GameObject* copy, ObjectDone done) {
    if (!copy) return;
    engine::Handle<engine::GameObject> h = copy->GetHandle();
    After(copy, 0.4f, [h, done] {
        if (done && h.Get()) done(h.Get());
    });
}

// Part 0 is restored before done runs, so a done that hands the copy back to a pool returns it at
// full size and opaque.
void FillClickAnimationCallback(engine::GameObject* copy, ObjectDone done) {
    if (auto* p0 = PartOf(copy, 0)) {
        p0->SetLocalScale(engine::Vec3::One());
        SetAlpha(p0, 1.0f);
    }
    if (done && copy) done(copy);
}

// There is one mark that gets moved, so calling this for the next node takes it away from the
// previous one.
void RepeatAnimation(engine::GameObject* mark, engine::GameObject* node) {
    if (!mark || !node) return;
    if (!mark->activeSelf()) mark->SetActive(true);
    mark->SetPosition(node->position());
}

void KillLoop() {}

void FillPromptAnimation(engine::GameObject* stroke, engine::Vec3 target, engine::Vec3 start,
                         int index, int totalTweenCount) {
    if (!stroke) return;
    engine::Handle<engine::GameObject> h = stroke->GetHandle();
    auto t = engine::tweens::Value(stroke->world(), start, target, 0.2f, [h](engine::Vec3 v) {
        if (engine::GameObject* s = h.Get())
            if (auto* line = s->GetComponent<engine::LineRenderer>()) line->SetPosition(1, v);
    });
    t->SetLink(stroke);
    // The index counts from 1 and strokes follow one another without overlap: with three strokes
    // the delays are 0, 0.2 and 0.4 s, and the last ends at 0.6 s.
    t->SetDelay(static_cast<float>(index - 1) * 0.2f);
    t->OnComplete([index, totalTweenCount] {
        // Touches come back when the stroke whose index equals the total has finished, so the
        // caller must number the strokes up to that total.
        if (index == totalTweenCount) ConstDataParameter::Instance().CanPress = true;
    });
}

void LinePromptAnimation(engine::GameObject* copy, engine::GameObject* node, float delay, int index,
                         PromptDone done) {
    if (!copy) return;
    engine::Handle<engine::GameObject> hc = copy->GetHandle();
    engine::Handle<engine::GameObject> hn = node ? node->GetHandle() : nullptr;
    // A delay of 1.6 calls done after 2.1 s. If the copy is gone done does not run, but a node
    // that is gone still reaches it as nullptr, so done must check its second argument.
    After(copy, delay + 0.5f, [hc, hn, index, done] {
        if (done && hc.Get()) done(hc.Get(), hn.Get(), index);
    });
}

void LinePormptCallback(engine::GameObject* copy, engine::GameObject* node, int index,
                        PromptDone done) {
    if (auto* p0 = PartOf(copy, 0)) {
        p0->SetLocalScale(engine::Vec3::One());
        SetAlpha(p0, 1.0f);
    }
    // Unlike FillClickAnimationCallback, this calls done even when the copy is null.
    if (done) done(copy, node, index);
}

}  // namespace CtrlManager::BoardEffects
