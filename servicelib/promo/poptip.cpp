#include "servicelib/promo/poptip.h"

#include "platform/core/game_object.h"
#include "platform/tween/tweens.h"
#include "platform/ui/layout_rect.h"
#include "platform/ui/text.h"

namespace VantorLib {

namespace {
constexpr float kRiseSeconds = 2.0f;
constexpr float kFadeSeconds = 1.0f;
}  // namespace

void PoptipMove::OnEnable() {
    engine::GameObject* tip = gameObject();
    if (auto* rect = tip->GetComponent<engine::LayoutRect>()) {
        backupPos = {rect->anchorOffset.x, rect->anchorOffset.y, 0};
        engine::Handle<engine::GameObject> h = tip->GetHandle();
        const engine::Vec2 home = rect->anchorOffset;
        engine::tweens::AnchorPosY(rect, home.y + InterfaceRise, kRiseSeconds)
            ->SetEase(engine::Ease::InSine)
            .OnComplete([h, home] {
                engine::GameObject* o = h.Get();
                if (!o) return;
                if (auto* r = o->GetComponent<engine::LayoutRect>()) r->anchorOffset = home;
                o->SetActive(false);
            });
        return;
    }
    backupPos = tip->position();
    engine::Handle<engine::GameObject> h = tip->GetHandle();
    const engine::Vec3 home = backupPos;
    engine::tweens::Move(tip, {home.x, home.y + 3.0f, home.z}, kRiseSeconds)
        ->SetEase(engine::Ease::InSine)
        .OnComplete([h, home] {
            if (engine::GameObject* o = h.Get()) {
                o->SetPosition(home);
                o->SetActive(false);
            }
        });
}

void PoptipAlfa::OnEnable() {
    if (auto* text = gameObject()->GetComponent<engine::Text>())
        engine::tweens::Fade(text, 0.0f, kFadeSeconds)->SetEase(engine::Ease::InSine);
}

void PoptipAlfa::OnDisable() {
    if (auto* text = gameObject()->GetComponent<engine::Text>()) text->color.a = 1.0f;
}

}  // namespace VantorLib
