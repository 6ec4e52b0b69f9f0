/*
 * Counts play time on two separate clocks and, when one runs full, calls the screens' hook for an
 * ad break or a rewarded video. A hook may be unset; the break or offer is counted all the same.
 */
#include "app/simulated_play.h"

#include "game/screens/screen_services.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace app {

void SimulatedPlay::Update() {
    // Play time stands still while the app is in the background (an ad on screen).
    if (world().appPaused()) return;
    const float dt = world().clock().frameSeconds();
    sinceBreak_ += dt;
    sinceVideo_ += dt;
    auto& screens = UIManager::ScreenServices::Instance();
    if (sinceBreak_ >= kBreakSeconds) {
        // Starting again from zero drops the overshoot: reaching 10.02 s does not shorten the next
        // interval.
        sinceBreak_ = 0;
        ++breaks_;
        if (screens.InterShowTiming) screens.InterShowTiming("Complete");
    }
    if (sinceVideo_ >= kVideoSeconds) {
        sinceVideo_ = 0;
        ++offers_;
        if (!screens.ShowADVideo) return;
        // The answer may come after this component is gone, so the callbacks hold a handle and
        // count only if it still resolves.
        engine::Handle<SimulatedPlay> self = HandleOf<SimulatedPlay>();
        screens.ShowADVideo(
            "get 1 hints",
            [self] {
                if (SimulatedPlay* p = self.Get()) ++p->rewards_;
            },
            [self] {
                if (SimulatedPlay* p = self.Get()) ++p->failures_;
            });
    }
}

void SimulatedPlay::OnDestroy() {
    engine::log::Info("simulated play: {} ad breaks; {} video offers, {} rewarded, {} failed",
                      breaks_, offers_, rewards_, failures_);
}

void AddSimulatedPlay(engine::World& world) {
    engine::SceneObject* player = world.CreateObject("SimulatedPlay");
    world.KeepAcrossSceneLoads(player);
    player->Attach<SimulatedPlay>();
}

}  // namespace app
