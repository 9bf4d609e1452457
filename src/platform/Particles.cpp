/*
 * Emits particles and moves them until their age reaches their life. Play restarts the clock and
 * may emit a burst; Update adds the steady stream, then ages and moves the whole list, new ones
 * included. Stop ends only the stream, so particles already out fly on until they expire or Clear
 * drops them.
 */
#include "platform/Particles.h"

#include <cmath>

#include "platform/DrawnPoses.h"
#include "platform/Engine.h"

namespace bb {

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

// Particles still flying and the fraction in carry_ survive a restart.
void ParticleSystem::Play() {
  playing_ = true;
  elapsed_ = 0;
  if (burstCount > 0 && isActiveAndEnabled()) Emit(burstCount);
}

void ParticleSystem::Stop() { playing_ = false; }
void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) { EmitFrom(count, gameObject()->position(), gameObject()->rotationZ()); }

void ParticleSystem::EmitFrom(int count, Vec3 origin, float rotationZ) {
  // Once maxParticles are alive, the rest of the request is dropped, not queued.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) Spawn(origin, rotationZ);
}

void ParticleSystem::Spawn(Vec3 origin, float rotationZ) {
  Random& rng = random();
  Particle p;
  p.pos = origin.xy();
  float base = std::atan2(direction.y, direction.x) + rotationZ * kDeg2Rad;
  // spread is the full angle: 30 gives up to 15 degrees either side.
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
    // Tested before emitting, so the step that reaches duration adds nothing to the stream.
    if (!loop && elapsed_ >= duration) playing_ = false;
    if (playing_ && emissionEnabled && rateOverTime > 0) {
      // The fraction waits for later frames: 8 a second at dt 0.0625 adds 0.5, so one particle
      // leaves every second frame.
      carry_ += rateOverTime * dt;
      int n = static_cast<int>(carry_);
      carry_ -= static_cast<float>(n);
      // Particles are pictures only: the steady stream starts where the
      // emitter is drawn this frame (between its body's last two steps), so
      // a moving car's smoke leaves its exhaust as drawn.
      if (n > 0) {
        const DrawnPlace from = WhereDrawn(engine(), *gameObject());
        EmitFrom(n, from.position, from.rotationZ);
      }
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
