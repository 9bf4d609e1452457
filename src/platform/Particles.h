// Particle effects: wheel dust, smoke, bursts and confetti. A small
// simulation in game time; the renderer draws the live particles.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"

namespace bb {

class ParticleSystem : public Component {
 public:
  struct Particle {
    Vec2 pos, vel;
    float age = 0, life = 1, size = 0.3f, spin = 0, rotation = 0;
    Color color;
  };

  // Settings.
  std::string sprite;            // picture name; empty draws soft round dots
  bool playOnAwake = true;
  bool loop = true;
  float duration = 5;            // seconds of emission for a non-looping effect
  float rateOverTime = 10;       // particles per second while emitting
  int burstCount = 0;            // particles emitted at once on Play
  Color startColor = Color::White();
  bool randomColors = false;     // confetti: each particle a bright colour
  float startSize = 0.3f, startSpeed = 2, startLifetime = 1;
  float spread = 30;             // degrees around the emit direction
  Vec2 direction{0, 1};
  Vec2 gravity{0, 0};
  float simulationSpeed = 1;
  bool collision = false;        // switched off for wheel dust, kept as a setting
  bool fadeOut = true;
  std::string sortingLayer = "Front";
  int sortingOrder = 0;
  int maxParticles = 300;

  void Play();
  void Stop();                   // stops emitting; live particles finish
  void Clear();
  void Emit(int count);
  bool isPlaying() const { return playing_; }
  bool emissionEnabled = true;   // the emission switch

  const std::vector<Particle>& particles() const { return particles_; }

  void OnEnable() override;
  void Update() override;

 private:
  void EmitFrom(int count, Vec3 origin, float rotationZ);
  void Spawn(Vec3 origin, float rotationZ);
  std::vector<Particle> particles_;
  bool playing_ = false;
  float elapsed_ = 0, carry_ = 0;
};

}  // namespace bb
