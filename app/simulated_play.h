#pragma once
// A stand-in player for headless runs of the services library: at the game's own seams it
// reaches an ad break every ten seconds of play (as finishing levels does) and is offered a
// rewarded video every minute of play, of which it takes one in five (the first, the sixth,
// ...) and lets the others go by, as most players do; at the end it logs what it got.
// Play time stands still while a full-screen ad or the ad break screen is up: nobody plays a
// level behind them.
#include "platform/core/component.h"

namespace app {

class SimulatedPlay : public engine::ComponentOf<SimulatedPlay> {
  public:
    static constexpr double kBreakSeconds = 10;
    static constexpr double kOfferSeconds = 60;
    static constexpr int kTakesOneOfferIn = 5;

    // Whether the player takes the offer of this number (1 for the first).
    static bool TakesOffer(int offer) { return offer % kTakesOneOfferIn == 1 % kTakesOneOfferIn; }

    void Update() override;
    void OnDestroy() override;

  private:
    // Makes the next video offer; true when the player takes it.
    bool Offer();

    // Play seconds since the last break and the last offer. Frames are summed in double and an
    // event is due within half a frame of its time, so 600 frames of 1/60 s make a break.
    double sinceBreak_ = 0;
    double sinceOffer_ = 0;
    bool offerWaiting_ = false;
    int breaks_ = 0, offers_ = 0, taken_ = 0, rewards_ = 0, failures_ = 0;
};

// Adds the stand-in player to the world (kept across scene loads).
void AddSimulatedPlay(engine::World& world);

}  // namespace app
