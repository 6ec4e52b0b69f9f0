#pragma once
// Everything needed to make and control tweens.
//
//   auto seq = engine::tweens::NewSequence(world);
//   seq->Then(engine::tweens::Scale(part, 2.0f, 0.4f))
//       .With(engine::tweens::Fade(sprite, 0.2f, 0.4f)->Easing(engine::Ease::Linear));
//   seq->Tag("pulse").Repeat(-1).WhenDone([] { ... });
//   engine::TweenManager::Of(world).Pause("pulse");
//
// Tweens play in the world's Tweens frame phase from the frame after they are made; the
// default easing is out-quad (kDefaultEase). Tweens of an object stop when it is destroyed.
#include "platform/tween/colour_tweens.h"     // IWYU pragma: export
#include "platform/tween/ease.h"              // IWYU pragma: export
#include "platform/tween/sequence.h"          // IWYU pragma: export
#include "platform/tween/transform_tweens.h"  // IWYU pragma: export
#include "platform/tween/tween_manager.h"     // IWYU pragma: export
#include "platform/tween/ui_tweens.h"         // IWYU pragma: export
#include "platform/tween/value_tweens.h"      // IWYU pragma: export
