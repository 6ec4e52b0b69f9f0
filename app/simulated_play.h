#pragma once
// A stand-in player for headless runs of the services library: at the game's own seams it
// reaches an ad break every ten seconds of play (as finishing levels does) and takes a
// rewarded-video offer every minute, and at the end it logs what it got.
#include "platform/core/component.h"

namespace app {

class SimulatedPlay : public engine::ComponentOf<SimulatedPlay> {
  public:
    static constexpr float kBreakSeconds = 10.0f;
    static constexpr float kVideoSeconds = 60.0f;

    void Update() override;
    void OnDestroy() override;

  private:
    float sinceBreak_ = 0;
    float sinceVideo_ = 0;
    int breaks_ = 0, offers_ = 0, rewards_ = 0, failures_ = 0;
};

// Adds the stand-in player to the world (kept across scene loads).
void AddSimulatedPlay(engine::World& world);

}  // namespace app
