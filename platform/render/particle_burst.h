#pragma once
// A burst of particles (the completion effect). The simulation is plain data, updated every
// frame, so that it runs the same with or without a screen; backends only draw `particles()`.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/assets.h"

namespace engine {

struct Particle {
    Vec3 position;
    Vec3 velocity;
    Color color;
    float size = 0.1f;
    float age = 0;
    float lifetime = 1;
};

class ParticleBurst : public ComponentOf<ParticleBurst> {
  public:
    // Emission settings.
    int burstCount = 40;
    float duration = 1.0f;  // how long the system counts as playing after Play
    float startSpeedMin = 2.0f, startSpeedMax = 5.0f;
    float startSizeMin = 0.08f, startSizeMax = 0.2f;
    float lifetimeMin = 0.6f, lifetimeMax = 1.2f;
    float gravity = -4.0f;  // world units per second squared, along y
    std::vector<Color> startColors{Color::White()};
    std::shared_ptr<Sprite> sprite;  // drawn as a disc when empty
    int sortingOrder = 20;
    bool playOnWake = false;

    void Play();
    void Stop();  // stops emitting and clears live particles
    bool isPlaying() const { return playing_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void Wake() override;
    void Update() override;

  private:
    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0;
};

}  // namespace engine
