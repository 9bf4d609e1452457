// Restarts its particle effect from the beginning every period.
#pragma once

#include "platform/Component.h"

namespace bb {

class ParticleSystem;

class ParticlePeriod : public Component {
 public:
  bool ParticleActiveNow = false;
  float PeriodTime = 0;  // 0: the effect's own duration
  Ref<ParticleSystem> mainModule;

  void Start() override;
  void Update() override;

 private:
  Routine ReStartParticle(float period);
};

}  // namespace bb
