/*
 * Animates a tip each time it is enabled. PoptipMove raises it, as an interface element or a world
 * object, then puts it back and switches it off; PoptipAlfa fades the text and makes it opaque
 * again on disable.
 */
#include "servicelib/promo/poptip.h"

#include "platform/core/scene_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/text.h"

namespace VantorLib {

namespace {
constexpr float kRiseSeconds = 2.0f;
constexpr float kFadeSeconds = 1.0f;
}  // namespace

void PoptipMove::OnEnable() {
    engine::SceneObject* tip = sceneObject();
    if (auto* rect = tip->Get<engine::LayoutRect>()) {
        backupPos = {rect->anchorOffset.x, rect->anchorOffset.y, 0};
        engine::Handle<engine::SceneObject> h = tip->GetHandle();
        const engine::Vec2 home = rect->anchorOffset;
        engine::tweens::AnchorPosY(rect, home.y + InterfaceRise, kRiseSeconds)
            ->Easing(engine::Ease::InSine)
            .WhenDone([h, home] {
                engine::SceneObject* o = h.Get();
                if (!o) return;
                // Put back before hiding, because the next OnEnable takes the current place as
                // home: a tip left at 70 instead of 10 would rise to 130 next time.
                if (auto* r = o->Get<engine::LayoutRect>()) r->anchorOffset = home;
                o->SetActiveFlag(false);
            });
        return;
    }
    backupPos = tip->position();
    engine::Handle<engine::SceneObject> h = tip->GetHandle();
    const engine::Vec3 home = backupPos;
    engine::tweens::Move(tip, {home.x, home.y + 3.0f, home.z}, kRiseSeconds)
        ->Easing(engine::Ease::InSine)
        .WhenDone([h, home] {
            // The tip may be gone when the tween ends, so it is reached through its handle.
            if (engine::SceneObject* o = h.Get()) {
                o->SetPosition(home);
                o->SetActiveFlag(false);
            }
        });
}

void PoptipAlfa::OnEnable() {
    if (auto* text = sceneObject()->Get<engine::Text>())
        engine::tweens::Fade(text, 0.0f, kFadeSeconds)->Easing(engine::Ease::InSine);
}

void PoptipAlfa::OnDisable() {
    // Undoes the fade, which ends at alpha 0, so the next showing starts with visible text.
    if (auto* text = sceneObject()->Get<engine::Text>()) text->color.a = 1.0f;
}

}  // namespace VantorLib
