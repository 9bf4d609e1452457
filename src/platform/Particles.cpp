/*
 * Emits short-lived particles from the owning object's position and moves them in scaled game
 * time. Play restarts the emission clock, Update turns elapsed time into whole particles, and both
 * go through Emit, which enforces the particle limit. Live particles keep moving and ageing after
 * emission stops.
 */
#include "platform/Particles.h"

#include <cmath>

#include "platform/Engine.h"

namespace bb {

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  playing_ = true;
  elapsed_ = 0;
  if (burstCount > 0 && isActiveAndEnabled()) Emit(burstCount);
}

void ParticleSystem::Stop() { playing_ = false; }
void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
  // At maxParticles the rest of the request is dropped, not queued for later.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  Random& rng = random();
  Particle p;
  Vec3 origin = gameObject()->position();
  p.pos = origin.xy();
  float base = std::atan2(direction.y, direction.x) + gameObject()->rotationZ() * kDeg2Rad;
  // spread is the full angle of the cone: 30 gives at most 15 degrees to either side of the base
  // direction.
  float a = base + rng.Range(-spread, spread) * 0.5f * kDeg2Rad;
  float speed = startSpeed * rng.Range(0.6f, 1.2f);
  p.vel = {std::cos(a) * speed, std::sin(a) * speed};
  p.life = startLifetime * rng.Range(0.7f, 1.1f);
  p.size = startSize * rng.Range(0.7f, 1.2f);
  p.spin = rng.Range(-180.0f, 180.0f);
  static const Color kBright[] = {Color::Hex(0xff4d4d), Color::Hex(0xffd23f), Color::Hex(0x3fc1ff),
                                  Color::Hex(0x5ee35e), Color::Hex(0xff7ad9), Color::Hex(0xffa53f)};
  p.color = randomColors ? kBright[rng.Index(6)] : startColor;
  particles_.push_back(p);
}

void ParticleSystem::Update() {
  float dt = time().deltaTime * simulationSpeed;
  if (dt <= 0) return;
  if (playing_) {
    elapsed_ += dt;
    if (!loop && elapsed_ >= duration) playing_ = false;
    if (playing_ && emissionEnabled && rateOverTime > 0) {
      // The fraction left over is carried to the next update, so low rates still emit: 1.6 emits 1
      // and keeps 0.6, then 0.6 + 1.6 = 2.2 emits 2.
      carry_ += rateOverTime * dt;
      int n = static_cast<int>(carry_);
      carry_ -= static_cast<float>(n);
      Emit(n);
    }
  }
  for (auto& p : particles_) {
    p.age += dt;
    p.vel = p.vel + gravity * dt;
    p.pos = p.pos + p.vel * dt;
    p.rotation += p.spin * dt;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
}

}  // namespace bb
