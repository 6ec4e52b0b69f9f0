#include "app/simulated_play.h"

#include "game/screens/screen_services.h"
#include "platform/core/log.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "servicelib/ads/presentation/inter_timing.h"

namespace app {

void SimulatedPlay::Update() {
    // No play while an ad is on screen (the app is in the background) or the ad break screen
    // covers the level.
    if (world().appPaused()) return;
    if (const VantorLib::InterTiming* timing = VantorLib::InterTiming::Instance;
        timing && timing->isAdBreaking())
        return;
    // An offer that fell due with a break that brought an interstitial is made the moment play
    // resumes, before any more play.
    if (offerWaiting_) {
        offerWaiting_ = false;
        if (Offer()) return;
    }
    const double dt = world().clock().frameSeconds();
    const double halfFrame = dt / 2;
    sinceBreak_ += dt;
    sinceOffer_ += dt;
    const bool offerDue = sinceOffer_ + halfFrame >= kOfferSeconds;
    if (offerDue) sinceOffer_ = 0;
    auto& screens = UIManager::ScreenServices::Instance();
    if (sinceBreak_ + halfFrame >= kBreakSeconds) {
        sinceBreak_ = 0;
        ++breaks_;
        if (screens.InterShowTiming && screens.InterShowTiming("Complete")) {
            offerWaiting_ = offerDue;
            return;
        }
    }
    if (offerDue) Offer();
}

bool SimulatedPlay::Offer() {
    ++offers_;
    auto& screens = UIManager::ScreenServices::Instance();
    if (!TakesOffer(offers_) || !screens.ShowADVideo) return false;
    ++taken_;
    engine::Handle<SimulatedPlay> self = HandleOf<SimulatedPlay>();
    screens.ShowADVideo(
        "get 1 hints",
        [self] {
            if (SimulatedPlay* p = self.Get()) ++p->rewards_;
        },
        [self] {
            if (SimulatedPlay* p = self.Get()) ++p->failures_;
        });
    return true;
}

void SimulatedPlay::OnDestroy() {
    engine::log::Info(
        "simulated play: {} ad breaks; {} video offers, {} taken, {} rewarded, {} failed", breaks_,
        offers_, taken_, rewards_, failures_);
}

void AddSimulatedPlay(engine::World& world) {
    engine::SceneObject* player = world.CreateObject("SimulatedPlay");
    world.KeepAcrossSceneLoads(player);
    player->Attach<SimulatedPlay>();
}

}  // namespace app
