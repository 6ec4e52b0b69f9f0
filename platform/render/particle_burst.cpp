/*
 * Simulates particles step by step: Play adds a burst at the object's position, and Update moves,
 * fades and removes the particles each frame. Playing again adds to the particles still alive and
 * restarts the elapsed time, while Stop removes them at once.
 */
#include "platform/render/particle_burst.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace engine {

void ParticleBurst::Wake() {
    if (playOnWake) Play();
}

void ParticleBurst::Play() {
    playing_ = true;
    elapsed_ = 0;
    Random& rnd = world().random();
    Vec3 origin = sceneObject()->position();
    for (int i = 0; i < burstCount; ++i) {
        float angle = rnd.Range(0.0f, 2.0f * 3.14159265f);
        float speed = rnd.Range(startSpeedMin, startSpeedMax);
        Particle p;
        p.position = origin;
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed, 0};
        p.size = rnd.Range(startSizeMin, startSizeMax);
        p.lifetime = rnd.Range(lifetimeMin, lifetimeMax);
        p.color = startColors.empty() ? Color::White()
                                      : startColors[static_cast<std::size_t>(
                                            rnd.Range(0, static_cast<int>(startColors.size())))];
        particles_.push_back(p);
    }
}

void ParticleBurst::Stop() {
    playing_ = false;
    particles_.clear();
}

void ParticleBurst::Update() {
    float dt = world().clock().frameSeconds();
    // Tested before the expired particles are erased, so the frame that removes the last one still
    // marks the picture.
    if (playing_ || !particles_.empty()) world().MarkPictureChanged();
    if (playing_) {
        elapsed_ += dt;
        if (elapsed_ >= duration && particles_.empty()) playing_ = false;
    }
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y += gravity * dt;
        p.position = p.position + p.velocity * dt;
        // Fades linearly with age: 0.3 s into a lifetime of 1.2 s gives 1 - 0.25 = 0.75.
        p.color.a = std::clamp(1.0f - p.age / p.lifetime, 0.0f, 1.0f);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Playing ends once the duration has passed and no particle is left; testing after the removal
    // ends it in that same frame.
    if (playing_ && elapsed_ >= duration && particles_.empty()) playing_ = false;
}

}  // namespace engine
